/*
 * Keeps the lines as data beside the editor that displays them; printing, typing and clearing
 * change both. retranslate() rebuilds the editor's text from the kept lines alone, so text put
 * only into the editor would be lost there.
 */
#include "screen.h"

#include "engine/step_machine.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

QString Screen::shown(const Line &line)
{
    return (line.printed ? StepMachine::translated(line.printed) : QString()) + line.typed;
}

void Screen::clear()
{
    lines.clear();
    editor->clear();
}

void Screen::print(const char *text)
{
    // The pointer is kept, not a copy of the characters: the text must outlive its line.
    lines.append(Line{text, {}});
    const QString line = shown(lines.constLast());
    if (editor->document()->isEmpty())
        editor->setPlainText(line);
    else
        editor->appendPlainText(line);
    showEnd();
}

void Screen::type(const QString &text)
{
    if (lines.isEmpty())
        lines.append(Line{});
    lines.last().typed += text;
    QTextCursor end(editor->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    showEnd(); // a long echo wraps over several display lines
}

void Screen::retranslate()
{
    QStringList text;
    for (const Line &line : std::as_const(lines))
        text << shown(line);
    // An unchanged text is left alone, as setPlainText() would reset the cursor.
    if (const QString all = text.join(u'\n'); editor->toPlainText() != all) {
        editor->setPlainText(all);
        showEnd();
    }
}

void Screen::showEnd()
{
    // The screen's last line stays in view, like a console's, whatever wraps above it.
    editor->verticalScrollBar()->setValue(editor->verticalScrollBar()->maximum());
}
