#include "scaling.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QScreen>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <QtGui/qpa/qplatformwindow.h>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <optional>
#include <vector>

namespace {

std::optional<double> current;

// Qt warns at each change that the factor should be set before any window exists: the
// windows are laid out again below, which is what the warning is about.
QtMessageHandler previousHandler = nullptr;
void withoutFactorWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("QHighDpiScaling::setFactor")))
        previousHandler(type, context, message);
}

} // namespace

double scaling::factor()
{
    if (!current) {
        bool ok = false;
        const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        current = ok && f > 0 ? f : 1.0;
    }
    return *current;
}

void scaling::setFactor(double f)
{
    if (!(f > 0) || qFuzzyCompare(f, factor()))
        return;
    // Each window's logical geometry before the change: afterwards it reads native / f.
    struct Placed
    {
        QWindow *window;
        QRect geometry;
    };
    std::vector<Placed> windows;
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->handle())
            windows.push_back({window, window->geometry()});

    previousHandler = qInstallMessageHandler(withoutFactorWarning);
    QHighDpiScaling::setGlobalFactor(f);
    qInstallMessageHandler(previousHandler);
    current = f;
    // The style draws its controls (a button's ground, a scroll bar's arrows) into pictures at
    // the application's ratio, which Qt works out once and keeps, and caches them by their
    // logical size: both are dropped, or the controls would be the old pictures blown up.
    QGuiApplicationPrivate::resetCachedDevicePixelRatio();
    QPixmapCache::clear();

    for (const Placed &placed : windows) {
        QWindow *window = placed.window;
        // Setting the factor alone leaves the native window at its old size, clipped and half
        // repainted: its size limits and its geometry are given again, now in native pixels.
        window->handle()->propagateSizeHints();
        window->setGeometry(placed.geometry);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        // Each widget's device pixel ratio, its fonts and its backing store follow this event.
        QWindowSystemInterface::handleWindowDevicePixelRatioChanged<QWindowSystemInterface::SynchronousDelivery>(
            window);
#endif
        // Widgets take the new ratio on a change of screen (a full repaint of the window).
        emit window->screenChanged(window->screen());
    }
#ifdef Q_OS_WIN
    // Qt on Windows draws a font through GDI where nothing is scaled and through DirectWrite
    // where something is (or where the font asks for DirectWrite's hinting), choosing once,
    // when the font is first used. The GDI fonts made for the designed size, drawn larger,
    // would have their letters spaced unevenly and cut off below the line. So the larger
    // window asks for DirectWrite's hinting, which every widget's font takes from the
    // application's, and the designed size for the default again, which finds the fonts it
    // was first drawn with.
    QFont font = QApplication::font();
    const auto hinting = qFuzzyCompare(f, 1.0) ? QFont::PreferDefaultHinting : QFont::PreferVerticalHinting;
    if (font.hintingPreference() != hinting) {
        font.setHintingPreference(hinting);
        QApplication::setFont(font);
    }
#endif
}
