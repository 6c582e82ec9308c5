#pragma once

#include "print/report_ui.h"
#include "report/report_layout.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;

namespace sorami {

enum class ReportRunEnd { Done, Cancelled, Failed };

// One run of a report: the output options dialog, the pages made with the
// status window showing, then the preview, the printer or a file as chosen.
// Printer and file errors are shown through `ui` and end the run; nothing is
// thrown.
ReportRunEnd RunReport(ReportUi &ui, const ReportLayout &layout, const ReportParameters &parameters);

// Prints the pages, as many copies as the printer is set to, in the printer's
// collation, with "Printing page %p" in the status window. Errors are shown
// through `ui`.
ReportRunEnd PrintPages(ReportUi &ui, QPrinter &printer, const QList<ReportPage> &pages, const QSizeF &pageSizeMm);

// Writes the pages as a PDF or plain-text file, atomically; throws SoramiError
// with the file-creation message when it cannot.
void WriteReportFile(const QString &path, ReportFileFormat format, const QList<ReportPage> &pages,
                     const QSizeF &pageSizeMm);

// The names of the printers installed on the system.
QStringList InstalledPrinterNames();

// Test seam: replaces the system's list of installed printers; an empty hook
// gives the system's list again.
using InstalledPrintersHook = std::function<QStringList()>;
void SetInstalledPrintersHook(InstalledPrintersHook hook);

// Whether `printer` has somewhere to print to: an installed printer, or a
// PDF file it has been set to.
bool HasPrinterToUse(const QPrinter &printer);

// `path` with the format's extension added when it has none.
QString WithFormatExtension(const QString &path, ReportFileFormat format);

} // namespace sorami
