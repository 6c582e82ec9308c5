#include "app/system/desktop_identity.h"
#include "app/system/qt_platform.h"
#include "app/system/qt_translations.h"
#include "app/system/start_options.h"
#include "app/window/main_window.h"
#include "platform/sorami_error.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// False when the text did not arrive whole.
bool WriteText(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = (text + u'\n').toUtf8();
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream)
               == static_cast<std::size_t>(bytes.size())
        && std::fflush(stream) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    sorami::TStartOptions options;
    try {
        options = sorami::ParseStartOptions(args);
    } catch (const sorami::SoramiError &error) {
        WriteText(stderr, QStringLiteral("sorami: ") + error.message() + u'\n' + sorami::ProgramUsage());
        return 2;
    }
    using Action = sorami::TStartOptions::Action;
    if (options.action == Action::Help || options.action == Action::Version) {
        if (!WriteText(stdout, options.action == Action::Help ? sorami::ProgramHelp() : sorami::ProgramVersion()))
            return 2;
        return 0;
    }

    // Qt sees no argument but the program's name: a file named like one of
    // its options is still a file.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    sorami::SetDesktopIdentity(app);
    sorami::InstallQtJapanese(app);
    if (options.action == Action::ShowError) {
        sorami::QtPlatform platform;
        platform.ErrorBox(nullptr, sorami::ErrorBoxText(options.message));
        return 1;
    }

    sorami::TForm1 window(std::make_unique<sorami::QtPlatform>());
    // Centred on the desktop when first shown.
    if (const QScreen *screen = window.screen()) {
        const QRect desktop = screen->availableGeometry();
        window.move(desktop.center() - window.rect().center());
    }
    window.show();
    // A file manager starts the program with the project to open.
    if (!options.project.isEmpty()) {
        const QString project = QFileInfo(options.project).absoluteFilePath();
        QTimer::singleShot(0, &window, [&window, project] { window.OpenGivenProject(project); });
    }
    return app.exec();
}
