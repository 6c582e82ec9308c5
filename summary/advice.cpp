#include "summary/advice.h"

#include "checks/check_inputs.h"
#include "numeric/number_rules.h"
#include "summary/to_pass.h"

namespace sorami {
namespace {

constexpr int kRatioOneSeventh = 1; // 1/7 (住宅の居室等)
constexpr int kRatioOneTenth = 2;   // 1/10
constexpr double kFireRoomMinimum = 0.8; // ㎡

void DaylightNotes(const TRoomProject &doc, const TCheckResult &check, QVector<TAdvisory> &out)
{
    const TDaylightCalc &calc = *check.daylight;
    if (check.ng && doc.ratioIndex == kRatioOneSeventh) {
        TRoomProject relaxed = doc;
        relaxed.ratioIndex = kRatioOneTenth;
        if (!FailsAgain(relaxed, TCheckKind::Daylight))
            out.append({TCheckKind::Daylight, QStringLiteral("昭和55年建設省告示第1800号（令和5年改正）"),
                        QStringLiteral("割合 1/10 なら ＯＫ です。床面で 50 lx 以上の照明設備を設けた住宅の居室は"
                                       "割合を 1/10 とできます。確認してください")});
    }
    for (int k = 0; k < calc.usedRows; ++k) {
        const TDaylightRow &row = calc.rows[k];
        if (row.specFactor == 1)
            continue;
        const double later = FactorLastCoefficient(row, doc.zoningIndex);
        if (later == row.coefficient)
            continue;
        out.append({TCheckKind::Daylight, QStringLiteral("建築基準法施行令第20条"),
                    CircledRowMark(k) + row.symbol + u' ' + row.specName + QStringLiteral(": 補正係数は ")
                        + FormatNumber(row.coefficient) + QStringLiteral("（倍率を先に掛けた値、この計算）、")
                        + FormatNumber(later) + QStringLiteral("（制限のあとに掛けた値）です。確認してください")});
    }
}

} // namespace

QVector<TAdvisory> AdvisoriesFor(const TRoomProject &doc, const QVector<TCheckResult> &checks)
{
    QVector<TAdvisory> out;
    for (const TCheckResult &check : checks) {
        if (check.daylight) {
            DaylightNotes(doc, check, out);
        } else if (check.vent) {
            if (doc.fireRoom && !check.ng && check.totalArea < kFireRoomMinimum)
                out.append({TCheckKind::Ventilation, QStringLiteral("建築基準法第28条第3項、施行令第20条の3"),
                            QStringLiteral("火気使用室の換気面積∑ ") + FormatNumber(check.totalArea)
                                + QStringLiteral("㎡ は 0.8㎡ 未満です。確認してください")});
        } else if (check.smoke && check.ng) {
            out.append({TCheckKind::Smoke, QStringLiteral("建築基準法施行令第116条の2第1項第二号、第126条の2"),
                        QStringLiteral("排煙上有効な開口部が床面積の 1/50 未満のため、排煙上の無窓居室にあたります。"
                                       "排煙設備の要否は施行令第126条の2 によります。確認してください")});
        }
    }
    return out;
}

QString AdvisoryLine(const TAdvisory &advisory)
{
    return advisory.text + QStringLiteral("（") + advisory.article + QStringLiteral("）");
}

} // namespace sorami
