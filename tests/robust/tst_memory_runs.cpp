// Memory over time: a hundred runs in a row on the real window, by hand, automatic and
// stopped half-way, grow the heap and the resident size by no more than a few hundred
// kilobytes. The first runs fill Qt's caches (glyphs, text layouts, a font engine for each
// size the cell shrinks its caption to, the dialog's style data), so the count starts after
// them, and the runs then type the same numbers again.

#include "support/dialog_driver.h"
#include "support/quiet_platform.h"

#include "platform/timer.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

qint64 heapInUse()
{
    return qint64(mallinfo2().uordblks);
}

qint64 residentBytes()
{
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

} // namespace

class MemoryRunsTest : public QObject
{
    Q_OBJECT

private slots:
    void hundredRuns();
};

void MemoryRunsTest::hundredRuns()
{
    const quiet_platform::Scope quiet;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Every input dialog answered: first with a text it refuses, then with the number.
    int number = 0;
    bool refuseNext = true;
    DialogDriver answerer([&] {
        const QString answer = refuseNext ? u"12 "_s : QString::number(number);
        refuseNext = !refuseNext;
        return answer;
    });

    int runs = 0;
    const auto oneRun = [&] {
        // Even and odd, short and as long as they come; the warm-up has seen them all.
        static const int numbers[] = {4, 7, 0, -3, 12, 65535, -32000, 999999, 2147483647, -2147483647 - 1};
        number = numbers[runs % 10];
        switch (runs % 3) {
        case 0: // by hand
            QTest::mouseClick(form.bbStart, Qt::LeftButton);
            for (int i = 0; i < 4; ++i) {
                QTest::mouseClick(form.bbNext, Qt::LeftButton);
                QVERIFY(DialogDriver::answered(form));
            }
            break;
        case 1: // automatic, the ticks given at once
            QTest::mouseClick(form.bbAuto, Qt::LeftButton);
            for (int i = 0; i < 4; ++i) {
                emit form.Timer1->timeout();
                QVERIFY(DialogDriver::answered(form));
            }
            break;
        case 2: // stopped after the input
            QTest::mouseClick(form.bbStart, Qt::LeftButton);
            QTest::mouseClick(form.bbNext, Qt::LeftButton);
            QVERIFY(DialogDriver::answered(form));
            QTest::mouseClick(form.bbStop, Qt::LeftButton);
            break;
        }
        QCoreApplication::processEvents(); // paints, and deletes what was deleted later
        ++runs;
    };

    for (int i = 0; i < 30; ++i)
        oneRun();
    QCOMPARE(form.nextStep(), 0);
    QVERIFY(form.bbStart->isEnabled());
    malloc_trim(0);
    const qint64 heapBefore = heapInUse();
    const qint64 residentBefore = residentBytes();

    for (int i = 0; i < 100; ++i)
        oneRun();
    QCOMPARE(form.nextStep(), 0);
    QVERIFY(form.bbStart->isEnabled());
    malloc_trim(0);
    const qint64 heapGrowth = heapInUse() - heapBefore;
    const qint64 residentGrowth = residentBytes() - residentBefore;

    qInfo().noquote() << u"100 runs: heap in use %1 bytes more, resident size %2 KiB more"_s
                             .arg(heapGrowth).arg(residentGrowth / 1024);
    QVERIFY2(heapGrowth < 300 * 1024, qPrintable(u"the heap grew by %1 bytes"_s.arg(heapGrowth)));
    QVERIFY2(residentGrowth < 512 * 1024, qPrintable(u"the resident size grew by %1 KiB"_s.arg(residentGrowth / 1024)));
}

QTEST_MAIN(MemoryRunsTest)
#include "tst_memory_runs.moc"
