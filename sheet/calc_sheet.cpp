#include "sheet/calc_sheet.h"

#include "checks/check_inputs.h"
#include "checks/record_text.h"
#include "fittings/fitting_list.h"
#include "numeric/number_rules.h"
#include "report/report_layout.h"
#include "report/report_render.h"
#include "platform/date_time_form.h"
#include "sorami_version.h"
#include "summary/advice.h"
#include "summary/to_pass.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

#include <algorithm>

namespace sorami {
namespace {

constexpr double kPageWidth = 210;
constexpr double kPageHeight = 297;
constexpr double kLeft = 15;
constexpr double kRight = 195;
constexpr double kTop = 15;
constexpr double kBottom = 275;   // the last line's top; the page number goes below
constexpr double kLine = 4.3;     // mm per line of the body text
constexpr double kBodyPoints = 9;
constexpr double kRule = 0.5;     // points

ReportItem Text(double left, double top, double width, const QString &text, double points = kBodyPoints,
                ReportAlign align = ReportAlign::Left)
{
    return TextItem(left, top, width, text, align, points);
}

// A table column: its heading, width in mm, alignment, and which end of a
// text too long for it gives way.
struct TColumn
{
    QString heading;
    double width;
    ReportAlign align;
    Qt::TextElideMode elide = Qt::ElideRight;
};

constexpr int kMeasureDpi = 720;

// Text widths in the report's face at `points`, in device units of kMeasureDpi.
QFontMetricsF SheetMetrics(double points)
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(kMeasureDpi / 0.0254));
        image.setDotsPerMeterY(qRound(kMeasureDpi / 0.0254));
        return image;
    }();
    return QFontMetricsF(ReportFont(points), &device);
}

double DeviceWidth(double widthMm)
{
    return widthMm / 25.4 * kMeasureDpi;
}

// `text` cut to `widthMm` at `points` with "…" where it was cut, measured
// with the report's face so the cut matches the printed width.
QString FitText(const QString &text, double points, double widthMm, Qt::TextElideMode mode)
{
    return SheetMetrics(points).elidedText(text, mode, DeviceWidth(widthMm));
}

// `text` broken into lines no wider than `widthMm`, after a blank or a
// Japanese comma or full stop where one is near, else between characters.
QStringList WrapText(const QString &text, double points, double widthMm)
{
    const QFontMetricsF metrics = SheetMetrics(points);
    const double width = DeviceWidth(widthMm);
    QStringList lines;
    QString rest = text;
    while (metrics.horizontalAdvance(rest) > width && rest.size() > 1) {
        qsizetype fits = 1;
        while (fits < rest.size() && metrics.horizontalAdvance(rest.left(fits + 1)) <= width)
            ++fits;
        qsizetype cut = fits;
        for (qsizetype i = fits; i > fits / 2; --i) {
            const QChar c = rest.at(i - 1);
            if (c == u' ' || c == u'、' || c == u'。' || c == u'（') {
                cut = c == u'（' ? i - 1 : i;
                break;
            }
        }
        lines.append(rest.left(cut));
        rest = rest.mid(cut);
    }
    lines.append(rest);
    return lines;
}

// Lays items out top to bottom, starting a new page where the next block
// would not fit; `heading` repeats a room's name on its later pages.
class SheetWriter final
{
public:
    QList<ReportPage> pages;

