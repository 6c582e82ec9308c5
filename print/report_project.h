#pragma once

#include "print/report_engine.h"
#include "report/report_layout.h"

#include <QString>

namespace sorami {

class ReportUi;

// The stored report project as the report command uses it: opened, given
// its parameters, executed, closed.
class ReportProject final
{
public:
    // Loads the stored layout; opening an open project does nothing.
    void Open();
    // Releases the layout and every parameter value.
    void Close();
    bool IsOpen() const { return m_layout != nullptr; }

    void SetParameter(const QString &name, const QString &value);
    const ReportParameters &Parameters() const { return m_parameters; }

    // Runs the project's report through `ui`; a closed project runs nothing.
    ReportRunEnd Execute(ReportUi &ui) const;

private:
    const ReportLayout *m_layout = nullptr;
    ReportParameters m_parameters;
};

} // namespace sorami
