#pragma once
// The program's own texts, exact to the blank, as the tests expect to see them: the window's
// title, the input dialog's caption and prompt, what the screen prints, the ten lines of
// the demonstrated program, and what a screen reader is told after each step.

#include <QString>
#include <QStringList>

inline const QString Title = QStringLiteral("Условный оператор. Четное ли число?");
inline const QString Caption = QStringLiteral("Ввод целого числа");
inline const QString Prompt = QStringLiteral("Введите x: ");
inline const QString Even = QStringLiteral("Это четное число");
inline const QString Odd = QStringLiteral("Это нечетное число");
inline const QString Done = QStringLiteral("Программа закончена...");

inline const QStringList ProgramText = {
    QStringLiteral("program lab;"),
    QStringLiteral("var x: integer;"),
    QStringLiteral("begin"),
    QStringLiteral("  write('Введите x: ');"),
    QStringLiteral("  readln(x);"),
    QStringLiteral("  if x mod 2 = 0 then"),
    QStringLiteral("    writeln('Это четное число')"),
    QStringLiteral("  else "),
    QStringLiteral("    writeln('Это нечетное число');"),
    QStringLiteral("end."),
};

// What a screen reader is told after each step of a run: the line performed, x written or
// read, the branch taken, what the screen prints; and after a step back.
namespace Told {
inline const QString Write = QStringLiteral("Строка 4: write('Введите x: '); Экран: Введите x: ");
inline QString read(const QString &value, const QString &echo)
{
    return QStringLiteral("Строка 5: readln(x); Записано x = %1. Экран: %2").arg(value, echo);
}
inline QString test(const QString &value, bool even)
{
    return QStringLiteral("Строка 6: if x mod 2 = 0 then. Читается x = %1. ").arg(value)
           + (even ? QStringLiteral("Условие истинно, будет выполнена ветвь then")
                   : QStringLiteral("Условие ложно, будет выполнена ветвь else"));
}
inline const QString WriteEven = QStringLiteral("Строка 7: writeln('Это четное число'). Экран: Это четное число");
inline const QString WriteOdd = QStringLiteral("Строка 9: writeln('Это нечетное число'); Экран: Это нечетное число");
inline const QString End = QStringLiteral("Экран: Программа закончена...");
// After a step back: the step now shown as the last one performed, as it was told.
inline QString back(const QString &told)
{
    return QStringLiteral("Шаг назад. ") + told;
}
} // namespace Told
