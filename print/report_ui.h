#pragma once

#include <QImage>
#include <QPrinter>
#include <QSizeF>
#include <QString>
#include <QStringView>

namespace sorami {

// The engine's own window titles and texts.
inline constexpr QStringView kSetupDialogTitle = u"出力オプション";
inline constexpr QStringView kStatusWindowTitle = u"レポート";
inline constexpr QStringView kPreviewWindowTitle = u"レポートプレビュー";
inline constexpr QStringView kGeneratingStatus = u"Generating page %p";
inline constexpr QStringView kPrintingStatus = u"Printing page %p";

// A status form with its "%p" replaced by the page number (from 1).
QString StatusText(QStringView form, int pageNumber);

enum class ReportDestination { Preview, Printer, File };

enum class ReportFileFormat { Pdf, PlainText };

// Every file format, in the order the dialogs offer them.
inline constexpr ReportFileFormat kReportFileFormats[] = {ReportFileFormat::Pdf, ReportFileFormat::PlainText};

// "PDF" or "Plain Text (TXT)".
QString FileFormatName(ReportFileFormat format);
// "*.pdf" or "*.txt".
QString FileFormatExtension(ReportFileFormat format);
// A file dialog filter: the name, a blank and the extension in parentheses.
QString FileFormatFilter(ReportFileFormat format);

// What the output options dialog lets the user choose.
struct ReportSetup
{
    ReportDestination destination = ReportDestination::Preview;
    int copies = 1;
    bool collate = false;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    int previewZoomPercent = 100;
    ReportFileFormat fileFormat = ReportFileFormat::Pdf;
    QString filePath; // empty: the engine asks for it after the dialog
};

// What an open preview can ask of the engine.
class ReportPreviewHost
{
public:
    virtual ~ReportPreviewHost() = default;

    virtual int PageCount() const = 0;
    virtual QSizeF PageSizeMm() const = 0;
    // Page `index` (from 0) drawn on white at `dotsPerInch`.
    virtual QImage PageImage(int index, double dotsPerInch) const = 0;
    // The preview's print and save commands; cancelling or failing reports
    // through the ReportUi and leaves the preview open.
    virtual void Print() = 0;
    virtual void Save() = 0;
};

// The report engine's dialogs, status window and preview, provided by the
// window's platform; tests script them. Every call is made on the UI thread
// and returns when the user is done with it.
class ReportUi
{
public:
    virtual ~ReportUi() = default;

    // The output options dialog; `printer` is the printer the run will use,
    // for its printer setup. False when the user cancels.
    virtual bool RunSetupDialog(ReportSetup &setup, QPrinter &printer) = 0;
    // Where to write a file; the user may change `format` as well.
    // False when the user cancels.
    virtual bool ChooseOutputFile(ReportFileFormat &format, QString &path) = 0;
    // The print dialog of the preview's print command. False when cancelled.
    virtual bool RunPrintDialog(QPrinter &printer) = 0;
    // Shows the status window (opening it when needed) with `text`.
    // False once the user has asked to cancel the run.
    virtual bool ShowStatus(const QString &text) = 0;
    virtual void HideStatus() = 0;
    // The modal preview; returns when the user closes it.
    virtual void RunPreview(ReportPreviewHost &host, int zoomPercent) = 0;
    // A printer or file error, in the engine's words.
    virtual void ShowError(const QString &message) = 0;
};

} // namespace sorami
