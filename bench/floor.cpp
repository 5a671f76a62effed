// The floor that the program is measured against: the least a Qt Widgets program can be that
// shows a window like ours, one 906x541 fixed-size window drawing one line of text, so the
// toolkit's own start-up, font set-up and first frame count on both sides. A click on it opens
// one input dialog, for the figure of what the toolkit's dialog costs.

#include <QApplication>
#include <QInputDialog>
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
    window.show();
    return app.exec();
}
