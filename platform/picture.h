#pragma once
// Our own pictures, read as the format their file name says. QImage(fileName) first asks every
// installed image plugin whether it can read the file, and so loads all of them, and the
// libraries they need, into a program that shows only its own PNG and BMP files.

#include <QIcon>
#include <QImage>
#include <QString>

QImage readPicture(const QString &fileName);

// The picture of fileName and, where drawn, its twice as large one (name@2x.bmp beside
// name.bmp) as one icon, each transparent where it has the colour of its bottom-left pixel.
QIcon keyedIcon(const QString &fileName);
