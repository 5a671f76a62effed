// The floor that the program is measured against: the least a Qt Widgets program can be that
// shows a window like ours, one 906x541 fixed-size window drawing one line of text, so the
// toolkit's own start-up, font set-up and first frame count on both sides. A click on it opens
// one input dialog, for the figure of what the toolkit's dialog costs. On the desktop F11 shows
// it full screen and back, the least Qt needs for that with no window manager (the size limits
// lifted, the screen's geometry given), for the figure of the program's own full screen.

#include <QApplication>
#include <QInputDialog>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

using namespace Qt::StringLiterals;

class FloorWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawText(rect(), Qt::AlignCenter, u"Условный оператор. Четное ли число?"_s);
    }

    // A click asks for a number as the program's step 1 does, so the benchmark can tell what
    // the toolkit's own input dialog costs. Start-up does not come near it.
    void mouseReleaseEvent(QMouseEvent *) override
    {
        QInputDialog::getText(this, u"Ввод целого числа"_s, u"Введите x: "_s);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FloorWindow window;
    window.setWindowTitle(u"floor"_s);
    window.setFixedSize(906, 541);
#ifndef Q_OS_WASM
    QShortcut fullScreen(Qt::Key_F11, &window, [&window] {
        if (window.isFullScreen() || window.width() > 906) {
            window.showNormal();
            window.setFixedSize(906, 541);
        } else {
            window.setMinimumSize(0, 0);
            window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            window.setGeometry(window.screen()->geometry());
            window.showFullScreen();
        }
    });
#endif
    window.show();
    return app.exec();
}
