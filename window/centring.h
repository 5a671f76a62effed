#pragma once
// The window, its frame, title bar and borders included, centred on the primary screen's free
// area as it starts.

class QWidget;

// Moves the window, whose native window has been created (the platform knows its frame then).
void centreOnScreen(QWidget *window);
