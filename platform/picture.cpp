#include "picture.h"

#include <QBitmap>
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

// Qt takes the picture of the nearest ratio, so at 1.25 or 1.5 it would blow up the 1x one:
// for the ratios between, the 2x picture, made transparent first, is scaled down.
QIcon keyedIcon(const QString &fileName)
{
    const QFileInfo file(fileName);
    const QString large2x = file.path() + u'/' + file.completeBaseName() + u"@2x."_s + file.suffix();
    QIcon icon;
    QImage large;
    for (const auto &[name, ratio] : {std::pair{fileName, 1.0}, std::pair{large2x, 2.0}}) {
        const QImage image = readPicture(name);
        if (image.isNull())
            continue;
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setMask(QBitmap::fromImage(
            image.createMaskFromColor(image.pixel(0, image.height() - 1), Qt::MaskInColor)));
        pixmap.setDevicePixelRatio(ratio);
        icon.addPixmap(pixmap);
        if (ratio == 2.0)
            large = pixmap.toImage();
    }
    if (!large.isNull())
        for (qreal ratio : {1.25, 1.5, 1.75}) {
            const QSize size = (QSizeF(large.size()) / 2 * ratio).toSize();
            QPixmap pixmap = QPixmap::fromImage(large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            pixmap.setDevicePixelRatio(ratio);
            icon.addPixmap(pixmap);
        }
    return icon;
}
