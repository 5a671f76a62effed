#pragma once
// The program's look: Fusion, with the one-field dialog's OK and Cancel as plain buttons, and
// greyed menu items that the keyboard can select, as in Windows.
// Qt on Linux puts pictures on dialog buttons because the desktop's platform theme asks for
// them, and Fusion follows it; looking those pictures up reads the icon theme and loads every
// image plugin, for buttons that the program's dialog shows without pictures.

#include <QProxyStyle>

class Style : public QProxyStyle
{
public:
    Style();

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
