// Sorami's start-up as the program does it (app/main.cpp), ending as soon
// as the event loop is idle after the window is shown. Run it in a folder
// holding te.txt, as the program is.
#include "app/main_window.h"
#include "app/qt_platform.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    sorami::TForm1 window(std::make_unique<sorami::QtPlatform>());
    if (const QScreen *screen = window.screen()) {
        const QRect desktop = screen->availableGeometry();
        window.move(desktop.center() - window.rect().center());
    }
    window.show();
    // The figure is start-up until the loop is idle with the window shown;
    // both probes leave there at once, so tearing down is not timed.
    QTimer::singleShot(0, &app, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
    return app.exec();
}
