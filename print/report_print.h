#pragma once

#include <QDateTime>
#include <QString>

namespace sorami {

class ReportUi;

// The report's date line: "Soramiplus", the version, three blanks and the
// date and time in the general form.
QString ReportDateLine(const QString &versionText, const QDateTime &now);

// The report command: opens the stored report, sets "cr" to the date line and
// runs it through `ui` (options, status, preview / printer / file). Returns
// when the user is done; cancelling ends the run quietly, and every error is
// shown through `ui`, never thrown.
void PrintReport(ReportUi &ui, const QString &versionText, const QDateTime &now);

} // namespace sorami
