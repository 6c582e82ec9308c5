#include "sheet/sheet_writer.h"

#include "report/report_render.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace sorami {
namespace {

constexpr double kHeadTop = 10;
constexpr double kHeadRule = 19.3;
constexpr double kBodyTop = 23;
constexpr double kBodyBottom = 280; // no line reaches below
constexpr double kFootRule = 282;
constexpr double kFootTop = 283.5;
constexpr double kHeadRightWidth = 62;
constexpr double kFootNoteDown = 4.2; // the foot note's line below the footer's
constexpr double kLinePerPoint = 4.3 / 9; // mm of line height per point of type
constexpr double kCellPadding = 0.75;
constexpr double kKeptWhole = 60; // mm: a paragraph up to this height stays on one page
constexpr int kMeasureDpi = 720;
// Qt measures a text in 26.6 fixed point, which overflows a little past
// 33 million device units (about 370,000 full-width characters at 9
// points): a longer text is measured and laid out in runs of this many
// characters, far within it.
constexpr qsizetype kRunLength = 4096;

// The face at one size on a device of kMeasureDpi, with the widths of the
// texts measured so far: a sheet of many rooms prints the same headings,
// words and numbers thousands of times.
struct TMeasure
{
    QFont font;
    QFontMetricsF metrics;
    QHash<QString, double> widths; // device units
};

const QPaintDevice &MeasureDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(kMeasureDpi / 0.0254));
        image.setDotsPerMeterY(qRound(kMeasureDpi / 0.0254));
        return image;
    }();
    return device;
}

TMeasure &MeasureAt(double points)
{
    // The sheet is drawn on one thread at a time (the module's caller's).
    static QHash<double, std::shared_ptr<TMeasure>> sizes;
    std::shared_ptr<TMeasure> &measure = sizes[points];
    if (!measure) {
        QFont font(ReportFont(points), &MeasureDevice());
        measure = std::make_shared<TMeasure>(TMeasure{font, QFontMetricsF(font, &MeasureDevice()), {}});
    }
    return *measure;
}

double ToDevice(double mm)
{
    return mm / 25.4 * kMeasureDpi;
}

// Where a run of at most kRunLength characters from `start` ends, never
// between the halves of a surrogate pair.
qsizetype RunEnd(const QString &text, qsizetype start, qsizetype length = kRunLength)
{
    const qsizetype end = std::min(text.size(), start + length);
    return end < text.size() && end > start + 1 && text.at(end - 1).isHighSurrogate() ? end - 1 : end;
}

double DeviceWidth(const QString &text, double points)
{
    TMeasure &measure = MeasureAt(points);
    if (text.size() > kRunLength) {
        // Long texts are rarely seen twice; keeping them would only hold memory.
        double width = 0;
        for (qsizetype start = 0; start < text.size();) {
            const qsizetype end = RunEnd(text, start);
            width += measure.metrics.horizontalAdvance(text.mid(start, end - start));
            start = end;
        }
        return width;
    }
    const auto found = measure.widths.constFind(text);
    if (found != measure.widths.constEnd())
        return found.value();
    const double width = measure.metrics.horizontalAdvance(text);
    if (text.size() <= 200)
        measure.widths.insert(text, width);
    return width;
}

QString WithoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    text.truncate(end);
    return text;
}

struct TLineSpan
{
    qsizetype start = 0;
    qsizetype length = 0;
};

// The lines Qt breaks `text` into at `widthMm`.
QVector<TLineSpan> LineSpans(const QString &text, double points, double widthMm)
{
    QVector<TLineSpan> spans;
    QTextLayout layout(text, MeasureAt(points).font, &MeasureDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(ToDevice(widthMm));
        spans.append({line.textStart(), line.textLength()});
    }
    layout.endLayout();
    return spans;
}

