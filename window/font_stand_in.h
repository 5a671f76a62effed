#pragma once
// While the window's controls are built, the window's own face stands in for the
// application's: an editor's constructor lays out an empty document of its own in the
// application's font before the editor takes its face, so the toolkit would load the default
// face for nothing the window shows (the input dialog loads it when it comes).

#include <QApplication>
#include <QFont>

class FontStandIn
{
public:
    explicit FontStandIn(const QFont &face) : applicationFont(QApplication::font()) { QApplication::setFont(face); }
    ~FontStandIn() { QApplication::setFont(applicationFont); }
    FontStandIn(const FontStandIn &) = delete;
    FontStandIn &operator=(const FontStandIn &) = delete;

private:
    const QFont applicationFont;
};
