/*
 * Builds the sentences told of a step from translated templates, filling in numbers, listing text
 * and results. The functions keep no state and look a template up when called, so the same call
 * after a change of language gives the new wording. The condition's values come from
 * StepMachine::conditionWorkedOut(), so the shown, the heard and the judged wording agree.
 */
#include "spoken.h"

#include "platform/text_to_int.h"

#include <QCoreApplication>

// In the catalogues they are among the window's texts (the context TForm1).

namespace spoken {

QString linePerformed(int n, const QString &text)
{
    // The text is filled in last: a %1 within it would otherwise be taken for a place to fill.
    return QCoreApplication::translate("TForm1", "Строка %1: %2").arg(n).arg(text);
}

QString written(const QString &value)
{
    return QCoreApplication::translate("TForm1", "Записано x = %1").arg(value);
}

QString read(std::int32_t x)
{
    return QCoreApplication::translate("TForm1", "Читается x = %1").arg(x);
}

QString conditionTested(bool holds)
{
    return holds ? QCoreApplication::translate("TForm1", "Условие истинно, будет выполнена ветвь then")
                 : QCoreApplication::translate("TForm1", "Условие ложно, будет выполнена ветвь else");
}

namespace {

QString truth(bool holds)
{
    return holds ? QCoreApplication::translate("TForm1", "истина") : QCoreApplication::translate("TForm1", "ложь");
}

} // namespace

QString workedOut(std::int32_t x)
{
    const StepMachine::WorkedOut w = StepMachine::conditionWorkedOut(x);
    // One arg() call fills all three places. For x = 4 it gives "x mod 2 = 0 → 4 mod 2 = 0 → 0 = 0
    // → истина".
    return QStringLiteral("x mod 2 = 0 \u2192 %1 mod 2 = 0 \u2192 %2 = 0 \u2192 %3")
        .arg(IntToStr(w.x), IntToStr(w.remainder), truth(w.holds));
}

QString workedOutHeard(std::int32_t x)
{
    const StepMachine::WorkedOut w = StepMachine::conditionWorkedOut(x);
    //: The condition worked out, for a screen reader: the arrows of "x mod 2 = 0 → -3 mod 2 = 0
    //: → -1 = 0 → false" in words.
    return QCoreApplication::translate("TForm1", "x mod 2 = 0, то есть %1 mod 2 = 0, то есть %2 = 0, то есть %3")
        .arg(IntToStr(w.x), IntToStr(w.remainder), truth(w.holds));
}

// For the question at End the sentence follows from choice alone, and right and x are not used.
// Otherwise right is taken as the caller judged it and is not checked against choice.
QString judged(StepMachine::Question q, int choice, bool right, std::int32_t x)
{
    using SM = StepMachine;
    if (q == SM::Question::End) {
        switch (choice) {
        case SM::ProgramEnds:
            return QCoreApplication::translate("TForm1",
                                               "Верно. if выполняется один раз: после ветви программа идёт к end.");
        case SM::AsksAgain:
            return QCoreApplication::translate(
                "TForm1", "Неверно. if — не цикл: он выполняется один раз, и программа идёт к end.");
        // Any choice other than the two above lands here.
        default:
            return QCoreApplication::translate("TForm1",
                                               "Неверно. Другая ветвь пропускается: if … else выполняет только одну.");
        }
    }
    const SM::WorkedOut w = SM::conditionWorkedOut(x);
    // %2 stands twice and is filled both times: x = 4 gives "4 mod 2 = 0; 0 = 0 — истина", then
    // the branch and its line.
    QStringList parts{
        right ? QCoreApplication::translate("TForm1", "Верно.") : QCoreApplication::translate("TForm1", "Неверно."),
        (w.holds ? QCoreApplication::translate("TForm1",
                                               "%1 mod 2 = %2; %2 = 0 — истина: выполняется ветвь then, строка %3.")
                 : QCoreApplication::translate("TForm1",
                                               "%1 mod 2 = %2; %2 = 0 — ложь: выполняется ветвь else, строка %3."))
            .arg(IntToStr(w.x), IntToStr(w.remainder), QString::number(w.line))};
    // Choosing the wrong branch's line adds no sentence, since the working already names the line
    // that runs.
    if (choice == SM::PrintsBoth)
        parts << QCoreApplication::translate("TForm1", "if … else выполняет только одну из двух ветвей.");
    else if (choice == SM::ProgramStops)
        parts << QCoreApplication::translate(
            "TForm1", "Программа не останавливается на if: она выполняет одну ветвь и идёт дальше.");
    return parts.join(u' ');
}

QString tally(int right, int of)
{
    return QCoreApplication::translate("TForm1", "Верных ответов: %1 из %2.").arg(right).arg(of);
}

QString onScreen(const QString &text)
{
    return QCoreApplication::translate("TForm1", "Экран: %1").arg(text);
}

QString steppedBack()
{
    return QCoreApplication::translate("TForm1", "Шаг назад");
}

} // namespace spoken
