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
};

// Reads `sorami-check [--save OUT.srm] PROJECT.srm` (arguments after the
// program name); throws SoramiError naming the fault of a bad command line.
TCheckerArgs ParseCheckerArgs(const QStringList &args);

QString CheckerUsage();

} // namespace sorami
