#pragma once
// The look held by reference pictures. Each screenshot that a test takes on Xvfb is saved to
// the build's screenshots folder and must equal, pixel for pixel, its reference picture kept
// in tests/reference/ (same name). The fonts come from the project's own packages
// (scripts/packages/), so the same packages give the same pixels on every machine.
//
// On a difference the test fails naming <name>-diff.png, written beside the screenshot: the
// screenshot faded to grey, every differing pixel in red.
//
// When the look changes on purpose, remake the references with one command,
//     bash tests/remake-references
// (it builds, then runs the screenshot tests with IFDEMO_REMAKE_REFERENCES=1, which makes them
// write tests/reference/ instead of comparing), look at the new pictures, and commit them.

#include <QDir>
#include <QImage>
#include <QString>
#include <QTest>

namespace reference_picture {

using namespace Qt::StringLiterals;

// The differing pixels in red over the screenshot in faded grey; the count and their box.
inline QImage differences(const QImage &shot, const QImage &reference, int *count, QRect *box)
{
    QImage out(shot.size(), QImage::Format_RGB32);
    *count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb got = shot.pixel(x, y);
            if (got != reference.pixel(x, y)) {
                out.setPixel(x, y, qRgb(255, 0, 0));
                ++*count;
                *box |= QRect(x, y, 1, 1);
            } else {
                const int grey = 192 + qGray(got) / 4;
                out.setPixel(x, y, qRgb(grey, grey, grey));
            }
        }
    return out;
}

// Empty when `image` equals tests/reference/<name>.png; else why not. The image is saved to
// <screenshots>/<name>.png first, for review.
inline QString mismatch(const QImage &image, const QString &name, const QString &screenshots,
                        const QString &references)
{
    if (image.isNull())
        return u"no picture taken for "_s + name;
    const QString file = screenshots + u'/' + name + u".png"_s;
    if (!QDir().mkpath(screenshots) || !image.save(file))
        return u"cannot write "_s + file;
    qInfo("screenshot: %s", qPrintable(file));

    const QImage shot = image.convertToFormat(QImage::Format_RGB32);
    const QString referenceFile = references + u'/' + name + u".png"_s;
    if (qEnvironmentVariableIntValue("IFDEMO_REMAKE_REFERENCES") == 1) {
        if (!QDir().mkpath(references) || !shot.save(referenceFile))
            return u"cannot write "_s + referenceFile;
        qInfo("reference remade: %s", qPrintable(referenceFile));
        return {};
    }
    const QImage reference = QImage(referenceFile).convertToFormat(QImage::Format_RGB32);
    if (reference.isNull())
        return u"no reference picture "_s + referenceFile + u" (bash tests/remake-references makes it)"_s;
    if (reference.size() != shot.size())
        return u"%1 is %2x%3, its reference %4 is %5x%6"_s.arg(file)
            .arg(shot.width()).arg(shot.height())
            .arg(referenceFile).arg(reference.width()).arg(reference.height());
    int count = 0;
    QRect box;
    const QImage diff = differences(shot, reference, &count, &box);
    if (count == 0)
        return {};
    const QString diffFile = screenshots + u'/' + name + u"-diff.png"_s;
    diff.save(diffFile);
    return u"%1 differs from %2 in %3 pixels within (%4,%5) %6x%7; the differences in red: %8"_s
        .arg(file, referenceFile).arg(count).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
        .arg(diffFile);
}

} // namespace reference_picture

// Saves `image` as <name>.png in SCREENSHOT_DIR and fails the test unless it equals its
// reference picture in REFERENCE_DIR.
#define IFDEMO_COMPARE_REFERENCE(image, name)                                                      \
    do {                                                                                           \
        const QString why_ = reference_picture::mismatch((image), (name),                          \
                                                         QStringLiteral(SCREENSHOT_DIR),           \
                                                         QStringLiteral(REFERENCE_DIR));           \
        QVERIFY2(why_.isEmpty(), qPrintable(why_));                                                \
    } while (false)
