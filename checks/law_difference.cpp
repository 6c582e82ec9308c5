#include "checks/law_difference.h"

#include "checks/law_daylight.h"
#include "checks/law_inputs.h"
#include "checks/law_record.h"
#include "checks/rule_facts.h"
#include "numeric/number_rules.h"

#include <algorithm>

namespace sorami {
namespace {

// Collects points once each; LawPoints sorts them into table order.
class TPoints
{
public:
    void Add(TLawPoint point)
    {
        if (!m_points.contains(point))
            m_points.append(point);
    }
    QVector<TLawPoint> Sorted()
    {
        std::sort(m_points.begin(), m_points.end());
        return m_points;
    }

private:
    QVector<TLawPoint> m_points;
};

// Points 3: the required area rounded half up instead of up.
void RoundingOfRequired(const TLawCheck &law, const TExact &product, const TExact &minimum, TPoints &points)
{
    if (Max(HalfUp2(product), minimum) != law.required)
        points.Add(TLawPoint::RequiredRoundedUp);
}

void AddEnder(const TLawDaylightRow &row, TPoints &points)
{
    if (!row.counted)
        points.Add(TLawPoint::RowsWithoutFitting);
    else if (row.horizontalDistance.Sign() == 0)
        points.Add(TLawPoint::ZeroDistanceCounts);
    else if (row.verticalDistance.Sign() == 0)
        points.Add(TLawPoint::NothingAbove);
}

// The classic list ends at `usedRows`; a row the law basis counts from
// there on moves the total when its area is not 0, for the reason the list
// ended and for its own, when it would have ended the list itself.
template <typename Rows, typename Ender>
void RowsBeyondTheList(const Rows &rows, int usedRows, TPoints &points, Ender ender)
{
    for (int k = usedRows; k < kTabRows; ++k) {
        if (!rows[k].counted || rows[k].area.Sign() == 0)
            continue;
        ender(k, points);
    }
}

template <typename Law>
QString JoinedReasons(const QVector<TLawPoint> &points, const Law &law, bool verdictsDiffer)
{
    if (!law.judged)
        return law.whyNot;
    QStringList texts;
    for (TLawPoint point : points) {
        const QString text = LawReasonText(point);
        if (!text.isEmpty() && !texts.contains(text))
            texts.append(text);
    }
    // The classic basis compares binary sums: a verdict can turn on that alone.
    if (texts.isEmpty() && verdictsDiffer)
        texts.append(LawReasonText(TLawPoint::AreasRoundedDown));
    return texts.join(u'、');
}

template <typename Classic, typename Law>
TLawDifference Compare(const Classic &classic, const Law &law)
{
    TLawDifference difference;
    difference.cannotJudge = !law.judged;
    difference.verdictReversed = law.judged && law.ng != IsNg(classic);
    difference.differs = difference.cannotJudge || difference.verdictReversed;
    if (!difference.differs)
        return difference;
    difference.reasons = JoinedReasons(LawPoints(classic, law), law, difference.verdictReversed);
    QString notice = QStringLiteral("※ 法令の規定どおりでは ");
    if (difference.cannotJudge) {
        notice += CannotJudgeLine(law);
    } else {
        notice += LawVerdictWord(law) + QStringLiteral("（必要 ") + law.required.Text()
            + (law.ng ? QStringLiteral(" ㎡ ＞ 合計 ") : QStringLiteral(" ㎡ ≦ 合計 ")) + law.total.Text()
            + QStringLiteral(" ㎡）");
        if (!difference.reasons.isEmpty())
            notice += u'：' + difference.reasons;
    }
    difference.notice = notice;
    return difference;
}

} // namespace

QString LawReasonText(TLawPoint point)
{
    const auto because = [](const QString &what, const articles::TArticle &article) -> QString {
        return what + u'（' + articles::Cited(article) + u'）';
    };
    switch (point) {
    case TLawPoint::FactorAfterLimits:
        return because(QStringLiteral("縁側・天窓の倍率は制限の後に乗じる"), articles::kCoefficientZones);
    case TLawPoint::ExactOneSeventh:
        return because(QStringLiteral("割合 ") + facts::kDaylightRatios[facts::kDwellingRatioIndex].ratio.Text()
                           + QStringLiteral(" を端数なしで計算"),
                       articles::kDaylightRatio);
    case TLawPoint::RequiredRoundedUp:
    case TLawPoint::AreasRoundedDown:
    case TLawPoint::NoEarlyRounding:
        return QStringLiteral("端数処理（安全側）");
    case TLawPoint::FireRoomMinimum:
        return because(QStringLiteral("火気使用室は ") + facts::kFireRoomMinimumArea.Text() + QStringLiteral(" ㎡ 以上"),
                       articles::kFireRoomExemption);
    case TLawPoint::ZeroDistanceCounts:
        return because(QStringLiteral("水平距離 0 の行も算入"), articles::kCoefficientZones);
    case TLawPoint::NothingAbove:
        return because(QStringLiteral("直上に建築物がない開口部は係数 3.0"), articles::kCoefficientZones);
    case TLawPoint::RowsWithoutFitting:
    case TLawPoint::RowsAfterGap:
        return QStringLiteral("建具を選んだ行をすべて算入");
    case TLawPoint::EffectiveHeight:
        return because(QStringLiteral("有効高さは") + facts::NearCeilingText() + QStringLiteral("の部分"),
                       articles::kWindowlessSmoke);
    case TLawPoint::MissingInput:
    case TLawPoint::WrongInput:
        break;
    }
    return {};
}

QVector<TLawPoint> LawPoints(const TDaylightCalc &classic, const TLawDaylightResult &law)
{
    static const TExact cap = facts::kCoefficientCap.Exact();
    TPoints points;
    if (!law.judged)
        return {};
    const int bothCount = std::min(classic.usedRows, kTabRows);
    for (int k = 0; k < bothCount; ++k) {
        const TLawDaylightRow &row = law.rows[k];
        if (!row.counted)
            continue;
        const TExact opening = row.openingArea;
        if (!row.nothingAbove && row.spec != 0) {
            const TExact factorFirst = Min(
                LawDaylightLimit(row.value * LawSpecFactor(row.spec), row.horizontalDistance, law.zoningIndex,
                                 row.roadFacing),
                cap);
            if (Down2(opening * factorFirst * row.quantity) != row.area)
                points.Add(TLawPoint::FactorAfterLimits);
        }
        // The classic rounding of タテ × ヨコ and of the coefficient (on the
        // value before its own rounding) and of the area, together, since
        // one can undo another; where they move the area, the points that
        // move it alone (4 when neither does).
        TExact coefficient = cap;
        if (!row.nothingAbove) {
            const TExact limited = LawDaylightLimit(LawUnroundedValue(row, law), row.horizontalDistance,
                                                    law.zoningIndex, row.roadFacing);
            coefficient = HalfUp2(Min(limited * LawSpecFactor(row.spec), cap));
        }
        const TExact early = HalfUp2(opening) * coefficient * row.quantity;
        if (HalfUp2(early) != row.area) {
            const bool early5 = Down2(early) != row.area;
            if (!early5 || HalfUp2(opening * row.coefficient * row.quantity) != row.area)
                points.Add(TLawPoint::AreasRoundedDown);
            if (early5)
                points.Add(TLawPoint::NoEarlyRounding);
        }
    }
    const TExact product = law.floorArea * law.ratio;
    // The classic basis rounds its ratio (1/7 to 0.14); only that moves the
    // required area.
    const TExact classicRatio =
        TExact::Parse(FormatNumber(facts::kDaylightRatios[law.ratioIndex].ratio.ClassicRounded()));
    if (Up2(law.floorArea * classicRatio) != law.required)
        points.Add(TLawPoint::ExactOneSeventh);
    RoundingOfRequired(law, product, TExact(), points);
    if (classic.usedRows < kTabRows) {
        const TLawDaylightRow &listEnd = law.rows[classic.usedRows];
        RowsBeyondTheList(law.rows, classic.usedRows, points, [&](int k, TPoints &out) {
            AddEnder(listEnd, out);
            if (k > classic.usedRows)
                AddEnder(law.rows[k], out);
        });
    }
    return points.Sorted();
}

namespace {

// What ventilation and smoke exhaust share: the rounding of the required
// area and of the rows both bases count, and the rows after the gap.
template <typename Classic, typename Law, typename HeightOf, typename RowPoints>
QVector<TLawPoint> OpeningPoints(const Classic &classic, const Law &law, const TExact &minimum, HeightOf heightOf,
                                 RowPoints rowPoints)
{
    TPoints points;
    if (!law.judged)
        return {};
    for (int k = 0; k < std::min(classic.usedRows, kTabRows); ++k) {
        const TLawOpeningRow &row = law.rows[k];
        if (!row.counted)
            continue;
        const TExact product = heightOf(row) * row.width * row.openingRatio * row.quantity;
        if (HalfUp2(product) != row.area)
            points.Add(TLawPoint::AreasRoundedDown);
        rowPoints(row, points);
    }
    RoundingOfRequired(law, law.floorArea * law.ratio, minimum, points);
    RowsBeyondTheList(law.rows, classic.usedRows, points,
                      [](int, TPoints &out) { out.Add(TLawPoint::RowsAfterGap); });
    return points.Sorted();
}

} // namespace

QVector<TLawPoint> LawPoints(const TVentCalc &classic, const TLawVentResult &law)
{
    const TExact minimum = law.fireRoom ? facts::kFireRoomMinimumArea.Exact() : TExact();
    QVector<TLawPoint> points = OpeningPoints(
        classic, law, minimum, [](const TLawOpeningRow &row) -> const TExact & { return row.height; },
        [](const TLawOpeningRow &, TPoints &) {});
    if (law.judged && law.fireMinimumApplies) {
        points.append(TLawPoint::FireRoomMinimum);
        std::sort(points.begin(), points.end());
    }
    return points;
}

QVector<TLawPoint> LawPoints(const TSmokeCalc &classic, const TLawSmokeResult &law)
{
    static const TExact nearCeiling = facts::kNearCeiling.Exact();
    const auto counted = [](const TLawOpeningRow &row) -> const TExact & { return row.countedHeight; };
    return OpeningPoints(classic, law, TExact(), counted, [](const TLawOpeningRow &row, TPoints &points) {
        // The classic reading: a 有効高さ of 0 is none, and it may exceed タテ.
        const bool given = row.effectiveHeightGiven && row.effectiveHeight.Sign() != 0;
        const TExact height = Min(given ? row.effectiveHeight : row.height, nearCeiling);
        if (Down2(height * row.width * row.openingRatio * row.quantity) != row.area)
            points.Add(TLawPoint::EffectiveHeight);
    });
}

QString LawReasons(const TDaylightCalc &classic, const TLawDaylightResult &law)
{
    return JoinedReasons(LawPoints(classic, law), law, law.judged && law.ng != IsNg(classic));
}

QString LawReasons(const TVentCalc &classic, const TLawVentResult &law)
{
    return JoinedReasons(LawPoints(classic, law), law, law.judged && law.ng != IsNg(classic));
}

QString LawReasons(const TSmokeCalc &classic, const TLawSmokeResult &law)
{
    return JoinedReasons(LawPoints(classic, law), law, law.judged && law.ng != IsNg(classic));
}

TLawDifference CompareBases(const TDaylightCalc &classic, const TLawDaylightResult &law)
{
    return Compare(classic, law);
}

TLawDifference CompareBases(const TVentCalc &classic, const TLawVentResult &law)
{
    return Compare(classic, law);
}

TLawDifference CompareBases(const TSmokeCalc &classic, const TLawSmokeResult &law)
{
    return Compare(classic, law);
}

} // namespace sorami
