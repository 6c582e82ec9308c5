/*
 * Plays the user's part in a report run and reads back the PDF that comes out. Each dialog
 * override logs an event, notes what it was offered where a test may ask, and then answers from
 * the script fields set beforehand. The page readers at the end share one helper that runs pdfinfo
 * or pdftotext and returns its output, which they parse with regular expressions or as XML. A
 * failed tool run reaches them as an empty string, so it shows as zero pages, empty text or no
 * words.
 */
#include "report_fakes.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

using namespace sorami;

bool FakeReportUi::RunSetupDialog(ReportSetup &setup, QPrinter &printer)
{
    events << QStringLiteral("setup");
    offeredSetup = setup;
    printerDocName = printer.docName();
    // Runs even when the script goes on to reject the dialog, so a test can redirect the printer
    // in either case.
    if (onPrinterSetup)
        onPrinterSetup(printer);
    if (!acceptSetup)
        return false;
    // Reached only on acceptance; after a cancel the caller's setup is as it was.
    setup = chosenSetup;
    return true;
}

bool FakeReportUi::ChooseOutputFile(ReportFileFormat &format, QString &path)
{
    // Logs the format the caller offered, before chosenFormat replaces it below.
    events << QStringLiteral("file dialog: ") + FileFormatName(format);
    if (!acceptFile)
        return false;
    format = chosenFormat;
    path = chosenPath;
    return true;
}

bool FakeReportUi::RunPrintDialog(QPrinter &printer)
{
    events << QStringLiteral("print dialog");
    printerDocName = printer.docName();
    return acceptPrintDialog;
}

bool FakeReportUi::ShowStatus(const QString &text)
{
    events << QStringLiteral("status: ") + text;
    // The old count is compared, then raised. With cancelAtStatus = 2 the first two calls return
    // true and the third false; later calls return true again. The default -1 never matches a
    // count that starts at 0. HideStatus does not reset the count, so it runs on through the
    // fake's whole life.
    return m_statusCalls++ != cancelAtStatus;
}

void FakeReportUi::HideStatus()
{
    events << QStringLiteral("status closed");
}

void FakeReportUi::RunPreview(ReportPreviewHost &host, int zoomPercent)
{
    events << QStringLiteral("preview at %1 %").arg(zoomPercent);
    previewPages = host.PageCount();
    // Events the callback causes land between the opening and closing preview entries.
    if (inPreview)
        inPreview(host);
    events << QStringLiteral("preview closed");
}

void FakeReportUi::ShowError(const QString &message)
{
    events << QStringLiteral("error: ") + message;
}

QStringList StatusEvents(const QString &form, int pages)
{
    QStringList events;
    for (int page = 1; page <= pages; ++page)
        events << QStringLiteral("status: ") + StatusText(form, page);
    return events;
}

namespace {

QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to 30 seconds. waitForFinished also returns false when the program could not be
    // started, so a missing tool gives an empty result too.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

int PdfPageCount(const QString &path, QString *pageSize, QString *title)
{
    const QString info = Run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpression size(QStringLiteral("^Page size:\\s+(.*)$"), QRegularExpression::MultilineOption);
    const QRegularExpression name(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption);
    if (pageSize)
        *pageSize = size.match(info).captured(1).trimmed();
    if (title)
        *title = name.match(info).captured(1).trimmed();
    // Without a match captured(1) is a null string and toInt gives 0.
    return pages.match(info).captured(1).toInt();
}

QString PdfPageText(const QString &path, int page)
{
    const QString number = QString::number(page);
    // Passing the same number to -f and -l limits the output to one page, and the final "-" sends
    // it to standard output, where Run reads it.
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                              QStringLiteral("-f"), number, QStringLiteral("-l"), number, path,
                                              QStringLiteral("-")});
}

QList<PdfWord> PdfPageWords(const QString &path, int page)
{
    const QString number = QString::number(page);
    const QString html = Run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                              QStringLiteral("-f"), number, QStringLiteral("-l"), number, path, QStringLiteral("-")});
    QList<PdfWord> words;
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"word")
            continue;
        const auto attributes = xml.attributes();
        const double xMin = attributes.value(QStringLiteral("xMin")).toDouble();
        const double yMin = attributes.value(QStringLiteral("yMin")).toDouble();
        const double xMax = attributes.value(QStringLiteral("xMax")).toDouble();
        const double yMax = attributes.value(QStringLiteral("yMax")).toDouble();
        // The attributes are taken first because readElementText moves the reader on to the end of
        // the word element.
        words << PdfWord{xml.readElementText(), QRectF(QPointF(xMin, yMin), QPointF(xMax, yMax))};
    }
    return words;
}