// The lines of `text` in `widthMm`, at most `maxLines` of them (0: all);
// `*rest` is where the text left off.
QStringList LayOut(const QString &text, double points, double widthMm, int maxLines, qsizetype *rest)
{
    QStringList lines;
    *rest = text.size();
    if (text.size() <= kRunLength && DeviceWidth(text, points) <= ToDevice(widthMm)) {
        lines << text;
        return lines;
    }
    // A long text a run at a time: Qt's measure would overflow, and a word
    // longer than a line (a long name without blanks) would be looked
    // through to its end for every line. Only the last line of a run can
    // depend on what follows the run, so the next run starts with it.
    qsizetype start = 0;
    qsizetype length = kRunLength;
    for (;;) {
        const qsizetype end = RunEnd(text, start, length);
        const bool last = end == text.size();
        const QVector<TLineSpan> spans = LineSpans(text.mid(start, end - start), points, widthMm);
        if (!last && spans.size() < 2) {
            length *= 2; // the run fits on one line: a longer one
            continue;
        }
        const qsizetype kept = last ? spans.size() : spans.size() - 1;
        for (qsizetype k = 0; k < kept; ++k) {
            if (maxLines > 0 && lines.size() == maxLines) {
                *rest = start + spans.at(k).start;
                return lines;
            }
            lines << WithoutTrailingBlanks(text.mid(start + spans.at(k).start, spans.at(k).length));
        }
        if (last)
            return lines;
        start += spans.at(kept).start;
    }
}

} // namespace

namespace sheet_text {

double Width(const QString &text, double points)
{
    return DeviceWidth(text, points) / kMeasureDpi * 25.4;
}

QStringList Wrap(const QString &text, double points, double widthMm)
{
    qsizetype rest = 0;
    return LayOut(text, points, widthMm, 0, &rest);
}

QStringList WrapPath(const QString &path, double points, double widthMm)
{
    QStringList lines;
    QString line;
    qsizetype start = 0;
    while (start < path.size()) {
        const qsizetype slash = path.indexOf(u'/', start);
        const qsizetype end = slash < 0 ? path.size() : slash + 1;
        const QString part = path.mid(start, end - start);
        start = end;
        if (line.isEmpty() || Width(line + part, points) <= widthMm) {
            line += part;
            continue;
        }
        lines << Wrap(line, points, widthMm);
        line = part;
    }
    if (!line.isEmpty())
        lines << Wrap(line, points, widthMm);
    return lines;
}

QStringList WrapAtMost(const QString &text, double points, double widthMm, int maxLines, const QString &cutMark,
                       bool *cut)
{
    if (cut)
        *cut = false;
    // Only the beginning of a long text can show: no more of it is laid
    // out than the lines can hold (a character is at least a fifth of an em).
    const double em = points * 25.4 / 72;
    const QString head = text.left(static_cast<qsizetype>(widthMm / (em / 5) + 1) * maxLines + 1);
    qsizetype rest = 0;
    QStringList lines = LayOut(head, points, widthMm, maxLines, &rest);
    if (rest >= text.size())
        return lines;
    if (cut)
        *cut = true;
    // The last line gives way to the mark.
    qsizetype lastStart = 0;
    QStringList kept;
    if (maxLines > 1)
        kept = LayOut(head, points, widthMm, maxLines - 1, &lastStart);
    qsizetype lastRest = 0;
    const QStringList last =
        LayOut(head.mid(lastStart), points, std::max(widthMm - Width(cutMark, points), 1.0), 1, &lastRest);
    kept << last.value(0) + cutMark;
    return kept;
}

} // namespace sheet_text

TSheetColumn SheetColumn(const QString &heading, const QString &unit, double width, ReportAlign align,
                         const QString &group)
{
    TSheetColumn column;
    column.heading = heading;
    column.unit = unit;
    column.width = width;
    column.align = align;
    column.group = group;
    return column;
}

