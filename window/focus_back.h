#pragma once
// Once a menu has gone, the focus is where it was in the window, and a screen reader is told
// so: Qt tells it nothing of a focus that comes back from a menu, and Orca would then take the
// menu's item, opened again, for the one it is on already, and say nothing.

class QMenu;
class QWidget;

void tellFocusBackAfter(QMenu *menu, QWidget *window);
