#pragma once
// Our own pictures, read as the format their file name says. QImage(fileName) first asks every
// installed image plugin whether it can read the file, and so loads all of them, and the
// libraries they need, into a program that shows only its own PNG and BMP files.

#include <QIcon>
#include <QImage>
#include <QString>

QImage readPicture(const QString &fileName);

// The scales a picture is drawn at besides 1 and 2: every eighth from 1 to this many eighths
// (4 times the size). The window is drawn at these alone (zoomed or full screen), so each of
// its pictures is drawn for its size, never blown up or shrunk.
inline constexpr int PictureEighthsUpTo = 32;

// The picture of fileName and, where drawn, the same drawing at each scale: twice as large
// beside it (name@2x.bmp beside name.bmp), and name-<side>.bmp at each eighth in between and
// beyond (the side in pixels), as one icon, each transparent where it has the colour of its
// bottom-left pixel.
QIcon keyedIcon(const QString &fileName);
