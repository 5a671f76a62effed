#pragma once
// The screen: the lines the program has printed and the text typed after one, shown in an
// editor in the language chosen. It keeps each line as what was printed (one of the engine's
// texts, as written) and what was typed, so a change of language shows them again as a run
// made in that language would have, the typed text as typed.

#include <QList>
#include <QString>

class QPlainTextEdit;

class Screen
{
public:
    explicit Screen(QPlainTextEdit *editor) : editor(editor) {}

    void clear();
    // One of the engine's texts printed on a line of its own, translated as the window is.
    void print(const char *text);
    // Text typed, after the last line printed.
    void type(const QString &text);
    // Every line shown again in the language chosen.
    void retranslate();

private:
    struct Line
    {
        const char *printed = nullptr; // none on a line that holds typed text alone
        QString typed;
    };
    static QString shown(const Line &line);
    void showEnd();

    QPlainTextEdit *editor;
    QList<Line> lines;
};
