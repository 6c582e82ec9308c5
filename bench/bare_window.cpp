// The floor of a Qt Widgets program: one empty window of sorami's client
// size, shown, and left once it has been painted.
#include "first_paint_exit.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(815, 540);
    bench::ExitAfterFirstPaint(window);
    window.show();
    return app.exec();
}
