#pragma once
// A panel as the window was designed with: a flat face, an optional 1-pixel raised bevel, an
// optional single border inside it, and an optional caption centred in what is left.

#include <QWidget>

class QLabel;

class Panel : public QWidget
{
    Q_OBJECT

public:
    enum class Bevel { None, Raised };

    explicit Panel(QWidget *parent, Bevel bevel = Bevel::Raised);

    void setBorder(int borderWidth, bool singleLine);

    // The caption is a label, so a screen reader reads it as the panel's text.
    QLabel *caption();
    void setCaption(const QString &text);
    // A caption too wide for the panel is drawn smaller instead of being cut off.
    void setShrinkCaptionToFit(bool shrink) { shrinkToFit = shrink; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect captionRect() const;
    void fitCaption();

    Bevel bevel;
    int borderWidth = 0;
    bool singleLine = false;
    bool shrinkToFit = false;
    QLabel *label = nullptr;
};
