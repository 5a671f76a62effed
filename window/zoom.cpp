// The whole window larger, for a projector: full screen, and the window itself zoomed. Both go
// through Qt's own high-DPI scaling (platform/scaling.h), so every control keeps its designed
// place and size in logical pixels, text is drawn at the new size and each picture is taken at
// the scale drawn for it; the run, the focus and everything shown stay as they are.
// Full screen grows the designed window alike to the screen's width or height, whichever
// comes first, at an eighth of the designed size (the pictures' scales, platform/picture.h),
// and centres it on black. The window is of fixed size: full screen lifts that while it lasts.

#include "Unit1.h"

#include "context_menu.h"
#include "modes.h"
#include "platform/picture.h"
#include "platform/scaling.h"

#include <QAction>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString ZoomKey = u"window/zoom"_s;

} // namespace

QSize TForm1::designedSize() const
{
    return {layout::ClientWidth, questions() || explaining ? layout::StripClientHeight : layout::ClientHeight};
}

// The step chosen last, as the window is made: the factor the program starts at (1, or
// QT_SCALE_FACTOR's) times it.
void TForm1::restoreZoom()
{
    startFactor = scaling::factor();
    // (In a browser nothing is ever stored: the page keeps the zoom's keys, and fits the window
    // to itself.)
    const double stored = modes::settings().value(ZoomKey, 1.0).toDouble();
    const auto step = std::find(ZoomSteps.begin(), ZoomSteps.end(), stored);
    if (step != ZoomSteps.end() && step != ZoomSteps.begin())
        applyZoom(int(step - ZoomSteps.begin()));
}

void TForm1::applyZoom(int step)
{
    QScreen *shown = screen();
    const QRect room = shown->availableGeometry();
    // The largest step up to the one asked for at which the whole window, frame included,
    // fits the screen's free area (both at the factor 1 of the program's own scaling).
    const QSizeF frame = QSizeF(frameGeometry().size()) * startFactor;
    const QSizeF free = QSizeF(room.size()) * scaling::factor();
    step = std::clamp(step, 0, int(ZoomSteps.size()) - 1);
    while (step > 0
           && (frame.width() * ZoomSteps[step] > free.width() || frame.height() * ZoomSteps[step] > free.height()))
        --step;
    zoomStep = step;
    // The window's centre stays where it was on the screen, as far as the screen holds it
    // (a window manager would let it drift at each step).
    const double before = scaling::factor();
    const QPoint origin = shown->geometry().topLeft();
    const QPointF centre = QPointF(frameGeometry().center() - origin) * before;
    scaling::setFactor(startFactor * zoom());
    const double after = scaling::factor();
    const QRect area = shown->availableGeometry();
    const QRect frameNow = frameGeometry();
    QPoint place = origin + (centre / after).toPoint() - QPoint(frameNow.width() / 2, frameNow.height() / 2);
    place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - frameNow.width())));
    place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - frameNow.height())));
    move(place);
    contextMenu->refresh();
}

void TForm1::zoomIn()
{
    applyZoom(zoomStep + 1);
    modes::settings().setValue(ZoomKey, zoom());
}

void TForm1::zoomOut()
{
    applyZoom(zoomStep - 1);
    modes::settings().setValue(ZoomKey, zoom());
}

void TForm1::zoomReset()
{
    applyZoom(0);
    modes::settings().setValue(ZoomKey, zoom());
}

void TForm1::toggleFullScreen()
{
    if (fullScreen) {
        leaveFullScreen();
        return;
    }
    QScreen *shown = screen();
    // The screen in its own pixels, and the eighth of the designed size that it holds.
    const QSizeF native = QSizeF(shown->geometry().size()) * shown->devicePixelRatio();
    const QSize designed = designedSize();
    const double fits = std::min(native.width() / designed.width(), native.height() / designed.height());
    const double overall = std::clamp(std::floor(fits * 8) / 8, 1.0, PictureEighthsUpTo / 8.0);
    fullScreen = geometry().topLeft();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The factor of the screen itself (a Windows display at 150 %) stays under the program's.
    scaling::setFactor(overall * scaling::factor() / shown->devicePixelRatio());
    // Without a window manager full screen sets the state alone: the geometry is given too,
    // in whole logical pixels that cover the screen's own (1280 at 11/8 takes 931, not 930).
    const double ratio = shown->devicePixelRatio();
    setGeometry(QRect(shown->geometry().topLeft(),
                      QSize(int(std::ceil(native.width() / ratio - 1e-6)), int(std::ceil(native.height() / ratio - 1e-6)))));
    showFullScreen();
    fullScreenItem->setChecked(true);
    contextMenu->refresh();
}

void TForm1::leaveFullScreen()
{
    if (!fullScreen)
        return;
    const QPoint place = *fullScreen;
    fullScreen.reset();
    showNormal();
    setFixedSize(designedSize());
    scaling::setFactor(startFactor * zoom());
    // Placed by its client area: Qt keeps the frame's size as it was at the full screen's
    // factor for a while, and Windows' title bar keeps its own size at every factor.
    setGeometry(QRect(place, designedSize()));
    placeContent();
    fullScreenItem->setChecked(false);
    contextMenu->refresh();
}

// The controls at their designed places, centred in the window while it is full screen.
void TForm1::placeContent()
{
    const QSize designed = designedSize();
    const QPoint offset = fullScreen ? QPoint((width() - designed.width()) / 2, (height() - designed.height()) / 2)
                                     : QPoint();
    if (offset == contentOffset)
        return;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            child->move(child->pos() + offset - contentOffset);
    contentOffset = offset;
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    placeContent();
    QWidget::resizeEvent(event);
}

void TForm1::paintEvent(QPaintEvent *event)
{
    if (fullScreen)
        QPainter(this).fillRect(rect(), Qt::black);
    QWidget::paintEvent(event);
}
