#pragma once
// The two modes that go beyond the designed window, each off unless turned on: questions (the
// learner answers before the if is tested and before end.) and explanations (each step told in
// words on the window). A choice made in the window's menu is remembered for the next start;
// an administrator can turn a mode on for every user in the machine's settings (the user's own
// choice, once made, counts over it); a command-line option turns its mode on for one start.

#include <QSettings>
#include <QString>
#include <QStringList>

namespace modes {

struct Modes
{
    bool questions = false;
    bool explain = false;
    bool operator==(const Modes &) const = default;
};

// The settings' keys ("modes/questions", "modes/explain"), true or false.
inline constexpr char QuestionsKey[] = "modes/questions";
inline constexpr char ExplainKey[] = "modes/explain";

// The program's settings (the modes, the window's zoom): the user's, which fall back on the
// machine's for a key they lack; in the native format (the registry on Windows) unless another
// is made the default.
QSettings settings();

// As remembered: the user's settings, where a key is missing the machine's, else off.
Modes remembered();
// A mode turned on or off in the menu, for the next start.
void remember(const char *key, bool on);

// The command line (the program's name first), and what it turns on over `base`:
// --questions, --explain. An option the program does not know is no reason not to start: it
// is named in `warning` and left aside. --help and --version are answered by Qt, which then
// ends the program.
Modes fromCommandLine(const QStringList &arguments, Modes base, QString *warning = nullptr);

} // namespace modes
