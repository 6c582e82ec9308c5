#pragma once

#include "platform/basis.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

namespace sorami {

enum class TSummaryFormat { Text, Csv, Json };

// What the command line of sorami-check asks for. One parser reads both
// forms; the fields of the other form keep their defaults.
struct TCheckerArgs
{
    bool help = false;
    bool version = false;
    TBasis basis = TBasis::Classic; // both forms

    // sorami-check [--save OUT.srm] PROJECT.srm
    QString projectPath;
    QString savePath; // empty: write nothing

    // sorami-check --summary ... PATH...
    TSummaryFormat format = TSummaryFormat::Text;
    int jobs = 0;      // 0: one per processor
    QString sheetPath; // empty: no sheet
    QByteArray authorPath; // the sheet's 作成者 file; empty: the box is blank
    bool advise = false;
    QByteArrayList paths; // as the system gives them: a name need not be UTF-8
};

// The one-room form, from the arguments after the program name, each
// decoded as the system's text; throws SoramiError naming the fault of a
// bad command line.
TCheckerArgs ParseCheckerArgs(const QStringList &args);

// The summary form, from the arguments after "--summary" as raw bytes (a
// path need not be UTF-8); throws SoramiError as ParseCheckerArgs does.
TCheckerArgs ParseSummaryArgs(const QByteArrayList &args);

// The short usage shown after a usage error, the full help of --help, and
// "sorami-check <version>".
QString CheckerUsage();
QString CheckerHelp();
QString CheckerVersion();

} // namespace sorami