QList<TSheetColumn> OpeningColumns(bool smoke, const QString &areaHeading)
{
    QList<TSheetColumn> columns;
    columns << SheetColumn(QString(), QString(), 5) << SheetColumn(QStringLiteral("記号"), QString(), smoke ? 40.0 : 50.0)
            << SheetColumn(QStringLiteral("タテ×ヨコ"), QStringLiteral("(m)"), 24, ReportAlign::Right);
    if (smoke)
        columns << SheetColumn(QStringLiteral("有効高さ"), QStringLiteral("(m)"), 16, ReportAlign::Right)
                << SheetColumn(QStringLiteral("算入高さ"), QStringLiteral("(m)"), 16, ReportAlign::Right);
    columns << SheetColumn(QStringLiteral("開口率"), QString(), 14, ReportAlign::Right)
            << SheetColumn(QStringLiteral("数量"), QString(), 12, ReportAlign::Right)
            << SheetColumn(areaHeading, QStringLiteral("(㎡)"), 18, ReportAlign::Right);
    return columns;
}

TSheetWriter::TSheetWriter(const QString &basisName, const QString &dateText, const QString &footer)
    : m_basisName(basisName), m_dateText(dateText), m_footer(footer)
{
}

void TSheetWriter::SetHead(const QStringList &buildingLines)
{
    m_head = buildingLines;
}

void TSheetWriter::SetContinuation(const QStringList &lines)
{
    m_continuation = lines;
}

void TSheetWriter::NewPage()
{
    StartPage(false);
}

double TSheetWriter::LineHeight(double points) const
{
    return points * kLinePerPoint;
}

bool TSheetWriter::AtPageTop() const
{
    return !m_pages.isEmpty() && m_y <= kBodyTop + 0.01;
}

void TSheetWriter::Need(double heightMm)
{
    if (m_pages.isEmpty() || m_y + heightMm > kBodyBottom + 0.01)
        StartPage(true);
}

void TSheetWriter::Space(double heightMm)
{
    if (!AtPageTop())
        m_y += heightMm;
}

TSheetItemRef TSheetWriter::Text(double left, double width, const QString &text, double points, ReportAlign align,
                                 double top)
{
    // Placed here, not by the painter: the width is measured once.
    double x = left;
    if (align != ReportAlign::Left && !text.isEmpty()) {
        const double spare = width - sheet_text::Width(text, points);
        x += align == ReportAlign::Right ? spare : spare / 2;
    }
    ReportPage &page = m_pages.last();
    page.items << TextItem(x, top < 0 ? m_y : top, left + width - x, text, ReportAlign::Left, points);
    return {m_pages.size() - 1, page.items.size() - 1};
}

void TSheetWriter::StartPage(bool continued)
{
    m_pages.append(ReportPage{QStringLiteral("Sheet%1").arg(m_pages.size() + 1), {}});
    const double right = kSheetRight - kHeadRightWidth;
    const double line = LineHeight(kSheetBodyPoints);
    for (qsizetype i = 0; i < m_head.size(); ++i)
        Text(kSheetLeft, kSheetHeadWidth, m_head.at(i), kSheetBodyPoints, ReportAlign::Left,
             kHeadTop + i * line);
    Text(right, kHeadRightWidth, QStringLiteral("計算基準 ") + m_basisName, kSheetBodyPoints, ReportAlign::Right,
         kHeadTop);
    Text(right, kHeadRightWidth, QStringLiteral("作成日時 ") + m_dateText, kSheetBodyPoints, ReportAlign::Right,
         kHeadTop + line);
    m_pages.last().items << HorizontalLineItem(kSheetLeft, kHeadRule, kSheetRight - kSheetLeft, 0.6);
    m_pages.last().items << HorizontalLineItem(kSheetLeft, kFootRule, kSheetRight - kSheetLeft, 0.3);
    Text(kSheetLeft, 80, m_footer, 7, ReportAlign::Left, kFootTop + 0.4);
    if (!m_footNote.isEmpty())
        Text(kSheetLeft, kSheetRight - kSheetLeft, m_footNote, 7, ReportAlign::Left, kFootTop + kFootNoteDown);
    m_y = kBodyTop;
    if (!continued)
        return;
    for (const QString &heading : m_continuation)
        Paragraph(heading, kSheetBodyPoints);
    if (!m_continuation.isEmpty())
        m_y += 1;
    if (m_table)
        TableHeading(*m_table);
}

