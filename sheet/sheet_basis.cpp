#include "sheet/sheet_basis.h"

#include "checks/check_inputs.h"
#include "checks/daylight_check.h"
#include "checks/law_record.h"
#include "checks/rule_facts.h"
#include "numeric/exact_decimal.h"
#include "numeric/number_rules.h"

#include <QRegularExpression>

namespace sorami {
namespace {

// "×倍率（縁側 0.7、天窓 3）": the factors of the specs other than 一般.
QString SpecFactorsText()
{
    const QStringList specs = SpecItems();
    QStringList factors;
    for (int spec = 1; spec < facts::kSpecCount; ++spec)
        factors << specs.at(spec) + u' ' + facts::kSpecFactors[spec].Text();
    return QStringLiteral("×倍率（") + factors.join(u'、') + u'）';
}

QString Padded(QString text, int places)
{
    qsizetype point = text.indexOf(u'.');
    if (point < 0) {
        text += u'.';
        point = text.size() - 1;
    }
    while (text.size() - point - 1 < places)
        text += u'0';
    return text;
}

// "= 1.75", or "= 1.225 → 1.23（四捨五入）" where Round2 changed the product.
QString RoundedResult(double product, double required)
{
    const QString exact = FormatNumber(product);
    const QString rounded = FormatNumber(required);
    if (exact == rounded)
        return QStringLiteral("= ") + rounded + QStringLiteral(" ㎡");
    return QStringLiteral("= ") + exact + QStringLiteral(" → ") + rounded + QStringLiteral(" ㎡（四捨五入）");
}

QString FloorText(const TRoomResult &room, double floorArea)
{
    return room.floorAreaText.trimmed().isEmpty() ? QStringLiteral("未入力（0 として計算）")
                                                  : FormatNumber(floorArea) + u' ';
}

class TClassicBasis final : public TSheetBasis
{
public:
    QString Name() const override { return BasisName(TBasis::Classic); }

    QStringList CoefficientStepNames() const override
    {
        return {QStringLiteral("値"), QStringLiteral("×倍率"), QStringLiteral("制限"), QStringLiteral("上限")};
    }

    QString CoefficientRule(int zoningIndex) const override
    {
        const QString raised = facts::kRaisedCoefficient.Text();
        const QString rest = QStringLiteral(" → ") + SpecFactorsText() + QStringLiteral("→ 制限（");
        const QString tail = QStringLiteral("道に面するものは ") + raised + QStringLiteral(" 以上）→ 上限 ")
            + facts::kCoefficientCap.Text() + QStringLiteral(" → 小数第3位を四捨五入");
        const TZoning *zoning = ZoningAt(zoningIndex);
        if (!zoning)
            return QStringLiteral("補正係数 = 値（用途地域が未選択のため 0 × D/H − 0）") + rest + tail;
        const QString t = FormatNumber(zoning->distanceThreshold);
        return QStringLiteral("補正係数 = 値 ") + FormatNumber(zoning->factor) + QStringLiteral(" × D/H − ")
            + FormatNumber(zoning->offset)
            + QStringLiteral("（D/H は丸めずに計算し、表の D/H と各段の値は 0.001 未満を切り捨てて表示）") + rest + QStringLiteral("d ≧ ") + t + QStringLiteral(" m は ") + raised
            + QStringLiteral(" 以上、d ＜ ") + t + QStringLiteral(" m は 0 以上、") + tail;
    }

    QString SmokeHeightRule() const override
    {
        return QStringLiteral("算入高さ = 有効高さ（未入力または 0 のときはタテ）、ただし ") + facts::kNearCeiling.Text()
            + QStringLiteral(" m まで（") + facts::NearCeilingText() + u'）';
    }

    QString RoundingNote() const override
    {
        return QStringLiteral("開口面積（タテ×ヨコ）、採光補正係数、各行の有効面積、必要面積をそれぞれ小数第3位で四捨五入"
                              "（法令の規定どおりの計算では有効面積を切り捨て、必要面積を切り上げ）");
    }
};

class TLawBasis final : public TSheetBasis
{
public:
    QString Name() const override { return BasisName(TBasis::Law); }

