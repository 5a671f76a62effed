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
        <source>Во весь экран</source>
        <translation>Full screen</translation>
    </message>
</context>
</TS>