void TSheetWriter::Paragraph(const QString &text, double points, double indentMm, double hangMm)
{
    const double width = kSheetRight - kSheetLeft - indentMm;
    const QStringList lines = sheet_text::Wrap(text, points, width - hangMm);
    // A paragraph a page can hold is never split: no page holds only its last line.
    const double whole = LineHeight(points) * static_cast<double>(lines.size());
    if (whole <= kKeptWhole)
        Need(whole);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Need(LineHeight(points));
        const double at = kSheetLeft + indentMm + (i > 0 ? hangMm : 0);
        Text(at, kSheetRight - at, lines.at(i), points);
        m_y += LineHeight(points);
    }
}

void TSheetWriter::Labelled(const QString &label, const QString &value, double labelWidthMm, double points,
                            bool path)
{
    const double at = kSheetLeft + labelWidthMm;
    const QStringList lines = path ? sheet_text::WrapPath(value, points, kSheetRight - at)
                                   : sheet_text::Wrap(value, points, kSheetRight - at);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Need(LineHeight(points));
        if (i == 0)
            Text(kSheetLeft, labelWidthMm, label, points);
        Text(at, kSheetRight - at, lines.at(i), points);
        m_y += LineHeight(points);
    }
}

void TSheetWriter::Row(const QList<std::pair<double, QString>> &texts, const QList<double> &points)
{
    double height = 0;
    for (const double p : points)
        height = std::max(height, LineHeight(p));
    Need(height);
    // One baseline for texts of different sizes.
    const double largest = *std::max_element(points.begin(), points.end());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const double p = points.value(i, kSheetBodyPoints);
        const double top = m_y + (largest - p) * 25.4 / 72 * 0.88;
        Text(kSheetLeft + texts.at(i).first, kSheetRight - kSheetLeft - texts.at(i).first, texts.at(i).second, p,
             ReportAlign::Left, top);
    }
    m_y += height;
}

void TSheetWriter::Frame(double left, double height, double lineWidth)
{
    ReportItem frame;
    frame.kind = ReportItemKind::Rectangle;
    frame.left = left;
    frame.top = m_y;
    frame.width = kSheetRight - left;
    frame.height = height;
    frame.lineWidth = lineWidth;
    m_pages.last().items << frame;
}

void TSheetWriter::Boxed(const QString &text, double points, double indentMm)
{
    constexpr double pad = 1.5;
    const double left = kSheetLeft + indentMm;
    const QStringList lines = sheet_text::Wrap(text, points, kSheetRight - left - 2 * pad);
    const double height = static_cast<double>(lines.size()) * LineHeight(points) + 2 * pad;
    Need(height);
    Frame(left, height, 0.8);
    m_y += pad;
    for (const QString &line : lines) {
        Text(left + pad, kSheetRight - left - 2 * pad, line, points);
        m_y += LineHeight(points);
    }
    m_y += pad;
}

void TSheetWriter::SetFootNote(const QString &text)
{
    m_footNote = text;
}

void TSheetWriter::LabelledBox(const QString &heading, const QList<std::pair<QString, QString>> &rows,
                               double labelWidthMm, double points)
{
    constexpr double pad = 1.5;
    const double valueWidth = kSheetRight - kSheetLeft - labelWidthMm - 2 * pad;
    QList<QStringList> values;
    double lines = 1;
    for (const auto &row : rows) {
        values << sheet_text::Wrap(row.second, points, valueWidth);
        lines += static_cast<double>(std::max<qsizetype>(1, values.last().size()));
    }
    const double height = lines * LineHeight(points) + 2 * pad;
    Need(height);
    Frame(kSheetLeft, height, 0.5);
    m_y += pad;
    Text(kSheetLeft + pad, kSheetRight - kSheetLeft - 2 * pad, heading, points);
    m_y += LineHeight(points);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        Text(kSheetLeft + pad, labelWidthMm, rows.at(r).first, points);
        if (values.at(r).isEmpty())
            m_y += LineHeight(points);
        for (const QString &line : values.at(r)) {
            Text(kSheetLeft + pad + labelWidthMm, valueWidth, line, points);
            m_y += LineHeight(points);
        }
    }
    m_y += pad;
}

