<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Language</name>
    <message>
        <source>Русский</source>
        <extracomment>The name of the catalogue&apos;s own language, in that language: the context menu lists it.</extracomment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Номер строки</source>
        <translation>Line number</translation>
    </message>
    <message>
        <source>Строка %1, выполняется</source>
        <translation>Line %1, being performed</translation>
    </message>
    <message>
        <source>Строка %1</source>
        <translation>Line %1</translation>
    </message>
</context>
<context>
    <name>StepMachine</name>
    <message>
        <source>Ввод целого числа</source>
        <translation>Enter an integer</translation>
    </message>
    <message>
        <source>Введите x: </source>
        <extracomment>The prompt, printed on the screen before the typed value (keep the blank at its end); the listing shows it as write(&apos;...&apos;).</extracomment>
        <translation>Enter x: </translation>
    </message>
    <message>
        <source>Это четное число</source>
        <translation>This number is even</translation>
    </message>
    <message>
        <source>Это нечетное число</source>
        <translation>This number is odd</translation>
    </message>
    <message>
        <source>Программа закончена...</source>
        <translation>The program ended...</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Условный оператор. Четное ли число?</source>
        <translation>The if statement. Is the number even?</translation>
    </message>
    <message>
        <source>Демонстрация</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Скопировать текст программы</source>
        <translation>Copy the program text</translation>
    </message>
    <message>
        <source>Задание: определить является ли число четным.</source>
        <translation>Task: find out whether the number is even.</translation>
    </message>
    <message>
        <source>Память:</source>
        <translation>Memory:</translation>
    </message>
    <message>
        <source>Экран:</source>
        <translation>Screen:</translation>
    </message>
    <message>
        <source>Ячейка памяти переменной x</source>
        <translation>Memory cell of the variable x</translation>
    </message>
    <message>
        <source>Экран</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Пошаговое исполнение программы</source>
        <translation>Step-by-step run of a program</translation>
    </message>
    <message>
        <source>Строка %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Записано x = %1</source>
        <translation>Written x = %1</translation>
    </message>
    <message>
        <source>Читается x = %1</source>
        <translation>Read x = %1</translation>
    </message>
    <message>
        <source>Экран: %1</source>
        <translation>Screen: %1</translation>
    </message>
    <message>
        <source>Условие истинно, будет выполнена ветвь then</source>
        <translation>The condition is true, the then-branch will be performed</translation>
    </message>
    <message>
        <source>Условие ложно, будет выполнена ветвь else</source>
        <translation>The condition is false, the else-branch will be performed</translation>
    </message>
    <message>
        <source>Шаг назад</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Текст программы для копирования</source>
        <translation>The program text to copy</translation>
    </message>
    <message>
        <source>Вернуться к демонстрации</source>
        <translation>Back to the demonstration</translation>
    </message>
    <message>
        <source>Задавать вопросы</source>
        <translation>Ask questions</translation>
    </message>
    <message>
        <source>Объяснять шаги</source>
        <translation>Explain the steps</translation>
    </message>
    <message>
        <source>истина</source>
        <translation>true</translation>
    </message>
    <message>
        <source>ложь</source>
        <translation>false</translation>
    </message>
    <message>
        <source>x mod 2 = 0, то есть %1 mod 2 = 0, то есть %2 = 0, то есть %3</source>
        <extracomment>The condition worked out, for a screen reader: the arrows of &quot;x mod 2 = 0 → -3 mod 2 = 0 → -1 = 0 → false&quot; in words.</extracomment>
        <translation>x mod 2 = 0, that is %1 mod 2 = 0, that is %2 = 0, which is %3</translation>
    </message>
    <message>
        <source>Верно. if выполняется один раз: после ветви программа идёт к end.</source>
        <translation>Right. An if runs once: after the branch the program goes on to end.</translation>
    </message>
    <message>
        <source>Неверно. if — не цикл: он выполняется один раз, и программа идёт к end.</source>
        <translation>Wrong. An if is not a loop: it runs once, and the program goes on to end.</translation>
    </message>
    <message>
        <source>Неверно. Другая ветвь пропускается: if … else выполняет только одну.</source>
        <translation>Wrong. The other branch is skipped: an if … else runs only one.</translation>
    </message>
    <message>
        <source>Верно.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>Неверно.</source>
        <translation>Wrong.</translation>
    </message>
    <message>
        <source>%1 mod 2 = %2; %2 = 0 — истина: выполняется ветвь then, строка %3.</source>
        <translation>%1 mod 2 = %2; %2 = 0 is true: the then branch runs, line %3.</translation>
    </message>
    <message>
        <source>%1 mod 2 = %2; %2 = 0 — ложь: выполняется ветвь else, строка %3.</source>
        <translation>%1 mod 2 = %2; %2 = 0 is false: the else branch runs, line %3.</translation>
    </message>
    <message>
        <source>if … else выполняет только одну из двух ветвей.</source>
        <translation>An if … else runs only one of its two branches.</translation>
    </message>
    <message>
        <source>Программа не останавливается на if: она выполняет одну ветвь и идёт дальше.</source>
        <translation>The program does not stop at the if: it runs one branch and goes on.</translation>
    </message>
    <message>
        <source>Верных ответов: %1 из %2.</source>
        <translation>Right answers: %1 of %2.</translation>
    </message>
    <message>
        <source>Вопрос</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Строка %1 выполнена. Что будет дальше?</source>
        <translation>Line %1 has been performed. What happens next?</translation>
    </message>
    <message>
        <source>x = %1. Сейчас будет проверено условие x mod 2 = 0. Что напечатает программа?</source>
        <translation>x = %1. The condition x mod 2 = 0 is about to be tested. What will the program print?</translation>
    </message>
    <message>
        <source>Программа закончится</source>
        <translation>The program ends</translation>
    </message>
    <message>
        <source>Программа снова спросит x</source>
        <translation>The program asks for x again</translation>
    </message>
    <message>
        <source>Выполнится и другая ветвь</source>
        <translation>The other branch runs too</translation>
    </message>
    <message>
        <source>Строку %1: %2</source>
        <extracomment>An answer: the line of the listing, and what the program prints there.</extracomment>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Обе строки</source>
        <translation>Both lines</translation>
    </message>
    <message>
        <source>Ничего: программа остановится</source>
        <translation>Nothing: the program stops</translation>
    </message>
    <message>
        <source>Пояснение</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Full screen</translation>
    </message>
</context>
</TS>
