#include "app/desktop_identity.h"
#include "app/main_window.h"
#include "app/qt_platform.h"
#include "app/qt_translations.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    sorami::SetDesktopIdentity(app);
    sorami::InstallQtJapanese(app);
    sorami::TForm1 window(std::make_unique<sorami::QtPlatform>());
    // Centred on the desktop when first shown.
    if (const QScreen *screen = window.screen()) {
        const QRect desktop = screen->availableGeometry();
        window.move(desktop.center() - window.rect().center());
    }
    window.show();
    // A file manager starts the program with the project to open.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 2) {
        const QString project = QFileInfo(args.at(1)).absoluteFilePath();
        QTimer::singleShot(0, &window, [&window, project] { window.OpenGivenProject(project); });
    }
    return app.exec();
}
