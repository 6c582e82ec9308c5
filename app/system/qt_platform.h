#pragma once

#include "app/system/platform.h"

#include <memory>

namespace sorami {

class WidgetReportUi;

// The platform of the running program: Qt dialogs and message boxes, the
// desktop's URL handler, the system clipboard.
class QtPlatform final : public Platform
{
public:
    QtPlatform();
    ~QtPlatform() override;
    QtPlatform(const QtPlatform &) = delete;
    QtPlatform &operator=(const QtPlatform &) = delete;

    std::optional<QString> OpenFileDialog(QWidget *parent, const TFileDialogState &state) override;
    std::optional<QString> SaveFileDialog(QWidget *parent, const TFileDialogState &state) override;
    bool ConfirmReplace(QWidget *parent, const QString &path) override;
    TSaveAnswer AskToSave(QWidget *parent, const QString &question) override;
    bool AskToClose(QWidget *parent, const QString &text) override;
    void InformationBox(QWidget *parent, const QString &text) override;
    void ErrorBox(QWidget *parent, const QString &text) override;
    void AboutBox(QWidget *parent) override;
    bool OpenHelpPage(const QString &path) override;
    THtmlViewer HtmlViewer() override;
    void ClearClipboard() override;
    TSystemVersion SystemVersion() override;
    void Quit() override;
    ReportUi &reportUi() override;

private:
    std::unique_ptr<WidgetReportUi> m_reportUi;
};

} // namespace sorami