    void NewPage(const QString &heading = QString())
    {
        pages.append(ReportPage{QStringLiteral("Sheet%1").arg(pages.size() + 1), {}});
        m_y = kTop;
        m_continued = heading;
        if (!heading.isEmpty()) {
            Line(heading + QStringLiteral("（続き）"));
            Space(0.5);
        }
    }
    // Keeps the next `lines` lines on one page.
    void Need(double lines)
    {
        if (m_y + lines * kLine > kBottom)
            NewPage(m_continued);
    }
    // A text too wide for the page goes on as many lines as it needs, the
    // later ones indented a little more.
    void Line(const QString &text, double points = kBodyPoints, double indent = 0)
    {
        const QStringList parts = WrapText(text, points, kRight - kLeft - indent);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            Need(1);
            const double at = indent + (i > 0 ? 4 : 0);
            pages.last().items << Text(kLeft + at, m_y, kRight - kLeft - at, parts.at(i), points);
            m_y += kLine * points / kBodyPoints;
        }
    }
    void Space(double lines) { m_y += lines * kLine; }
    void Rule() { pages.last().items << HorizontalLineItem(kLeft, m_y - 0.8, kRight - kLeft, kRule); }
    void SetContinued(const QString &heading) { m_continued = heading; }

    void Table(const QList<TColumn> &columns, const QList<QStringList> &rows)
    {
        auto emitRow = [&](const QStringList &cells) {
            double x = kLeft;
            for (qsizetype c = 0; c < columns.size(); ++c) {
                const double width = columns.at(c).width - 1.5;
                pages.last().items << Text(x, m_y, width,
                                           FitText(cells.value(c), kBodyPoints, width, columns.at(c).elide),
                                           kBodyPoints, columns.at(c).align);
                x += columns.at(c).width;
            }
            m_y += kLine;
        };
        QStringList heading;
        for (const TColumn &c : columns)
            heading.append(c.heading);
        Need(2);
        emitRow(heading);
        Rule();
        for (const QStringList &row : rows) {
            if (m_y + kLine > kBottom) {
                NewPage(m_continued);
                emitRow(heading);
                Rule();
            }
            emitRow(row);
        }
    }

private:
    double m_y = kTop;
    QString m_continued;
};

QString Verdict(bool ng)
{
    return ng ? QStringLiteral("ＮＧ") : QStringLiteral("ＯＫ");
}

QString Number(double x)
{
    return FormatNumber(x);
}

QString SummaryCell(const TRoomResult &room, TCheckKind kind)
{
    if (const TCheckResult *check = FindCheck(room, kind))
        return Verdict(check->ng) + u' ' + Number(check->requiredArea) + u'/' + Number(check->totalArea);
    if (room.status == TRoomStatus::Error)
        return QStringLiteral("エラー");
    return QStringLiteral("-");
}

void SummaryPage(SheetWriter &out, const QVector<TRoomResult> &rooms, const QDateTime &moment)
{
    out.NewPage();
    out.Line(QStringLiteral("採光・換気・排煙 計算書"), 16);
    out.Space(0.6);
    out.Line(QStringLiteral("作成日時 ") + GeneralDateTimeText(moment) + QStringLiteral("　　Sorami ")
             + QLatin1String(kVersionText));
    out.Space(1);
    QList<QStringList> rows;
    for (const TRoomResult &room : rooms) {
        QStringList cells{room.file, room.building, room.room, room.floorAreaText};
        for (const TCheckKind kind : kCheckKinds)
            cells.append(SummaryCell(room, kind));
        rows.append(cells);
    }
    out.SetContinued(QStringLiteral("一覧"));
    out.Table({{QStringLiteral("ファイル"), 42, ReportAlign::Left, Qt::ElideLeft},
               {QStringLiteral("建物名"), 24, ReportAlign::Left},
               {QStringLiteral("部屋名"), 20, ReportAlign::Left},
               {QStringLiteral("床面積(㎡)"), 19, ReportAlign::Right},
               {QStringLiteral("採光 必要/合計"), 25, ReportAlign::Left},
               {QStringLiteral("換気 必要/合計"), 25, ReportAlign::Left},
               {QStringLiteral("排煙 必要/合計"), 25, ReportAlign::Left}},
              rows);
    const TSummaryTotals totals = Totals(rooms);
    out.Space(0.5);
    out.Line(QStringLiteral("計 %1 室　ＯＫ %2　ＮＧ %3　エラー %4")
                 .arg(totals.rooms)
                 .arg(totals.ok)
                 .arg(totals.ng)
                 .arg(totals.error));
}

TFittingTexts FittingOf(const TRoomResult &room, int fittingIndex)
{
    return fittingIndex >= 0 ? PickedFittingTexts(room.document.fittings, fittingIndex) : TFittingTexts();
}

