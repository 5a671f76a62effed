#include "picture.h"

#include <QBitmap>
#include <QIconEngine>
#include <QPainter>
#include <QSet>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

using namespace Qt::StringLiterals;

QImage readPicture(const QString &fileName)
{
    QImageReader reader(fileName, QFileInfo(fileName).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

namespace {

// The picture of a file, transparent where it has the colour of its bottom-left pixel, at a
// device pixel ratio; null where there is no such file.
QPixmap keyedPixmap(const QString &name, qreal ratio)
{
    const QImage image = readPicture(name);
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1), Qt::MaskInColor)));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// An icon of the 1x and 2x pictures that takes each eighth's picture as it is first asked for
// at that size, so a program that stays at one scale reads no other.
class DrawnIconEngine : public QIconEngine
{
public:
    DrawnIconEngine(QString stem, QString suffix) : stem(std::move(stem)), suffix(std::move(suffix))
    {
        const QPixmap one = keyedPixmap(this->stem + this->suffix, 1.0);
        side = one.width();
        if (!one.isNull())
            icon.addPixmap(one);
        const QPixmap two = keyedPixmap(this->stem + u"@2x"_s + this->suffix, 2.0);
        if (!two.isNull())
            icon.addPixmap(two);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        take(rect.width() * painter->device()->devicePixelRatio());
        icon.paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        take(size.width());
        return icon.pixmap(size, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon.actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon.availableSizes(mode, state);
    }

    QIconEngine *clone() const override { return new DrawnIconEngine(*this); }

private:
    // The picture drawn `pixels` wide, where that is an eighth of the 1x picture's side.
    void take(qreal pixels)
    {
        const int eighths = qRound(pixels * 8 / qMax(side, 1));
        if (side == 0 || eighths <= 8 || eighths == 16 || eighths > PictureEighthsUpTo || taken.contains(eighths)
            || !qFuzzyCompare(pixels, side * eighths / 8.0))
            return;
        taken.insert(eighths);
        const QPixmap drawn = keyedPixmap(stem + u'-' + QString::number(side * eighths / 8) + suffix, eighths / 8.0);
        if (!drawn.isNull())
            icon.addPixmap(drawn);
    }

    QString stem, suffix;
    int side = 0;
    QIcon icon;
    QSet<int> taken;
};

} // namespace

QIcon keyedIcon(const QString &fileName)
{
    const QFileInfo file(fileName);
    return QIcon(new DrawnIconEngine(file.path() + u'/' + file.completeBaseName(), u'.' + file.suffix()));
}
