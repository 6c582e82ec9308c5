// Sorami's start-up as the program does it (app/main.cpp), ending once the
// window has been painted and the event loop is idle again. Run it in a
// folder holding te.txt, as the program is, or name that folder as the one
// argument (so two runs side by side can start from different catalogues).
// A start-up that stops on a message box (a te.txt refused as too large)
// ends once the box is painted, with exit code 4 and the text on stderr.
#include "app/system/qt_platform.h"
#include "app/window/main_window.h"

#include "first_paint_exit.h"

#include <QApplication>
#include <QScreen>

#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc == 2 && chdir(argv[1]) != 0)
        return 1;
    QApplication app(argc, argv);
    bench::LeaveAtMessageBox();
    sorami::TForm1 window(std::make_unique<sorami::QtPlatform>());
    if (const QScreen *screen = window.screen()) {
        const QRect desktop = screen->availableGeometry();
        window.move(desktop.center() - window.rect().center());
    }
    bench::ExitAfterFirstPaint(window);
    window.show();
    return app.exec();
}
