#include "app/main_window.h"
#include "app/qt_platform.h"
#include "app/qt_translations.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    sorami::InstallQtJapanese(app);
    sorami::TForm1 window(std::make_unique<sorami::QtPlatform>());
    // Centred on the desktop when first shown.
    if (const QScreen *screen = window.screen()) {
        const QRect desktop = screen->availableGeometry();
        window.move(desktop.center() - window.rect().center());
    }
    window.show();
    return app.exec();
}
