/*
 * Builds the listing as pairs of labels, one for a line's text and one for its number, and later
 * keeps their texts and spoken descriptions up to date. buildListing() returns the text labels
 * alone, in line order; the functions that take this list count on index i being line i + 1. The
 * number labels are found again as children of their panel.
 */
#include "listing.h"

#include "look.h"
#include "platform/faces.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

QString numberDescription()
{
    return QCoreApplication::translate("Listing", "Номер строки");
}

} // namespace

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
        // The width is the panel's at this moment and nothing here changes it later, so the panels
        // need their size before the listing is built.
        L->setGeometry(0, i * rowHeight, codePanel->width(), rowHeight);
        // Comes after setFont(), since the padding is worked out from the label's font.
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
        N->setAccessibleDescription(numberDescription());
    }
    return rows;
}

void retranslateListing(const QList<QLabel *> &rows, QWidget *numberPanel, const QStringList &lines, int highlighted)
{
    // Stops at the end of the shorter list: a row without a line keeps its old text.
    for (int i = 0; i < rows.size() && i < lines.size(); ++i)
        if (rows[i]->text() != lines[i])
            rows[i]->setText(lines[i]);
    describeRows(rows, highlighted);
    const QString description = numberDescription();
    // Takes in every label directly in the panel, so one put there for another purpose would get
    // this description too.
    for (QLabel *number : numberPanel->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (number->accessibleDescription() != description)
            number->setAccessibleDescription(description);
}

void describeRows(const QList<QLabel *> &rows, int highlighted)
{
    // Only what changes: each change is an event that a screen reader must take in.
    for (int i = 0; i < rows.size(); ++i)
        if (const QString description = lineDescription(i + 1, i + 1 == highlighted);
            rows[i]->accessibleDescription() != description)
            rows[i]->setAccessibleDescription(description);
}

QString lineDescription(int n, bool performed)
{
    return performed ? QCoreApplication::translate("Listing", "Строка %1, выполняется").arg(n)
                     : QCoreApplication::translate("Listing", "Строка %1").arg(n);
}
