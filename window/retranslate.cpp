// Every text of the window in the language chosen: as it is built, and again whenever the
// language changes, in the middle of a run too. The screen's printed lines, the listing and the
// copy tab's text, whose string literals are the engine's texts, follow.

#include "Unit1.h"

#include "actions.h"
#include "listing.h"
#include "look.h"
#include "page_control.h"
#include "panel.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>

namespace {

// Anchored right and bottom: where the text is wider than designed (Windows' font engines make
// Tahoma 11 wider than Linux does; another language's words), it grows to the left.
void placeCredit(QLabel *credit)
{
    const QRect designed = rectOf(layout::Label9);
    const int needed = credit->sizeHint().width();
    credit->setGeometry(needed > designed.width() ? designed.adjusted(designed.width() - needed, 0, 0, 0) : designed);
}

} // namespace

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::FontChange && Label9) // the larger window's fonts on Windows
        placeCredit(Label9);
    QWidget::changeEvent(event);
}

void TForm1::retranslate()
{
    setWindowTitle(tr("Условный оператор. Четное ли число?"));
    PageControl1->tabBar()->setTabText(0, tr("Демонстрация"));
    PageControl1->tabBar()->setTabText(1, tr("Скопировать текст программы"));
    Label4->setText(tr("Задание: определить является ли число четным."));
    Label3->setText(tr("Память:"));
    Label8->setText(tr("Экран:"));
    z_x->caption()->setAccessibleDescription(tr("Ячейка памяти переменной x"));
    mOut->setAccessibleName(tr("Экран"));
    captionActions(windowActions, PageControl1->currentIndex());
    if (Explanation)
        Explanation->setAccessibleName(tr("Пояснение"));

    Label9->setText(tr("Пошаговое исполнение программы"));
    placeCredit(Label9);

    // The program's text in the copy tab and the listing, its string literals translated.
    const QStringList lines = StepMachine::programText();
    if (const QString text = lines.join(u'\n'); Memo1->toPlainText() != text)
        Memo1->setPlainText(text);
    retranslateListing(ACodeString, NPanel, lines, highlighted);
    screenLines->retranslate();
    feedback->reshow(); // the strip, if it shows a step, tells it in the new language
}
