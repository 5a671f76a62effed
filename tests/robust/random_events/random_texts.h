#pragma once
// The random side of the random-event test: the dice every choice is thrown with, so that one
// seed replays the same run, and the texts typed into the input dialog, numbers in every form
// the program reads and mixtures of the characters that trip a conversion up.

#include <QString>

#include <cstdint>
#include <random>

class Dice
{
public:
    explicit Dice(quint64 seed) : rng(seed) {}

    quint64 below(quint64 n) { return rng() % n; }
    bool chance(int percent) { return int(below(100)) < percent; }
    std::uint64_t any() { return rng(); }

private:
    std::mt19937_64 rng;
};

// A number as a learner may type it: blanks before it, a sign, leading zeros, decimal or any
// of the hexadecimal prefixes; now and then a small one, or -32001, which is no input.
QString randomNumberText(Dice &dice);

// length characters or more of blanks, signs, prefixes, digits, letters and characters from
// other scripts, a tab, a character beyond 16 bits.
QString randomText(Dice &dice, int length);

// A text for the log: blanks and characters that print badly shown as escapes.
QString shown(const QString &text);
