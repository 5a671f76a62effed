/*
 * Composes the program afresh at each call, putting three of the engine's texts, passed through
 * StepMachine::translated, between the quotes of its string literals.
 */
#include "program_text.h"

#include "engine/step_machine.h"

using namespace Qt::StringLiterals;

QStringList programText()
{
    const auto text = StepMachine::translated;
    return {
        u"program lab;"_s,
        u"var x: integer;"_s,
        u"begin"_s,
        u"  write('%1');"_s.arg(text(StepMachine::PromptText)),
        u"  readln(x);"_s,
        u"  if x mod 2 = 0 then"_s,
        u"    writeln('%1')"_s.arg(text(StepMachine::EvenText)),
        u"  else "_s,
        u"    writeln('%1');"_s.arg(text(StepMachine::OddText)),
        u"end."_s,
    };
}
