// The floor that the program is measured against: the least a Qt Widgets program can be that
// shows a window like ours, one 906x541 fixed-size window drawing one line of text, so the
// toolkit's own start-up, font set-up and first frame count on both sides.

#include <QApplication>
#include <QPainter>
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
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FloorWindow window;
    window.setWindowTitle(u"floor"_s);
    window.setFixedSize(906, 541);
    window.show();
    return app.exec();
}
