#include "centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

void centreOnScreen(QWidget *window)
{
    // The platform knows the frame's size once the native window exists (Windows does; an X
    // window manager tells it only once the window is shown, so there the client is centred).
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen && window->windowHandle()) {
        QRect frame = window->rect().marginsAdded(window->windowHandle()->frameMargins());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft()); // a window's position is its frame's
    }
}
