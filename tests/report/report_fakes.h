#pragma once

#include "print/report_ui.h"

#include <QList>
#include <QPrinter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

// A scripted stand-in for the engine's dialogs. Every call is written to
// `events` in the order it arrives, so a test sees the whole run.
class FakeReportUi final : public sorami::ReportUi
{
public:
    // The script.
    bool acceptSetup = true;
    sorami::ReportSetup chosenSetup;
    std::function<void(QPrinter &)> onPrinterSetup; // e.g. send the printer to a PDF file
    bool acceptFile = true;
    sorami::ReportFileFormat chosenFormat = sorami::ReportFileFormat::Pdf;
    QString chosenPath;
    bool acceptPrintDialog = true;
    int cancelAtStatus = -1; // the status call (from 0) at which the user cancels
    std::function<void(sorami::ReportPreviewHost &)> inPreview;

    // What happened.
    QStringList events;
    sorami::ReportSetup offeredSetup; // what the setup dialog was opened with
    QString printerDocName;
    int previewPages = 0;

    bool RunSetupDialog(sorami::ReportSetup &setup, QPrinter &printer) override;
    bool ChooseOutputFile(sorami::ReportFileFormat &format, QString &path) override;
    bool RunPrintDialog(QPrinter &printer) override;
    bool ShowStatus(const QString &text) override;
    void HideStatus() override;
    void RunPreview(sorami::ReportPreviewHost &host, int zoomPercent) override;
    void ShowError(const QString &message) override;

private:
    int m_statusCalls = 0;
};

// "Generating page 1" .. "Generating page 4" as the fake records them.
QStringList StatusEvents(const QString &form, int pages);

// A word of a PDF page as pdftotext places it, in points from the top-left.
struct PdfWord
{
    QString text;
    QRectF box;
};

// The number of pages pdfinfo reports, with its page-size line in `pageSize`.
int PdfPageCount(const QString &path, QString *pageSize = nullptr, QString *title = nullptr);
// The text of page `page` (from 1), laid out as pdftotext -layout does.
QString PdfPageText(const QString &path, int page);
// The words of page `page` (from 1) with their boxes.
QList<PdfWord> PdfPageWords(const QString &path, int page);
