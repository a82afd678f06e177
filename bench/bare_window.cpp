// The yardstick for the guide's start: the least a Qt widget program does to put a window of
// the start window's size (506 x 250) on the screen, a white page with a line of text.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class Page : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Przewodnik po komputerze"));
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Page window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setFixedSize(506, 250);
    window.show();
    return application.exec();
}
