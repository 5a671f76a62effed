#include "application.h"

#include "faces.h"
#include "language.h"
#include "picture.h"
#include "platform/app_info.h"
#include "style.h"

#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>
#include <QStyleFactory>
#include <memory>
#if QT_CONFIG(thread)
#include <QThreadPool>
#endif

using namespace Qt::StringLiterals;

namespace {

// On Linux: makes InterfaceFace, Tahoma, resolve to a Tahoma face where one is installed, and
// to the desktop's own interface face where none is. (ScreenFace, Courier New, resolves to
// its metric twin, Liberation Mono, through fontconfig.) On Windows both are the system's own.
// In the browser both are the faces embedded in the program, Liberation Mono under Courier
// New's name.
void loadFonts()
{
#ifdef Q_OS_LINUX
    // Debian's fonts-wine keeps its Tahoma outside fontconfig's folders; fontconfig would
    // offer a wider face in its place. Only the regular file: Wine's Tahoma Bold draws its
    // strokes as thin as the regular's (it is bold in spacing only), while without it Qt
    // emboldens the regular face, so the bold listing, "X:" and the cell's digits look bold.
    const QString file = u"/usr/share/wine/fonts/tahoma.ttf"_s;
    const bool found = QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0;
    if (!found && !QFontDatabase::hasFamily(InterfaceFace))
        QFont::insertSubstitution(InterfaceFace, QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
#elif defined(Q_OS_WASM)
    // A page has no faces but those it carries (web/web.cmake): the same two files.
    QFontDatabase::addApplicationFont(u":/fonts/tahoma.ttf"_s);
    const int mono = QFontDatabase::addApplicationFont(u":/fonts/LiberationMono-Bold.ttf"_s);
    if (const QStringList families = QFontDatabase::applicationFontFamilies(mono); !families.isEmpty())
        QFont::insertSubstitution(ScreenFace, families.first());
#endif
}

} // namespace

void Application::setIcon()
{
    // The icon's pictures as BMPs, the same pixels as the PNGs installed for the desktop: the
    // window hands every size to the window system as it is created, and reading them has
    // nothing to decompress.
    QIcon icon;
    for (int size : app_info::IconSizes)
        icon.addPixmap(QPixmap::fromImage(readPicture(u":/icons/if-demo-%1.bmp"_s.arg(size))));
    setWindowIcon(icon);
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(u"if-demo"_s);
    setApplicationVersion(QString::fromLatin1(app_info::Version));
    // No display name: Qt would append it to every window title on the title bar.
    setDesktopFileName(QString::fromLatin1(app_info::Id)); // the desktop entry's name, less ".desktop"
    // Windows draws the controls in its own theme, as the manifest asks; elsewhere Fusion, with
    // OK and Cancel as plain buttons (style.h). The palette is Fusion's light one everywhere:
    // the listing is white by design and must stay readable under a dark or high-contrast theme.
    auto fusion = std::make_unique<Style>();
    const QPalette light = fusion->standardPalette();
    QStyle *look = nullptr;
#ifdef Q_OS_WIN
    look = QStyleFactory::create(u"windowsvista"_s); // its dialog buttons have no pictures
#endif
    setStyle(look ? look : fusion.release()); // the application owns it
    setPalette(light);

    // The raster engine hands long fills (the tab frame, a scroll bar) to the global pool,
    // which would start a thread per core for fills this small and wake each of them 30 s
    // later to end it. One helper that stays asleep does the same work and never wakes.
#if QT_CONFIG(thread) // (Qt for WebAssembly is single-threaded)
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
#endif

#ifndef Q_OS_WASM
    setIcon();
#endif

    // The window's language: the first of the system's that the program has, else Russian.
    // Qt's own catalogues are not loaded: the dialog's OK and Cancel stay as they are.
    language::setFromSystem();

    // The first that asks fontconfig for anything: the faces, once it has read its configuration.
    wait();
    loadFonts();
}

