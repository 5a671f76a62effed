/*
 * Couples a tab bar to a stack of pages and paints the frame around them. The tab bar holds the
 * current index: setCurrentIndex() and turn() change only it, and its currentChanged signal brings
 * the stack along. Both are placed anew from the widget's size on each resize.
 */
#include "page_control.h"

#include "layout.h"

#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

PageControl::PageControl(QWidget *parent)
    : QWidget(parent), tabs(new QTabBar(this)), pages(new QStackedWidget(this))
{
    tabs->setObjectName(QStringLiteral("PageControl1Tabs"));
    tabs->setFocusPolicy(Qt::NoFocus);
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    connect(tabs, &QTabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);
}

QWidget *PageControl::addPage(const QString &caption, const QString &objectName)
{
    // Page and tab are appended together, so one index serves both.
    auto *page = new QWidget;
    page->setObjectName(objectName);
    pages->addWidget(page);
    tabs->addTab(caption);
    return page;
}

void PageControl::setCurrentIndex(int index)
{
    tabs->setCurrentIndex(index);
}

void PageControl::turn(int delta)
{
    // Adding count() keeps a step back from going negative: with 2 tabs, from 0 by -1, (0 - 1 + 2)
    // % 2 = 1. Without tabs the remainder would divide by zero.
    if (tabs->count() > 0)
        tabs->setCurrentIndex((tabs->currentIndex() + delta + tabs->count()) % tabs->count());
}

int PageControl::currentIndex() const
{
    return tabs->currentIndex();
}

QRect PageControl::pageRect() const
{
    using namespace layout;
    return QRect(PageLeft, PageTop, width() - PageLeft - PageMargin, height() - PageTop - PageMargin);
}

QRect PageControl::frameRect() const
{
    using layout::PageFrame;
    return pageRect().adjusted(-PageFrame, -PageFrame, PageFrame, PageFrame);
}

void PageControl::resizeEvent(QResizeEvent *)
{
    pages->setGeometry(pageRect());
    // The tab row as wide as the frame, its foot on the frame.
    const int h = tabs->sizeHint().height();
    tabs->setGeometry(frameRect().left(), layout::TabRowFoot - h, frameRect().width(), h);
}

void PageControl::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = frameRect();
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = tabs->sizeHint();
    frame.tabBarRect = tabs->geometry();
    // tabRect() is in the tab bar's coordinates, the painting in this widget's.
    frame.selectedTabRect = tabs->tabRect(tabs->currentIndex()).translated(tabs->pos());
    p.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}
