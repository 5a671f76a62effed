/*
 * Builds random input texts from throws of the Dice passed in, and makes texts readable for a log.
 * One builder writes a 32-bit value in a form of number, the other strings pieces together with no
 * regard to meaning. Both advance the caller's Dice, so adding, dropping or reordering a throw
 * changes what a seed yields from there on.
 */
#include "random_texts.h"

#include "engine/step_machine.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString randomNumberText(Dice &dice)
{
    const std::int32_t v = std::int32_t(std::uint32_t(dice.any()));
    const std::int32_t value = dice.chance(20) ? std::int32_t(dice.below(21)) - 10
                             : dice.chance(5)  ? StepMachine::NoValue
                                               : v;
    QString text = QString(int(dice.below(3)), u' ');
    if (dice.chance(50)) {
        if (value < 0)
            text += u'-';
        else if (dice.chance(20))
            text += u'+';
        if (dice.chance(20))
            text += u"00"_s;
        // Widened first, as the absolute value of -2147483648 does not fit 32 bits.
        text += QString::number(qAbs(qint64(value)));
    } else {
        const QString prefixes[] = {u"$"_s, u"x"_s, u"X"_s, u"0x"_s, u"0X"_s};
        const bool minus = dice.chance(30);
        // With a minus the pattern is negated modulo 2^32 first, so that the sign undoes it: 5
        // becomes fffffffb, and -$fffffffb reads as 5 again.
        const std::uint32_t pattern = minus ? 0u - std::uint32_t(value) : std::uint32_t(value);
        text += (minus ? u"-"_s : u""_s) + prefixes[dice.below(5)];
        QString digits = QString::number(pattern, 16);
        text += dice.chance(50) ? digits.toUpper() : digits;
    }
    return text;
}

QString randomText(Dice &dice, int length)
{
    static const QStringList pieces = {
        u" "_s, u" "_s, u"+"_s, u"-"_s, u"$"_s, u"x"_s, u"X"_s, u"0x"_s, u"0"_s, u"1"_s, u"2"_s, u"5"_s,
        u"7"_s, u"9"_s, u"a"_s, u"F"_s, u"g"_s, u"Z"_s, u"."_s, u","_s, u"\u0416"_s, u"\u00a0"_s,
        u"\u0663"_s, u"\uff15"_s, u"\t"_s, u"\u00e9"_s, u"\U0001F600"_s, u"e"_s,
    };
    QString text;
    // A piece of two UTF-16 units, such as 0x, can overshoot length by one.
    while (text.size() < length)
        text += pieces[int(dice.below(pieces.size()))];
    return text;
}

QString shown(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (c.isPrint() && c != u'\\' && c != u'\'')
            out += c;
        else
            out += u"\\u%1"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
    }
    if (out.size() > 60)
        out = out.left(40) + u"...(%1 chars)"_s.arg(text.size());
    return u'\'' + out + u'\'';
}
