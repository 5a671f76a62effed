#include "question_dialog.h"

#include "layout.h"
#include "platform/text_to_int.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace question {

QString title()
{
    return QCoreApplication::translate("TForm1", "Вопрос");
}

QString text(StepMachine::Question q, std::int32_t x)
{
    if (q == StepMachine::Question::End)
        return QCoreApplication::translate("TForm1", "Строка %1 выполнена. Что будет дальше?")
            .arg(StepMachine::conditionWorkedOut(x).line);
    return QCoreApplication::translate("TForm1",
                                       "x = %1. Сейчас будет проверено условие x mod 2 = 0. Что напечатает программа?")
        .arg(IntToStr(x));
}

QStringList answers(StepMachine::Question q)
{
    if (q == StepMachine::Question::End)
        return {QCoreApplication::translate("TForm1", "Программа закончится"),
                QCoreApplication::translate("TForm1", "Программа снова спросит x"),
                QCoreApplication::translate("TForm1", "Выполнится и другая ветвь")};
    //: An answer: the line of the listing, and what the program prints there.
    const char *printed = QT_TRANSLATE_NOOP("TForm1", "Строку %1: %2");
    return {QCoreApplication::translate("TForm1", printed)
                .arg(StepMachine::ThenLine)
                .arg(StepMachine::translated(StepMachine::EvenText)),
            QCoreApplication::translate("TForm1", printed)
                .arg(StepMachine::ElseWriteLine)
                .arg(StepMachine::translated(StepMachine::OddText)),
            QCoreApplication::translate("TForm1", "Обе строки"),
            QCoreApplication::translate("TForm1", "Ничего: программа остановится")};
}

} // namespace question

namespace {

// The digits answer at once, and the arrows go from answer to answer, round (Tab and
// Shift+Tab do as Qt's own; Enter and space press the button that has the focus).
class Dialog : public QDialog
{
public:
    explicit Dialog(QWidget *parent) : QDialog(parent) {}
    int choice = 0;

    void addAnswer(QPushButton *button)
    {
        const int n = int(buttons.size()) + 1;
        QObject::connect(button, &QPushButton::clicked, this, [this, n] { choose(n); });
        button->installEventFilter(this); // before the button takes the arrows
        buttons << button;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        return (e->type() == QEvent::KeyPress && answersKey(static_cast<QKeyEvent *>(e)))
               || QDialog::eventFilter(watched, e);
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (!answersKey(e))
            QDialog::keyPressEvent(e);
    }

private:
    void choose(int n)
    {
        choice = n;
        accept();
    }

    bool answersKey(const QKeyEvent *key)
    {
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        const int digit = key->key() - Qt::Key_0;
        if (digit >= 1 && digit <= buttons.size()) {
            choose(digit);
            return true;
        }
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right: step = 1; break;
        case Qt::Key_Up:
        case Qt::Key_Left: step = -1; break;
        default: return false;
        }
        const int n = int(buttons.size());
        const int at = int(buttons.indexOf(focusWidget()));
        buttons[((at < 0 ? 0 : at + step) % n + n) % n]->setFocus(Qt::TabFocusReason);
        return true;
    }

    QList<QPushButton *> buttons;
};

} // namespace

QuestionDialog::~QuestionDialog()
{
    closing = true;
    delete dialog.data();
}

void QuestionDialog::ask(StepMachine::Question q, std::int32_t x)
{
    if (closing)
        return;
    // The step's state shows now, not only once the dialog has been built and shown.
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    auto *d = new Dialog(window); // on the heap: the window may be destroyed while it asks
    d->setObjectName(QLatin1StringView(QuestionDialogName));
    d->setWindowTitle(question::title());
    d->setWindowFlags(d->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *column = new QVBoxLayout(d);
    auto *asked = new QLabel(question::text(q, x), d);
    asked->setObjectName(u"question"_s);
    asked->setWordWrap(true);
    // Read out with the dialog's title as it opens, before the answer that has the focus.
    d->setAccessibleDescription(asked->text());
    column->addWidget(asked);
    const QStringList offered = question::answers(q);
    for (int i = 0; i < offered.size(); ++i) {
        auto *button = new QPushButton(offered[i], d);
        button->setObjectName(u"answer%1"_s.arg(i + 1));
        button->setAutoDefault(true);
        column->addWidget(button);
        d->addAnswer(button);
    }
    QPushButton *first = d->findChild<QPushButton *>(u"answer1"_s);
    QObject::connect(d, &QDialog::finished, d, [this, d] {
        const int choice = d->result() == QDialog::Accepted ? d->choice : 0;
        d->deleteLater();
        if (!closing) // closing, no answer of it is taken
            answered(choice);
    });
    // Over the screen's panel, not the listing, whose lines 7 and 9 the answers name.
    d->adjustSize();
    d->move(window->mapToGlobal(QPoint(layout::screenX(), layout::screenY())) - d->rect().center());
    // As open() does, but application-modal, as step 1's dialog.
    d->setWindowModality(Qt::ApplicationModal);
    d->show();
    first->setFocus(Qt::OtherFocusReason);
    dialog = d;
}

void QuestionDialog::close()
{
    closing = true;
    if (dialog)
        dialog->close();
}
