#include "print/report_project.h"

namespace sorami {

void ReportProject::Open()
{
    if (!m_layout)
        m_layout = &StoredReportLayout();
}

void ReportProject::Close()
{
    m_layout = nullptr;
    m_parameters.clear();
}

void ReportProject::SetParameter(const QString &name, const QString &value)
{
    m_parameters.insert(name, value);
}

ReportRunEnd ReportProject::Execute(ReportUi &ui) const
{
    if (!m_layout)
        return ReportRunEnd::Failed;
    return RunReport(ui, *m_layout, m_parameters);
}

} // namespace sorami