void DaylightSection(SheetWriter &out, const TRoomResult &room, const TDaylightCalc &calc)
{
    QList<QStringList> rows;
    for (int k = 0; k < calc.usedRows; ++k) {
        const TDaylightRow &r = calc.rows[k];
        const TFittingTexts fitting = FittingOf(room, r.fittingIndex);
        rows.append({CircledRowMark(k), r.symbol, fitting.height, fitting.width, fitting.openingRatio,
                     Number(r.horizontalDistance), Number(r.verticalDistance),
                     r.specName.isEmpty() ? SpecItems().at(0) : r.specName,
                     r.roadFacing == 1 ? QStringLiteral("○") : QString(), Number(r.coefficient), Number(r.quantity),
                     Number(r.area)});
    }
    out.Table({{QString(), 6, ReportAlign::Left},
               {QStringLiteral("記号"), 16, ReportAlign::Left},
               {QStringLiteral("タテ(m)"), 14, ReportAlign::Right},
               {QStringLiteral("ヨコ(m)"), 14, ReportAlign::Right},
               {QStringLiteral("開口率"), 13, ReportAlign::Right},
               {QStringLiteral("水平距離d"), 17, ReportAlign::Right},
               {QStringLiteral("垂直距離h"), 17, ReportAlign::Right},
               {QStringLiteral("仕様"), 11, ReportAlign::Left},
               {QStringLiteral("道"), 7, ReportAlign::Left},
               {QStringLiteral("補正係数"), 16, ReportAlign::Right},
               {QStringLiteral("数量"), 11, ReportAlign::Right},
               {QStringLiteral("採光面積(㎡)"), 22, ReportAlign::Right}},
              rows);
}

template <typename Row>
void OpeningSection(SheetWriter &out, const TRoomResult &room, const Row *rows, int usedRows, bool effectiveHeight,
                    const QString &areaHeading)
{
    QList<QStringList> table;
    for (int k = 0; k < usedRows; ++k) {
        const Row &r = rows[k];
        const TFittingTexts fitting = FittingOf(room, r.fittingIndex);
        QStringList cells{CircledRowMark(k), r.symbol, fitting.height, fitting.width, fitting.openingRatio};
        if (effectiveHeight) {
            if constexpr (requires { r.effectiveHeight; })
                cells.append(r.effectiveHeight != 0 ? Number(r.effectiveHeight) : QString());
        }
        cells << Number(r.quantity) << Number(r.area);
        table.append(cells);
    }
    QList<TColumn> columns{{QString(), 6, ReportAlign::Left},
                           {QStringLiteral("記号"), 22, ReportAlign::Left},
                           {QStringLiteral("タテ(m)"), 20, ReportAlign::Right},
                           {QStringLiteral("ヨコ(m)"), 20, ReportAlign::Right},
                           {QStringLiteral("開口率"), 18, ReportAlign::Right}};
    if (effectiveHeight)
        columns.append({QStringLiteral("有効高さ(m)"), 24, ReportAlign::Right});
    columns << TColumn{QStringLiteral("数量"), 16, ReportAlign::Right}
            << TColumn{areaHeading, 28, ReportAlign::Right};
    out.Table(columns, table);
}

QString Requirement(const TCheckResult &check)
{
    if (check.daylight)
        return QStringLiteral("床面積 ") + Number(check.daylight->floorArea) + QStringLiteral(" × 割合 ")
            + Number(check.daylight->ratio);
    const double floor = check.vent ? check.vent->floorArea : check.smoke->floorArea;
    const double ratio = check.vent ? check.vent->ratio : check.smoke->ratio;
    return QStringLiteral("床面積 ") + FractionRequirement(floor, ratio);
}

