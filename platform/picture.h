#pragma once
// Our own pictures, read as the format their file name says. QImage(fileName) first asks every
// installed image plugin whether it can read the file, and so loads all of them, and the
// libraries they need, into a program that shows only its own PNG and BMP files.

#include <QImage>
#include <QString>

QImage readPicture(const QString &fileName);
