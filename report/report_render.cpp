#include "report/report_render.h"

#include "report/font_families.h"
#include "report/report_pdf_text.h"

#include <QBuffer>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

namespace sorami {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72;

QPageSize PageSizeOf(const QSizeF &pageSizeMm)
{
    return QPageSize(pageSizeMm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

} // namespace

QFont ReportFont(double points)
{
    QFont font(QStringList{QStringLiteral("Liberation Sans")} + InstalledTextFamilies());
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    // Unhinted outlines keep text widths the same on screen, paper and PDF.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void DrawReportPage(QPainter &painter, const ReportPage &page)
{
    const QPaintDevice *device = painter.device();
    const double dotsPerMmX = device->logicalDpiX() / kMmPerInch;
    const double dotsPerMmY = device->logicalDpiY() / kMmPerInch;
    const double dotsPerPoint = device->logicalDpiX() / kPointsPerInch;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    // A page has texts of a few sizes: each font and its metrics made once.
    struct TSizedFont
    {
        QFont font;
        QFontMetricsF metrics;
    };
    QHash<double, std::shared_ptr<TSizedFont>> fonts;
    double currentPoints = -1;
    for (const ReportItem &item : page.items) {
        const QPointF start(item.left * dotsPerMmX, item.top * dotsPerMmY);
        switch (item.kind) {
        case ReportItemKind::FixedText:
        case ReportItemKind::Field: {
            if (item.text.isEmpty())
                break;
            std::shared_ptr<TSizedFont> &sized = fonts[item.fontPoints];
            if (!sized) {
                const QFont font = ReportFont(item.fontPoints);
                sized = std::make_shared<TSizedFont>(TSizedFont{font, QFontMetricsF(font, device)});
            }
            if (currentPoints != item.fontPoints) {
                painter.setFont(sized->font);
                currentPoints = item.fontPoints;
            }
            // One baseline for every text of a size, set by the Latin face,
            // whether or not the Japanese face supplies some of its glyphs.
            const QFontMetricsF &metrics = sized->metrics;
            double x = start.x();
            if (item.align != ReportAlign::Left) {
                const double spare = item.width * dotsPerMmX - metrics.horizontalAdvance(item.text);
                x += item.align == ReportAlign::Right ? spare : spare / 2;
            }
            painter.drawText(QPointF(x, start.y() + metrics.ascent()), item.text);
            break;
        }
        case ReportItemKind::Line:
        case ReportItemKind::Rectangle: {
            QPen pen(Qt::black, item.lineWidth * dotsPerPoint, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            const QSizeF extent(item.width * dotsPerMmX, item.height * dotsPerMmY);
            if (item.kind == ReportItemKind::Line)
                painter.drawLine(start, start + QPointF(extent.width(), extent.height()));
            else
                painter.drawRect(QRectF(start, extent));
            break;
        }
        }
    }
    painter.restore();
}

QImage ReportPageImage(const ReportPage &page, const QSizeF &pageSizeMm, double dotsPerInch)
{
    // A device reports whole dots per inch; size the image by the same figure.
    const int dpi = qMax(1, qRound(dotsPerInch));
    const QSize pixels(qRound(pageSizeMm.width() / kMmPerInch * dpi), qRound(pageSizeMm.height() / kMmPerInch * dpi));
    QImage image(pixels, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / kMmPerInch * 1000);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawReportPage(painter, page);
    return image;
}

QByteArray ReportPdf(const QList<ReportPage> &pages, const QSizeF &pageSizeMm)
{
    return ReportPdf(pages, pageSizeMm, kPrintJobTitle.toString());
}

QByteArray ReportPdf(const QList<ReportPage> &pages, const QSizeF &pageSizeMm, const QString &title)
{
    return ReportPdf(pages, pageSizeMm, ReportPdfInfo{title, QString(), QString(), QStringLiteral("Sorami")});
}

QByteArray ReportPdf(const QList<ReportPage> &pages, const QSizeF &pageSizeMm, const ReportPdfInfo &info)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        writer.setPageLayout(QPageLayout(PageSizeOf(pageSizeMm), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        for (qsizetype i = 0; i < pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            DrawReportPage(painter, pages.at(i));
        }
    }
    return AddPdfInfo(MendPdfText(bytes, PdfTextFixes(pages)),
                      {{"Author", info.author}, {"Subject", info.subject}});
}

} // namespace sorami