void CheckSection(SheetWriter &out, const TRoomResult &room, const TCheckResult &check, bool advise)
{
    const QString title = CheckTitle(check.kind);
    // A check's section stays on one page when a page can hold it.
    int usedRows = check.daylight ? check.daylight->usedRows : check.vent ? check.vent->usedRows : check.smoke->usedRows;
    int logLines = 0;
    for (const QString &line : check.logLines)
        logLines += line.isEmpty() ? 0 : 1;
    const double sectionLines = 1.5 + 2 + usedRows + 5.5 + logLines + (check.toPass.isEmpty() ? 0 : 1 + check.toPass.size());
    out.Need(std::min(sectionLines, (kBottom - kTop) / kLine - 2));
    out.Line(QStringLiteral("■ ") + title, 11);
    out.Space(0.2);
    if (check.daylight)
        DaylightSection(out, room, *check.daylight);
    else if (check.vent)
        OpeningSection(out, room, check.vent->rows.data(), check.vent->usedRows, false,
                       QStringLiteral("換気面積(㎡)"));
    else if (check.smoke)
        OpeningSection(out, room, check.smoke->rows.data(), check.smoke->usedRows, true,
                       QStringLiteral("排煙面積(㎡)"));
    out.Space(0.3);
    out.Line(title + QStringLiteral("面積 合計 ∑ = ") + Number(check.totalArea) + QStringLiteral(" ㎡"));
    out.Line(QStringLiteral("必要") + title + QStringLiteral("面積 = ") + Requirement(check) + QStringLiteral(" = ")
             + Number(check.requiredArea) + QStringLiteral(" ㎡"));
    out.Line(QStringLiteral("余裕 = 合計 − 必要") + title + QStringLiteral("面積 = ") + MarginText(check.margin)
             + QStringLiteral(" ㎡"));
    out.Line(QStringLiteral("判定 ") + Verdict(check.ng) + (check.ng ? QStringLiteral("（必要面積 ＞ 合計）")
                                                                    : QStringLiteral("（必要面積 ≦ 合計）")),
             10);
    if (!check.toPass.isEmpty()) {
        out.Line(QStringLiteral("ＯＫにするには（どれか一つ、ほかの行はそのまま）:"));
        for (const TSuggestion &suggestion : check.toPass)
            out.Line(SuggestionText(suggestion), kBodyPoints, 4);
    }
    if (advise) {
        for (const TAdvisory &advisory : room.advisories) {
            if (advisory.kind == check.kind)
                out.Line(QStringLiteral("注意: ") + AdvisoryLine(advisory), kBodyPoints);
        }
    }
    out.Space(0.3);
    out.Line(QStringLiteral("計算確認"));
    for (const QString &line : check.logLines) {
        if (!line.isEmpty())
            out.Line(line, kBodyPoints, 4);
    }
    out.Space(0.5);
}

void RoomPages(SheetWriter &out, const TRoomResult &room, bool advise)
{
    const QString name = room.room.isEmpty() ? room.file : room.room;
    out.NewPage();
    out.SetContinued(name);
    out.Line(QStringLiteral("ファイル ") + room.file, 10);
    out.Line(QStringLiteral("建物名 ") + room.building + QStringLiteral("　　部屋名 ") + room.room
                 + QStringLiteral("　　床面積 ") + room.floorAreaText + QStringLiteral(" ㎡"),
             10);
    out.Space(0.6);
    for (const TCheckResult &check : room.checks)
        CheckSection(out, room, check, advise);
    if (room.status == TRoomStatus::Error)
        out.Line(QStringLiteral("エラー: ") + room.error, 10);
    else if (room.checks.isEmpty())
        out.Line(QStringLiteral("計算選択のある計算はありません"));
}

} // namespace

QList<ReportPage> CalculationSheetPages(const QVector<TRoomResult> &rooms, const QDateTime &moment, bool advise)
{
    SheetWriter out;
    SummaryPage(out, rooms, moment);
    for (const TRoomResult &room : rooms)
        RoomPages(out, room, advise);
    const qsizetype count = out.pages.size();
    for (qsizetype i = 0; i < count; ++i)
        out.pages[i].items << Text(kLeft, 283, kRight - kLeft, QStringLiteral("%1 / %2").arg(i + 1).arg(count),
                                   kBodyPoints, ReportAlign::Centre);
    return out.pages;
}

QByteArray CalculationSheetPdf(const QVector<TRoomResult> &rooms, const QDateTime &moment, bool advise)
{
    return ReportPdf(CalculationSheetPages(rooms, moment, advise), QSizeF(kPageWidth, kPageHeight));
}

} // namespace sorami
