#include "application.h"

#include "picture.h"
#include "platform/app_info.h"

#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QThreadPool>

using namespace Qt::StringLiterals;

namespace {

// Makes "Tahoma" resolve to a Tahoma face where one is installed, and to the desktop's own
// interface face where none is.
void loadFonts()
{
    // Debian's fonts-wine keeps its Tahoma outside fontconfig's folders; fontconfig would
    // offer a wider face in its place.
    bool found = false;
    for (const QString &file : {u"/usr/share/wine/fonts/tahoma.ttf"_s, u"/usr/share/wine/fonts/tahomabd.ttf"_s})
        if (QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0)
            found = true;
    if (!found && !QFontDatabase::hasFamily(u"Tahoma"_s))
        QFont::insertSubstitution(u"Tahoma"_s, QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(u"if-demo"_s);
    setApplicationVersion(QString::fromLatin1(app_info::Version));
    // No display name: Qt would append it to every window title on the title bar.
    setDesktopFileName(QString::fromLatin1(app_info::Id)); // the desktop entry's name, less ".desktop"
    if (QStyle *fusion = QStyleFactory::create(u"Fusion"_s)) {
        setStyle(fusion);
        setPalette(fusion->standardPalette());
    }
    loadFonts();

    // The raster engine hands long fills (the tab frame, a scroll bar) to the global pool,
    // which would start a thread per core for fills this small and wake each of them 30 s
    // later to end it. One helper that stays asleep does the same work and never wakes.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->setExpiryTimeout(-1);

    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(readPicture(u":/icons/if-demo-%1.png"_s.arg(size))));
    setWindowIcon(icon);
}

