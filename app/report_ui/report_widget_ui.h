#pragma once

#include "print/report_ui.h"

#include <QPointer>

class QDialog;
class QLabel;
class QWidget;

namespace sorami {

// The report engine's dialogs as real widgets: the output options dialog,
// the status window, the modal preview, the print and file dialogs and the
// error box, all owned by `parent` when one is given.
class WidgetReportUi final : public ReportUi
{
public:
    explicit WidgetReportUi(QWidget *parent = nullptr);
    ~WidgetReportUi() override;
    WidgetReportUi(const WidgetReportUi &) = delete;
    WidgetReportUi &operator=(const WidgetReportUi &) = delete;

    bool RunSetupDialog(ReportSetup &setup, QPrinter &printer) override;
    bool ChooseOutputFile(ReportFileFormat &format, QString &path) override;
    bool RunPrintDialog(QPrinter &printer) override;
    bool ShowStatus(const QString &text) override;
    void HideStatus() override;
    void RunPreview(ReportPreviewHost &host, int zoomPercent) override;
    void ShowError(const QString &message) override;

private:
    QPointer<QWidget> m_parent;
    QPointer<QDialog> m_status;
    QPointer<QLabel> m_statusText;
    bool m_cancelRequested = false;
};

} // namespace sorami
