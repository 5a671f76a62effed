#pragma once
// The faces the window is designed in, Windows' own system fonts, named once. On Linux the
// application object makes the first resolve to Wine's Tahoma (application.cpp), and
// fontconfig maps the second to its metric twin, Liberation Mono.

#include <QLatin1StringView>

inline constexpr QLatin1StringView InterfaceFace("Tahoma"); // every text but the screen's
inline constexpr QLatin1StringView ScreenFace("Courier New");
