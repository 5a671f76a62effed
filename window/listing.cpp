#include "listing.h"

#include "look.h"
#include "platform/faces.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

QList<QLabel *> buildListing(const QTextDocument *text, QWidget *codePanel, QWidget *numberPanel, int rowHeight)
{
    const int n = text->blockCount();
    QList<QLabel *> rows(n);
    const QFont codeFont = pixelFont(InterfaceFace, 24, true); // 18 points at 96 pixels per inch
    for (int i = 0; i < n; ++i) {
        auto *L = new QLabel(text->findBlockByNumber(i).text(), codePanel);
        L->setFont(codeFont);
        L->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setBackground(L, clWhite);
        setColor(L, QPalette::WindowText, clWindowText);
        L->setGeometry(0, i * rowHeight, codePanel->width(), rowHeight);
        alignBaseline(L);
        L->setAccessibleDescription(lineDescription(i + 1, false));
        rows[i] = L;

        auto *N = new QLabel(QString::number(i + 1), numberPanel);
        N->setFont(L->font());
        setColor(N, QPalette::WindowText, clLineNumber);
        N->setAlignment(Qt::AlignRight | Qt::AlignTop);
        setBackground(N, clWhite);
        N->setGeometry(0, i * rowHeight, numberPanel->width(), rowHeight);
        alignBaseline(N);
        N->setAccessibleDescription(u"Номер строки"_s);
    }
    return rows;
}

QString lineDescription(int n, bool performed)
{
    return performed ? u"Строка %1, выполняется"_s.arg(n) : u"Строка %1"_s.arg(n);
}
