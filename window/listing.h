#pragma once
// The listing: one row per line of the program text, its number in light grey in the column
// beside it.
// The rows count from 0, the lines as a screen reader hears them from 1.

#include <QList>
#include <QString>

class QLabel;
class QTextDocument;
class QWidget;

// The rows of text's lines in codePanel and their numbers in numberPanel, each row rowHeight
// pixels high, all in white, black on the lines and light grey on the numbers.
QList<QLabel *> buildListing(const QTextDocument *text, QWidget *codePanel, QWidget *numberPanel, int rowHeight);

// The rows' texts and what a screen reader reads of them, in the language chosen: lines are the
// program's lines, and line `highlighted` (from 1) the one performed (0 for none).
void retranslateListing(const QList<QLabel *> &rows, QWidget *numberPanel, const QStringList &lines, int highlighted);

// What a screen reader reads of each row, line `highlighted` (from 1) the one performed (0 for
// none); only the rows whose description changes are touched.
void describeRows(const QList<QLabel *> &rows, int highlighted);

// What a screen reader reads of line n (from 1), while it is performed or otherwise.
QString lineDescription(int n, bool performed);
