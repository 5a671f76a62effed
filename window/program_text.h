#pragma once
// The demonstrated Pascal program, line by line, exact to the blank: the copy tab shows it and
// the listing is built from it. Its string literals are the engine's texts, in the language
// chosen; the keywords stay.

#include <QStringList>

QStringList programText();
