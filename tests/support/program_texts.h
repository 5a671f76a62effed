#pragma once
// The program's own texts, exact to the blank, as the tests expect to see them: the window's
// title, the input dialog's caption and prompt, what the screen prints, and the ten lines of
// the demonstrated program.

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
