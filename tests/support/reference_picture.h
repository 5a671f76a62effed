#pragma once
// The look held by reference pictures. Each screenshot that a test takes on Xvfb is saved to
// the build's screenshots folder and must equal, pixel for pixel, its reference picture (same
// name) in the set of this platform: tests/reference/<set>/, where the set is named after what
// decides the pixels, Qt (its painting, Fusion's scroll-bar arrows) and FreeType (the glyphs'
// antialiasing), as the build found them (REFERENCE_SET, e.g. qt6.4.2-freetype2.12.1 on
// Debian 12). The fonts come from the project's own packages (scripts/packages/), so the same
// platform gives the same pixels on every machine. A new picture is one more file in each set.
//
// On a difference the test fails naming <name>-diff.png, written beside the screenshot: the
// screenshot faded to grey, every differing pixel in red. A platform without a set of its own
// fails every picture, saying how to make one.
//
// When the look changes on purpose, or for a new platform, remake its set with one command,
//     bash tests/remake-references
// (it builds, then runs the screenshot tests with IFDEMO_REMAKE_REFERENCES=1, which makes them
// write the set instead of comparing, and each picture beside the same one of every other set
// as <name>-beside-<set>.png), look at the new pictures, and commit them.

#include <QDir>
#include <QPainter>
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

// The other platforms' sets beside this one, for a new set to be compared with.
inline QStringList otherSets(const QString &references)
{
    QDir all(references);
    all.cdUp();
    QStringList sets = all.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    sets.removeAll(QDir(references).dirName());
    return sets;
}

// For review of a remade picture: it, the same picture of another set, and their differences
// in red, side by side in <screenshots>/<name>-beside-<set>.png. Says how many pixels differ.
inline QString besideOthers(const QImage &shot, const QString &name, const QString &screenshots,
                            const QString &references)
{
    QStringList said;
    for (const QString &set : otherSets(references)) {
        const QString otherFile = QDir(references).filePath(u"../"_s + set + u'/' + name + u".png"_s);
        const QImage other = QImage(otherFile).convertToFormat(QImage::Format_RGB32);
        if (other.isNull() || other.size() != shot.size()) {
            said << set + (other.isNull() ? u": none"_s : u": another size"_s);
            continue;
        }
        int count = 0;
        QRect box;
        const QImage diff = differences(shot, other, &count, &box);
        QImage beside(shot.width() * 3, shot.height(), QImage::Format_RGB32);
        QPainter painter(&beside);
        painter.drawImage(0, 0, shot);
        painter.drawImage(shot.width(), 0, other);
        painter.drawImage(shot.width() * 2, 0, diff);
        painter.end();
        const QString file = screenshots + u'/' + name + u"-beside-"_s + set + u".png"_s;
        beside.save(file);
        said << u"%1: %2 pixels differ, see %3"_s.arg(set).arg(count).arg(file);
    }
    return said.join(u"; "_s);
}

// Empty when `image` equals <references>/<name>.png; else why not. The image is saved to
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
        if (const QString beside = besideOthers(shot, name, screenshots, references); !beside.isEmpty())
            qInfo("beside the other sets: %s", qPrintable(beside));
        return {};
    }
    if (!QDir(references).exists())
        return u"no reference pictures for this platform (%1): %2 does not exist. Make them with "
               "bash tests/remake-references, then look at each beside the same picture of "
               "another set (%3; it writes them side by side, with the differences in red, as "
               "%4/<name>-beside-<set>.png) and keep the set only where a learner sees the same "
               "window (docs/testing.md)"_s
            .arg(QDir(references).dirName(), references,
                 otherSets(references).join(u", "_s), screenshots);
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
// reference picture in REFERENCE_DIR, this platform's set.
#define IFDEMO_COMPARE_REFERENCE(image, name)                                                      \
    do {                                                                                           \
        const QString why_ = reference_picture::mismatch((image), (name),                          \
                                                         QStringLiteral(SCREENSHOT_DIR),           \
                                                         QStringLiteral(REFERENCE_DIR));           \
        QVERIFY2(why_.isEmpty(), qPrintable(why_));                                                \
    } while (false)
