#pragma once
// The program's own texts, exact to the blank, as the tests expect to see them: the window's
// title, the input dialog's caption and prompt, what the screen prints, and what a screen
// reader is told after each step (the demonstrated program is the engine's:
// StepMachine::programText(), pinned in tst_engine); in Russian
// (ru::) and in English (en::). The names outside them are those of the language that the
// test expects the window in: IFDEMO_LANGUAGE, which ctest sets with each test's locale
// (tests/CMakeLists.txt), Russian where it is not set. A test of the window's texts runs in
// Russian or English; another catalogue's language is held by tst_language.

#include <QString>
#include <QStringList>

#include <algorithm>

// Whether a text has a Cyrillic letter: a text meant in another language still in Russian.
inline bool hasCyrillic(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

namespace ru {
inline const QString Title = QStringLiteral("Условный оператор. Четное ли число?");
inline const QString Caption = QStringLiteral("Ввод целого числа");
inline const QString Prompt = QStringLiteral("Введите x: ");
inline const QString Even = QStringLiteral("Это четное число");
inline const QString Odd = QStringLiteral("Это нечетное число");
inline const QString Done = QStringLiteral("Программа закончена...");


// The window's captions and what a screen reader reads of its controls.
inline const QStringList Tabs = {QStringLiteral("Демонстрация"), QStringLiteral("Скопировать текст программы")};
inline const QString Task = QStringLiteral("Задание: определить является ли число четным.");
inline const QString Memory = QStringLiteral("Память:");
inline const QString ScreenHeading = QStringLiteral("Экран:");
inline const QString Credit = QStringLiteral("Пошаговое исполнение программы");
inline const QString ScreenName = QStringLiteral("Экран");
inline const QString CellDescription = QStringLiteral("Ячейка памяти переменной x");
inline const QString NumberDescription = QStringLiteral("Номер строки");
inline QString lineDescription(int n, bool performed)
{
    return (performed ? QStringLiteral("Строка %1, выполняется") : QStringLiteral("Строка %1")).arg(n);
}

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
inline const QString StepBack = QStringLiteral("Шаг назад"); // the context menu's items
inline const QString ToCopyTab = QStringLiteral("Текст программы для копирования");
inline const QString ToDemonstration = QStringLiteral("Вернуться к демонстрации");
inline const QStringList ModeItems = {QStringLiteral("Задавать вопросы"), QStringLiteral("Объяснять шаги")};
inline const QString FullScreen = QStringLiteral("Во весь экран");
} // namespace ru

namespace en {
inline const QString Title = QStringLiteral("The if statement. Is the number even?");
inline const QString Caption = QStringLiteral("Enter an integer");
inline const QString Prompt = QStringLiteral("Enter x: ");
inline const QString Even = QStringLiteral("This number is even");
inline const QString Odd = QStringLiteral("This number is odd");
inline const QString Done = QStringLiteral("The program ended...");


inline const QStringList Tabs = {QStringLiteral("Demonstration"), QStringLiteral("Copy the program text")};
inline const QString Task = QStringLiteral("Task: find out whether the number is even.");
inline const QString Memory = QStringLiteral("Memory:");
inline const QString ScreenHeading = QStringLiteral("Screen:");
inline const QString Credit = QStringLiteral("Step-by-step run of a program");
inline const QString ScreenName = QStringLiteral("Screen");
inline const QString CellDescription = QStringLiteral("Memory cell of the variable x");
inline const QString NumberDescription = QStringLiteral("Line number");
inline QString lineDescription(int n, bool performed)
{
    return (performed ? QStringLiteral("Line %1, being performed") : QStringLiteral("Line %1")).arg(n);
}

namespace Told {
inline const QString Write = QStringLiteral("Line 4: write('Enter x: '); Screen: Enter x: ");
inline QString read(const QString &value, const QString &echo)
{
    return QStringLiteral("Line 5: readln(x); Written x = %1. Screen: %2").arg(value, echo);
}
inline QString test(const QString &value, bool even)
{
    return QStringLiteral("Line 6: if x mod 2 = 0 then. Read x = %1. ").arg(value)
           + (even ? QStringLiteral("The condition is true, the then-branch will be performed")
                   : QStringLiteral("The condition is false, the else-branch will be performed"));
}
inline const QString WriteEven = QStringLiteral("Line 7: writeln('This number is even'). Screen: This number is even");
inline const QString WriteOdd = QStringLiteral("Line 9: writeln('This number is odd'); Screen: This number is odd");
inline const QString End = QStringLiteral("Screen: The program ended...");
inline QString back(const QString &told)
{
    return QStringLiteral("Step back. ") + told;
}
} // namespace Told
inline const QString StepBack = QStringLiteral("Step back");
inline const QString ToCopyTab = QStringLiteral("The program text to copy");
inline const QString ToDemonstration = QStringLiteral("Back to the demonstration");
inline const QStringList ModeItems = {QStringLiteral("Ask questions"), QStringLiteral("Explain the steps")};
inline const QString FullScreen = QStringLiteral("Full screen");
} // namespace en

// The languages the program has, as tests/CMakeLists.txt lists its catalogues: the source
// language first, then each catalogue's ("ru", "en", ...).
inline const QStringList Languages = QStringLiteral(IFDEMO_LANGUAGES).split(QLatin1Char(','));

// The language the test expects the window in: one of Languages, Russian where none is set.
// The texts below are those of English where it is English and of Russian otherwise.
inline const QString ExpectedLanguage = qEnvironmentVariable("IFDEMO_LANGUAGE", QStringLiteral("ru"));
inline const bool ExpectEnglish = ExpectedLanguage == QLatin1String("en");

inline const QString Title = ExpectEnglish ? en::Title : ru::Title;
inline const QString Caption = ExpectEnglish ? en::Caption : ru::Caption;
inline const QString Prompt = ExpectEnglish ? en::Prompt : ru::Prompt;
inline const QString Even = ExpectEnglish ? en::Even : ru::Even;
inline const QString Odd = ExpectEnglish ? en::Odd : ru::Odd;
inline const QString Done = ExpectEnglish ? en::Done : ru::Done;
inline const QStringList Tabs = ExpectEnglish ? en::Tabs : ru::Tabs;
inline const QString Task = ExpectEnglish ? en::Task : ru::Task;
inline const QString Memory = ExpectEnglish ? en::Memory : ru::Memory;
inline const QString ScreenHeading = ExpectEnglish ? en::ScreenHeading : ru::ScreenHeading;
inline const QString Credit = ExpectEnglish ? en::Credit : ru::Credit;
inline const QString NumberDescription = ExpectEnglish ? en::NumberDescription : ru::NumberDescription;
inline QString lineDescription(int n, bool performed)
{
    return ExpectEnglish ? en::lineDescription(n, performed) : ru::lineDescription(n, performed);
}

namespace Told {
inline const QString Write = ExpectEnglish ? en::Told::Write : ru::Told::Write;
inline QString read(const QString &value, const QString &echo)
{
    return ExpectEnglish ? en::Told::read(value, echo) : ru::Told::read(value, echo);
}
inline QString test(const QString &value, bool even)
{
    return ExpectEnglish ? en::Told::test(value, even) : ru::Told::test(value, even);
}
inline const QString WriteEven = ExpectEnglish ? en::Told::WriteEven : ru::Told::WriteEven;
inline const QString WriteOdd = ExpectEnglish ? en::Told::WriteOdd : ru::Told::WriteOdd;
inline const QString End = ExpectEnglish ? en::Told::End : ru::Told::End;
inline QString back(const QString &told)
{
    return ExpectEnglish ? en::Told::back(told) : ru::Told::back(told);
}
} // namespace Told
inline const QString StepBack = ExpectEnglish ? en::StepBack : ru::StepBack;
inline const QString ToCopyTab = ExpectEnglish ? en::ToCopyTab : ru::ToCopyTab;
inline const QString ToDemonstration = ExpectEnglish ? en::ToDemonstration : ru::ToDemonstration;
inline const QStringList ModeItems = ExpectEnglish ? en::ModeItems : ru::ModeItems;
inline const QString FullScreen = ExpectEnglish ? en::FullScreen : ru::FullScreen;
