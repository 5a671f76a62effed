#pragma once
// The application object, with the program's look set up before any window exists: the
// platform's style (Windows' own, Fusion with plain dialog buttons elsewhere) with Fusion's
// light palette on every desktop (the window's fixed colours assume dark text on light
// ground), and the faces the window is drawn in. fontconfig's configuration is read on a thread
// while the application object starts (font_config.h): the reader is the first base, so that it
// is set going before the application object's own construction.

#include "font_config.h"

#include <QApplication>

class Application : private FontConfigReader, public QApplication
{
public:
    Application(int &argc, char **argv);

    // The windows' icon, in every size, for the window system. In the browser only the
    // input dialog's title bar shows it: there the page sets it once the window's first frame
    // is painted (web/web_page.h), not before.
    static void setIcon();
};
