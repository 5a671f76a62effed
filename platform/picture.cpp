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

QIcon keyedIcon(const QString &fileName)
{
    const QFileInfo file(fileName);
    const QString stem = file.path() + u'/' + file.completeBaseName();
    const QString suffix = u'.' + file.suffix();
    QIcon icon;
    const auto add = [&icon](const QString &name, qreal ratio) {
        const QImage image = readPicture(name);
        if (image.isNull())
            return image;
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setMask(QBitmap::fromImage(
            image.createMaskFromColor(image.pixel(0, image.height() - 1), Qt::MaskInColor)));
        pixmap.setDevicePixelRatio(ratio);
        icon.addPixmap(pixmap);
        return image;
    };
    const int side = add(fileName, 1.0).width();
    add(stem + u"@2x"_s + suffix, 2.0);
    for (int eighths = 9; eighths <= PictureEighthsUpTo; ++eighths)
        if (eighths != 16)
            add(stem + u'-' + QString::number(side * eighths / 8) + suffix, eighths / 8.0);
    return icon;
}
