#include "print/report_engine.h"

#include "print/report_text.h"
#include "report/report_pdf_text.h"
#include "report/report_render.h"
#include "platform/file_io.h"
#include "platform/sorami_error.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace sorami {
namespace {

QPageSize PageSizeOf(const QSizeF &pageSizeMm)
{
    return QPageSize(pageSizeMm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

// The layout's paper from the first bin; the orientation stays the printer's.
void PreparePrinter(QPrinter &printer, const QSizeF &pageSizeMm)
{
    printer.setDocName(kPrintJobTitle.toString());
    printer.setFullPage(true);
    printer.setPageSize(PageSizeOf(pageSizeMm));
    printer.setPaperSource(QPrinter::Upper);
}

void ApplyPrintOptions(QPrinter &printer, const ReportSetup &setup)
{
    printer.setCopyCount(qMax(1, setup.copies));
    printer.setCollateCopies(setup.collate);
    printer.setDuplex(setup.duplex);
}

InstalledPrintersHook &PrintersHook()
{
    static InstalledPrintersHook hook;
    return hook;
}

bool PrintsToFile(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// The message for a print that failed: the printer or file by name; without
// one, that there is no printer to print to.
QString PrintFailedMessage(const QPrinter &printer)
{
    const QString name = PrintsToFile(printer) ? printer.outputFileName() : printer.printerName();
    if (!name.isEmpty())
        return QStringLiteral("プリンタ \"%1\" に印刷できません。").arg(name);
    if (InstalledPrinterNames().isEmpty())
        return QStringLiteral("プリンタがインストールされていません。");
    return QStringLiteral("プリンタが選択されていません。");
}

// A printer sent to a PDF file leaves it with Qt's text maps; they are
// mended in place so the file reads back as drawn. Throws SoramiError.
void MendPrintedPdf(const QPrinter &printer, const QList<ReportPage> &pages)
{
    if (!PrintsToFile(printer))
        return;
    const QString path = printer.outputFileName();
    const QByteArray written = ReadFileBytes(path);
    const QByteArray mended = MendPdfText(written, PdfTextFixes(pages));
    if (mended != written)
        WriteFileAtomically(path, mended);
}

// The pages filled in one by one, the status window saying which.
bool MakePages(ReportUi &ui, const ReportLayout &layout, const ReportParameters &parameters, QList<ReportPage> &pages)
{
    for (qsizetype i = 0; i < layout.pages.size(); ++i) {
        if (!ui.ShowStatus(StatusText(kGeneratingStatus, static_cast<int>(i) + 1))) {
            ui.HideStatus();
            return false;
        }
        pages << FillPage(layout.pages.at(i), parameters);
    }
    return true;
}

ReportRunEnd WriteFileReporting(ReportUi &ui, const QString &path, ReportFileFormat format,
                                const QList<ReportPage> &pages, const QSizeF &pageSizeMm)
{
    try {
        WriteReportFile(path, format, pages, pageSizeMm);
    } catch (const SoramiError &error) {
        ui.HideStatus();
        ui.ShowError(error.message());
        return ReportRunEnd::Failed;
    }
    ui.HideStatus();
    return ReportRunEnd::Done;
}

class PreviewRun final : public ReportPreviewHost
{
public:
    PreviewRun(ReportUi &ui, QPrinter &printer, const QList<ReportPage> &pages, const QSizeF &pageSizeMm,
               const ReportSetup &setup)
        : m_ui(ui), m_printer(printer), m_pages(pages), m_pageSizeMm(pageSizeMm), m_format(setup.fileFormat),
          m_path(setup.filePath)
    {
    }

    int PageCount() const override { return static_cast<int>(m_pages.size()); }
    QSizeF PageSizeMm() const override { return m_pageSizeMm; }

    QImage PageImage(int index, double dotsPerInch) const override
    {
        if (index < 0 || index >= m_pages.size())
            return {};
        return ReportPageImage(m_pages.at(index), m_pageSizeMm, dotsPerInch);
    }

    void Print() override
    {
        if (m_ui.RunPrintDialog(m_printer))
            PrintPages(m_ui, m_printer, m_pages, m_pageSizeMm);
    }

    void Save() override
    {
        ReportFileFormat format = m_format;
        QString path = m_path;
        if (!m_ui.ChooseOutputFile(format, path) || path.isEmpty())
            return;
        m_format = format;
        m_path = WithFormatExtension(path, format);
        WriteFileReporting(m_ui, m_path, m_format, m_pages, m_pageSizeMm);
    }

private:
    ReportUi &m_ui;
    QPrinter &m_printer;
    const QList<ReportPage> &m_pages;
    QSizeF m_pageSizeMm;
    ReportFileFormat m_format;
    QString m_path;
};

} // namespace

QStringList InstalledPrinterNames()
{
    if (PrintersHook())
        return PrintersHook()();
    return QPrinterInfo::availablePrinterNames();
}

void SetInstalledPrintersHook(InstalledPrintersHook hook)
{
    PrintersHook() = std::move(hook);
}

bool HasPrinterToUse(const QPrinter &printer)
{
    return PrintsToFile(printer) || !InstalledPrinterNames().isEmpty();
}

QString WithFormatExtension(const QString &path, ReportFileFormat format)
{
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    // "*.txt" -> ".txt"
    return path + FileFormatExtension(format).mid(1);
}

void WriteReportFile(const QString &path, ReportFileFormat format, const QList<ReportPage> &pages,
                     const QSizeF &pageSizeMm)
{
    const QByteArray bytes =
        format == ReportFileFormat::Pdf ? ReportPdf(pages, pageSizeMm) : ReportTextFile(pages, pageSizeMm);
    WriteFileAtomically(path, bytes);
}

ReportRunEnd PrintPages(ReportUi &ui, QPrinter &printer, const QList<ReportPage> &pages, const QSizeF &pageSizeMm)
{
    PreparePrinter(printer, pageSizeMm);
    // Copies that the driver cannot make itself are printed here, in the
    // order its collation setting asks for.
    const int requestedCopies = printer.copyCount();
    const int copies = printer.supportsMultipleCopies() ? 1 : qMax(1, requestedCopies);
    if (copies > 1)
        printer.setCopyCount(1);
    QList<int> order;
    if (printer.collateCopies()) {
        for (int copy = 0; copy < copies; ++copy) {
            for (int page = 0; page < pages.size(); ++page)
                order << page;
        }
    } else {
        for (int page = 0; page < pages.size(); ++page) {
            for (int copy = 0; copy < copies; ++copy)
                order << page;
        }
    }

    ReportRunEnd end = ReportRunEnd::Done;
    QPainter painter;
    if (!painter.begin(&printer)) {
        end = ReportRunEnd::Failed;
    } else {
        for (qsizetype n = 0; n < order.size(); ++n) {
            if (!ui.ShowStatus(StatusText(kPrintingStatus, order.at(n) + 1))) {
                printer.abort();
                end = ReportRunEnd::Cancelled;
                break;
            }
            if (n > 0 && !printer.newPage()) {
                end = ReportRunEnd::Failed;
                break;
            }
            DrawReportPage(painter, pages.at(order.at(n)));
        }
        painter.end();
        if (end == ReportRunEnd::Done && printer.printerState() == QPrinter::Error)
            end = ReportRunEnd::Failed;
    }
    if (copies > 1)
        printer.setCopyCount(requestedCopies);

    if (end == ReportRunEnd::Done) {
        try {
            MendPrintedPdf(printer, pages);
        } catch (const SoramiError &error) {
            ui.HideStatus();
            ui.ShowError(error.message());
            return ReportRunEnd::Failed;
        }
    }
    ui.HideStatus();
    if (end == ReportRunEnd::Failed)
        ui.ShowError(PrintFailedMessage(printer));
    return end;
}

ReportRunEnd RunReport(ReportUi &ui, const ReportLayout &layout, const ReportParameters &parameters)
{
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer, layout.pageSizeMm);
    ReportSetup setup;
    if (!ui.RunSetupDialog(setup, printer))
        return ReportRunEnd::Cancelled;

    ReportFileFormat format = setup.fileFormat;
    QString path = setup.filePath;
    if (setup.destination == ReportDestination::File) {
        if (path.isEmpty() && (!ui.ChooseOutputFile(format, path) || path.isEmpty()))
            return ReportRunEnd::Cancelled;
        path = WithFormatExtension(path, format);
    }

    QList<ReportPage> pages;
    if (!MakePages(ui, layout, parameters, pages))
        return ReportRunEnd::Cancelled;

    switch (setup.destination) {
    case ReportDestination::Preview: {
        ui.HideStatus();
        ApplyPrintOptions(printer, setup);
        PreviewRun preview(ui, printer, pages, layout.pageSizeMm, setup);
        ui.RunPreview(preview, setup.previewZoomPercent);
        return ReportRunEnd::Done;
    }
    case ReportDestination::Printer:
        ApplyPrintOptions(printer, setup);
        return PrintPages(ui, printer, pages, layout.pageSizeMm);
    case ReportDestination::File:
        return WriteFileReporting(ui, path, format, pages, layout.pageSizeMm);
    }
    ui.HideStatus();
    return ReportRunEnd::Failed;
}

} // namespace sorami
