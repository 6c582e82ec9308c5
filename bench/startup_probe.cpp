// Sorami's start-up as the program does it (app/main.cpp), ending as soon
// as the event loop is idle after the window is shown. Run it in a folder
// holding te.txt, as the program is.
#include "app/main_window.h"
#include "app/qt_platform.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    sorami::TForm1 window(std::make_unique<sorami::QtPlatform>());
    if (const QScreen *screen = window.screen()) {
        const QRect desktop = screen->availableGeometry();
        window.move(desktop.center() - window.rect().center());
    }
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
