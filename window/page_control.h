#pragma once
// Tabs over pages, laid out to the pixel: the tab row on top and each page where layout.h
// says. The tab row takes no focus by Tab; the window's keys turn the pages (actions.h).

#include <QWidget>

class QStackedWidget;
class QTabBar;

class PageControl : public QWidget
{
    Q_OBJECT

public:
    explicit PageControl(QWidget *parent);

    // A new empty page with the given tab caption.
    QWidget *addPage(const QString &caption, const QString &objectName);
    void setCurrentIndex(int index);
    // The page delta pages on, round.
    void turn(int delta);
    int currentIndex() const;
    QTabBar *tabBar() const { return tabs; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect pageRect() const;
    QRect frameRect() const; // the tabs' frame around the page

    QTabBar *tabs;
    QStackedWidget *pages;
};
