#pragma once

#include <QString>
#include <QStringList>

namespace sorami {

// What the command line of sorami-check asks for.
struct TCheckerArgs
{
    QString projectPath;
    QString savePath;   // empty: write nothing
    bool help = false;
    bool version = false;
};

// Reads `sorami-check [--save OUT.srm] PROJECT.srm` (arguments after the
// program name); throws SoramiError naming the fault of a bad command line.
TCheckerArgs ParseCheckerArgs(const QStringList &args);

// The short usage shown after a usage error, the full help of --help, and
// "sorami-check <version>".
QString CheckerUsage();
QString CheckerHelp();
QString CheckerVersion();

} // namespace sorami