    QStringList CoefficientStepNames() const override
    {
        return {QStringLiteral("値"), QStringLiteral("制限"), QStringLiteral("×倍率"), QStringLiteral("上限")};
    }

    QString CoefficientRule(int zoningIndex) const override
    {
        const facts::TZoning *zoning = facts::ZoningAt(zoningIndex);
        if (!zoning)
            return {};
        const QString t = zoning->threshold.Text();
        const QString raised = facts::kRaisedCoefficient.Text();
        const QString cap = facts::kCoefficientCap.Text();
        return QStringLiteral("補正係数 = 値 ") + zoning->factor.Text() + QStringLiteral(" × d / h − ")
            + zoning->offset.Text()
            + QStringLiteral("（d / h は丸めずに計算し、0.001 未満を切り捨て）→ 制限（道に面するものは ") + raised
            + QStringLiteral(" 以上、d ≧ ") + t + QStringLiteral(" m は ") + raised + QStringLiteral(" 以上、d ＜ ") + t
            + QStringLiteral(" m は 0 以上）→ ") + SpecFactorsText() + QStringLiteral("→ 上限 ") + cap
            + QStringLiteral("。h = 0（直上に建築物がない）は ") + cap;
    }

    QString SmokeHeightRule() const override
    {
        const QString near = facts::kNearCeiling.Text() + QStringLiteral(" m");
        return QStringLiteral("算入高さ = 有効高さ、タテ、") + near + QStringLiteral(" のうち最も小さい値（")
            + facts::NearCeilingText() + QStringLiteral("の部分）。有効高さが未入力の行はタテと ") + near
            + QStringLiteral(" の小さい方");
    }

