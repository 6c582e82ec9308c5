#include "print/report_print.h"

#include "print/report_project.h"
#include "print/report_ui.h"
#include "platform/date_time_form.h"
#include "platform/sorami_error.h"

#include <exception>

namespace sorami {

QString ReportDateLine(const QString &versionText, const QDateTime &now)
{
    return QStringLiteral("Soramiplus") + versionText + QStringLiteral("   ") + GeneralDateTimeText(now);
}

void PrintReport(ReportUi &ui, const QString &versionText, const QDateTime &now)
{
    // The project is released on every way out, an error included; the next
    // command opens it afresh and sets "cr" anew either way.
    ReportProject project;
    try {
        project.Open();
        project.SetParameter(QStringLiteral("cr"), ReportDateLine(versionText, now));
        project.Execute(ui);
    } catch (const SoramiError &error) {
        ui.HideStatus();
        ui.ShowError(error.message());
    } catch (const std::exception &error) {
        ui.HideStatus();
        ui.ShowError(QString::fromLocal8Bit(error.what()));
    }
    project.Close();
}

} // namespace sorami
