#pragma once

#include <QString>
#include <QStringList>

namespace sorami {

// What the program was started to do. Help, the version and usage errors
// are answered before anything is created or a display is needed.
struct TStartOptions
{
    enum class Action { Window, Help, Version, ShowError };
    Action action = Action::Window;
    QString project; // the window's project to open at start-up, or empty
    QString message; // the text of the error box for ShowError
};

// The arguments after the program's name. A lone "-" and everything after
// "--" are file names; --show-error MESSAGE only shows the message in the
// error box (the launcher's report of a working folder it cannot make).
// Throws SoramiError on a usage error.
TStartOptions ParseStartOptions(const QStringList &args);

QString ProgramUsage();
QString ProgramHelp();
QString ProgramVersion();

} // namespace sorami
