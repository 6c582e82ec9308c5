// The floor of a Qt Widgets program: one empty window of sorami's client
// size, shown, then closed as soon as the event loop is idle.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(815, 540);
    window.show();
    // The figure is start-up until the loop is idle with the window shown;
    // both probes leave there at once, so tearing down is not timed.
    QTimer::singleShot(0, &app, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
    return app.exec();
}
