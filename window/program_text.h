#pragma once
// The demonstrated Pascal program, line by line, exact to the blank: the copy tab shows it and
// the listing is built from it.

#include <QStringList>

extern const QStringList programText;