    QString RoundingNote() const override
    {
        return QStringLiteral("各行の有効面積は 0.01 ㎡ 未満を切り捨て、必要面積は 0.01 ㎡ 未満を切り上げ（安全側）。"
                              "法令の数値より各行 0.01 ㎡ 未満、必要面積 0.01 ㎡ 未満だけ厳しくなります");
    }
};

} // namespace

const TSheetBasis &SheetBasis(TSheetBasisKind kind)
{
    static const TClassicBasis classic;
    static const TLawBasis law;
    switch (kind) {
    case TSheetBasisKind::Classic:
        break;
    case TSheetBasisKind::Law:
        return law;
    }
    return classic;
}

QString ThreeDecimalsDown(double x)
{
    return Padded(TExact::Parse(FormatNumber(x)).Down(3).Text(), 3);
}

QString TwoDecimals(double x)
{
    return Padded(TExact::Parse(FormatNumber(x)).Down(2).Text(), 2);
}

QString DistanceRatioText(double d, double h)
{
    return Padded((TExact::Parse(FormatNumber(d)) / TExact::Parse(FormatNumber(h))).Down(3).Text(), 3);
}

QStringList ClassicCoefficientStepTexts(const TDaylightRow &row, int zoningIndex)
{
    const TCoefficientSteps steps = CoefficientSteps(row, zoningIndex);
    return {ThreeDecimalsDown(steps.value), ThreeDecimalsDown(steps.factored), ThreeDecimalsDown(steps.limited),
            ThreeDecimalsDown(steps.capped)};
}

QString ClassicDaylightFormula(const TRoomResult &room, const TDaylightCalc &calc)
{
    const facts::TDaylightRatio *choice = facts::DaylightRatioAt(room.document.ratioIndex);
    QString ratio;
    // A ratio the classic rounding changes (1/7 to 0.14) is shown as computed.
    if (choice && choice->ratio.ClassicRounded() != choice->ratio.Fact().Classic())
        ratio = FormatNumber(calc.ratio) + QStringLiteral("（") + choice->ratio.Text() + QStringLiteral(" を ")
            + FormatNumber(calc.ratio) + QStringLiteral(" として計算）");
    else if (choice && calc.ratio > 0)
        ratio = QStringLiteral("1/") + FormatNumber(DivStored(1, calc.ratio)) + u' ';
    else
        ratio = FormatNumber(calc.ratio) + QStringLiteral("（割合が未選択）");
    return QStringLiteral("床面積 ") + FloorText(room, calc.floorArea) + QStringLiteral("× ") + ratio
        + RoundedResult(MulStored(calc.floorArea, calc.ratio), calc.requiredArea);
}

QString ClassicRequiredAreaFormula(const TRoomResult &room, const TCheckResult &check)
{
    const TCheckKindRow &row = KindRow(check.kind);
    const double floor = row.floorArea(check.record.get());
    const double ratio = row.ratio(check.record.get());
    return QStringLiteral("床面積 ") + FloorText(room, floor) + QStringLiteral("× 1/")
        + FormatNumber(DivStored(1, ratio)) + u' ' + RoundedResult(MulStored(floor, ratio), check.requiredArea);
}

namespace {

QString SizeText(const TExact &height, const TExact &width)
{
    return height.Text() + u'×' + width.Text();
}

// The marks of the counted rows `holds` picks: "①、④".
template <typename Row, typename Holds>
QString RowMarks(const std::array<Row, kTabRows> &rows, Holds holds)
{
    QStringList marks;
    for (int k = 0; k < kTabRows; ++k) {
        if (rows[k].counted && holds(rows[k]))
            marks << CircledRowMark(k);
    }
    return marks.join(u'、');
}

template <typename Row>
void NoRowsNote(const std::array<Row, kTabRows> &rows, TSectionFigures &figures)
{
    for (const Row &row : rows) {
        if (row.counted)
            return;
    }
    figures.notes << QStringLiteral("算入する開口部はありません（建具を選んだ行がありません）");
}

} // namespace

TSectionFigures LawCommonFigures(const TLawCheck &law)
{
    TSectionFigures figures;
    figures.judged = law.judged;
    if (!law.judged) {
        figures.cannotJudge = CannotJudgeLine(law);
        return figures;
    }
    figures.total = law.total.Text();
    figures.required = law.required.Text();
    // A figure rounded to hundredths shows both places: "1.90（切り上げ）".
    static const QRegularExpression rounded(QStringLiteral("(\\d+(?:\\.\\d+)?)（切り上げ）"));
    QString formula = law.requirementText;
    for (qsizetype at = 0;;) {
        const QRegularExpressionMatch match = rounded.match(formula, at);
        if (!match.hasMatch())
            break;
        const QString padded = Padded(match.captured(1), 2);
        formula.replace(match.capturedStart(1), match.capturedLength(1), padded);
        at = match.capturedStart(1) + padded.size();
    }
    figures.formula = formula;
    figures.ng = law.ng;
    figures.margin = law.total - law.required;
    return figures;
}

namespace {

TSectionFigures OpeningFigures(const TLawCheck &law, const std::array<TLawOpeningRow, kTabRows> &rows, bool smoke,
                               const QString &areaHeading)
{
    TSectionFigures figures = LawCommonFigures(law);
    if (!law.judged)
        return figures;
    TSheetTable &table = figures.table;
    table.columns = OpeningColumns(smoke, areaHeading);
    for (int k = 0; k < kTabRows; ++k) {
        const TLawOpeningRow &row = rows[k];
        if (!row.counted)
            continue;
        QStringList cells{CircledRowMark(k), row.symbol, SizeText(row.height, row.width)};
        if (smoke)
            cells << (row.effectiveHeightGiven ? row.effectiveHeight.Text() : QStringLiteral("-"))
                  << row.countedHeight.Text();
        cells << row.openingRatio.Text() << row.quantity.Text() << row.area.Text();
        table.rows << cells;
    }
    NoRowsNote(rows, figures);
    if (smoke) {
        const QString assumed = RowMarks(rows, [](const TLawOpeningRow &row) { return row.assumedNearCeiling; });
        if (!assumed.isEmpty())
            figures.notes << assumed
                    + QStringLiteral(" は有効高さが未入力のため、開口部が") + facts::NearCeilingText()
                    + QStringLiteral("にあるとみなしています");
    }
    return figures;
}

} // namespace

TSectionFigures LawSectionFigures(const TLawDaylightResult &law)
{
    TSectionFigures figures = LawCommonFigures(law);
    if (!law.judged)
        return figures;
    TSheetTable &table = figures.table;
    const QString group = QStringLiteral("採光補正係数");
    table.columns << SheetColumn(QString(), QString(), 5) << SheetColumn(QStringLiteral("記号"), QString(), 24)
                  << SheetColumn(QStringLiteral("タテ×ヨコ"), QStringLiteral("(m)"), 18, ReportAlign::Right)
                  << SheetColumn(QStringLiteral("開口面積"), QStringLiteral("(㎡)"), 16, ReportAlign::Right)
                  << SheetColumn(QStringLiteral("d"), QStringLiteral("(m)"), 10, ReportAlign::Right)
                  << SheetColumn(QStringLiteral("h"), QStringLiteral("(m)"), 10, ReportAlign::Right)
                  << SheetColumn(QStringLiteral("D/H"), QString(), 10, ReportAlign::Right);
    for (const QString &step : SheetBasis(TSheetBasisKind::Law).CoefficientStepNames())
        table.columns << SheetColumn(step, QString(), 12, ReportAlign::Right, group);
    table.columns << SheetColumn(QStringLiteral("仕様"), QString(), 9)
                  << SheetColumn(QStringLiteral("道"), QString(), 6, ReportAlign::Centre)
                  << SheetColumn(QStringLiteral("数量"), QString(), 9, ReportAlign::Right)
                  << SheetColumn(QStringLiteral("採光面積"), QStringLiteral("(㎡)"), 15, ReportAlign::Right);
    const QStringList specs = SpecItems();
    const QString none = QStringLiteral("-");
    for (int k = 0; k < kTabRows; ++k) {
        const TLawDaylightRow &row = law.rows[k];
        if (!row.counted)
            continue;
        QStringList cells{CircledRowMark(k),
                          row.symbol,
                          SizeText(row.height, row.width),
                          row.openingArea.Text(),
                          row.horizontalDistance.Text(),
                          row.verticalDistance.Text()};
        // With nothing above, the coefficient is 3 without the formula's steps.
        if (row.nothingAbove)
            cells << none << none << none << none;
        else
            cells << PaddedText(row.dOverH, 3) << PaddedText(row.value, 3) << PaddedText(row.limited, 3)
                  << PaddedText(row.factored, 3);
        cells << PaddedText(row.coefficient, 3) << specs.value(row.spec)
              << (row.roadFacing ? QStringLiteral("○") : QString()) << row.quantity.Text() << row.area.Text();
        table.rows << cells;
    }
    NoRowsNote(law.rows, figures);
    const QString above = RowMarks(law.rows, [](const TLawDaylightRow &row) { return row.nothingAbove; });
    if (!above.isEmpty())
        figures.notes << above + QStringLiteral(" は h = 0（直上に建築物がない開口部）のため補正係数 ")
                + facts::kCoefficientCap.Text() + u'（' + articles::Cited(articles::kCoefficientZones) + u'）';
    return figures;
}

TSectionFigures LawSectionFigures(const TLawVentResult &law)
{
    return OpeningFigures(law, law.rows, false, QStringLiteral("換気面積"));
}

TSectionFigures LawSectionFigures(const TLawSmokeResult &law)
{
    return OpeningFigures(law, law.rows, true, QStringLiteral("排煙面積"));
}

QString PaddedText(const TExact &x, int places)
{
    return Padded(x.Text(), places);
}

} // namespace sorami
