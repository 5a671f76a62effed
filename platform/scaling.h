#pragma once
// The whole program drawn larger while it runs: Qt's own high-DPI scaling, the path that
// QT_SCALE_FACTOR takes at start, with its factor changed at run time. Text is drawn anew at
// the new size, pictures are taken at the ratio that fits, and a click lands where the user
// sees it. Qt has no public call for this; this file alone uses its private one.

namespace scaling {

// The factor the program is drawn at now: QT_SCALE_FACTOR's (1 without it) until setFactor.
double factor();

// Draws every window at `f` (> 0) from now on: each top-level window that exists keeps its
// logical geometry and size limits, so its native window grows to f times that, and repaints
// at once. A window made later takes the factor by itself.
void setFactor(double f);

} // namespace scaling
