#pragma once
// The application object, with the program's look set up before any window exists: the
// Fusion style with its light palette on every desktop (the window's fixed colours assume
// dark text on light ground) and plain dialog buttons, and the faces the window is drawn in.

#include <QApplication>

class Application : public QApplication
{
public:
    Application(int &argc, char **argv);
};