void TSheetWriter::Rule(double lineWidth)
{
    m_pages.last().items << HorizontalLineItem(kSheetLeft, m_y - 0.6, kSheetRight - kSheetLeft, lineWidth);
}

void TSheetWriter::TableHeading(const TSheetTable &table)
{
    const double line = LineHeight(table.points);
    bool twoLines = false;
    for (const TSheetColumn &column : table.columns)
        twoLines = twoLines || !column.unit.isEmpty() || !column.group.isEmpty();
    double x = kSheetLeft;
    for (qsizetype c = 0; c < table.columns.size(); ++c) {
        const TSheetColumn &column = table.columns.at(c);
        const double inner = column.width - 2 * kCellPadding;
        if (!column.group.isEmpty()) {
            if (c == 0 || table.columns.at(c - 1).group != column.group) {
                double span = 0;
                for (qsizetype g = c; g < table.columns.size() && table.columns.at(g).group == column.group; ++g)
                    span += table.columns.at(g).width;
                Text(x + kCellPadding, span - 2 * kCellPadding, column.group, table.points, ReportAlign::Centre);
                m_pages.last().items << HorizontalLineItem(x + kCellPadding, m_y + line - 0.3,
                                                           span - 2 * kCellPadding, 0.3);
            }
            Text(x + kCellPadding, inner, column.heading, table.points, column.align, m_y + line);
        } else {
            Text(x + kCellPadding, inner, column.heading, table.points, column.align);
            if (!column.unit.isEmpty())
                Text(x + kCellPadding, inner, column.unit, table.points, column.align, m_y + line);
        }
        x += column.width;
    }
    m_y += line * (twoLines ? 2 : 1) + 0.6;
    Rule(0.5);
}

QVector<TSheetItemRef> TSheetWriter::Table(const TSheetTable &table, int refColumn)
{
    QVector<TSheetItemRef> refs;
    const double line = LineHeight(table.points);
    Need(line * 3 + 0.6);
    m_table = &table;
    TableHeading(table);
    for (const QStringList &row : table.rows) {
        QList<QStringList> cells;
        qsizetype height = 1;
        for (qsizetype c = 0; c < table.columns.size(); ++c) {
            const double inner = table.columns.at(c).width - 2 * kCellPadding;
            cells << (table.columns.at(c).path ? sheet_text::WrapPath(row.value(c), table.points, inner)
                                               : sheet_text::Wrap(row.value(c), table.points, inner));
            height = std::max(height, cells.last().size());
        }
        // A row stays on one page unless it is longer than a good part of one.
        Need(line * static_cast<double>(std::min<qsizetype>(height, 20)) + 0.3);
        for (qsizetype i = 0; i < height; ++i) {
            Need(line + 0.3);
            double x = kSheetLeft;
            for (qsizetype c = 0; c < table.columns.size(); ++c) {
                const TSheetColumn &column = table.columns.at(c);
                if (i < cells.at(c).size()) {
                    const TSheetItemRef ref = Text(x + kCellPadding, column.width - 2 * kCellPadding,
                                                   cells.at(c).at(i), table.points, column.align);
                    if (c == refColumn && i == 0)
                        refs << ref;
                }
                x += column.width;
            }
            m_y += line;
        }
        m_y += 0.3;
        Rule(0.2);
    }
    m_table = nullptr;
    return refs;
}

QList<ReportPage> TSheetWriter::Finish()
{
    const qsizetype count = m_pages.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QString number = QStringLiteral("%1 / %2").arg(i + 1).arg(count);
        m_pages[i].items << TextItem(kSheetLeft, kFootTop, kSheetRight - kSheetLeft, number, ReportAlign::Centre,
                                     kSheetBodyPoints);
    }
    return m_pages;
}

} // namespace sorami
