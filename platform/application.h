#pragma once
// The application object, with the program's look set up before any window exists: the
// platform's style (Windows' own, Fusion with plain dialog buttons elsewhere) with Fusion's
// light palette on every desktop (the window's fixed colours assume dark text on light
// ground), and the faces the window is drawn in.

#include <QApplication>

class Application : public QApplication
{
public:
    Application(int &argc, char **argv);
};
