#pragma once

// How the law basis's result of a snapshot stands against the classic
// result of the same snapshot: whether a verdict would be reversed, or the
// law basis cannot judge, and why.

#include "checks/daylight_check.h"
#include "checks/law_result.h"
#include "checks/smoke_check.h"
#include "checks/vent_check.h"

#include <QString>
#include <QVector>

namespace sorami {

// The points where the classic rules depart from the articles, numbered as
// the help page numbers them; the rounding points 3 to 5 share one reason,
// as 9 and 10 and as 12 and 13 do.
enum class TLawPoint {
    FactorAfterLimits = 1, // 縁側・天窓 factor after the distance and road limits
    ExactOneSeventh = 2,   // ratio 1/7, not 0.14
    RequiredRoundedUp = 3, // required area rounded up
    AreasRoundedDown = 4,  // effective areas rounded down
    NoEarlyRounding = 5,   // タテ × ヨコ and the coefficient not rounded to 0.01
    FireRoomMinimum = 6,   // 火気使用室 at least 0.8 ㎡
    ZeroDistanceCounts = 7,  // a row with d = 0 takes part
    NothingAbove = 8,      // h = 0: coefficient 3.0 (or the missing input)
    RowsWithoutFitting = 9,  // daylighting rows without a fitting take no part
    RowsAfterGap = 10,     // rows after a row without a fitting count
    EffectiveHeight = 11,  // 有効高さ "0" counts nothing; at most タテ counts
    MissingInput = 12,     // floor area, zoning, ratio
    WrongInput = 13,       // a negative number, 開口率 outside 0 to 1
};

// The reason text of a point, its article in brackets: "縁側・天窓の倍率は
// 制限の後に乗じる（…）", "端数処理（安全側）" for 3 to 5. Points 12 and 13 have no fixed text (the
// result's whyNot is their reason); they give the empty text.
QString LawReasonText(TLawPoint point);

// The points whose condition holds for the check's inputs and which move
// one of its numbers (the required area or a row's area), in table order.
// Each is judged by the law result against the same law result with that
// one point read the classic way. For a law result that cannot be judged:
// empty (its whyNot is the reason).
QVector<TLawPoint> LawPoints(const TDaylightCalc &classic, const TLawDaylightResult &law);
QVector<TLawPoint> LawPoints(const TVentCalc &classic, const TLawVentResult &law);
QVector<TLawPoint> LawPoints(const TSmokeCalc &classic, const TLawSmokeResult &law);

// The reasons joined with "、" (a shared text once); for a law result that
// cannot be judged its whyNot. Verdicts that differ with no point found
// (a binary sum of the classic basis) give "端数処理（安全側）".
QString LawReasons(const TDaylightCalc &classic, const TLawDaylightResult &law);
QString LawReasons(const TVentCalc &classic, const TLawVentResult &law);
QString LawReasons(const TSmokeCalc &classic, const TLawSmokeResult &law);

struct TLawDifference
{
    bool differs = false;        // verdictReversed or cannotJudge
    bool verdictReversed = false; // both judged, ＯＫ in one and ＮＧ in the other
    bool cannotJudge = false;    // the law basis cannot judge the check
    QString reasons;             // LawReasons, only when differs
    // The window's status line, empty when the bases agree:
    // "※ 法令の規定どおりでは ＮＧ（必要 3 ㎡ ＞ 合計 2.1 ㎡）：<reasons>",
    // "※ 法令の規定どおりでは ＯＫ（必要 1.79 ㎡ ≦ 合計 11.71 ㎡）：<reasons>",
    // "※ 法令の規定どおりでは 判定できません（床面積が未入力）".
    QString notice;
};

// The comparison of the classic result with the law result of the same
// snapshot, for a classic calculation that went through (one that stopped
// on an error has no verdict to compare). Reasons are worked out only when
// the two differ. Computing the law results before the classic ones, on the
// same document, spares the copy of the snapshot.
TLawDifference CompareBases(const TDaylightCalc &classic, const TLawDaylightResult &law);
TLawDifference CompareBases(const TVentCalc &classic, const TLawVentResult &law);
TLawDifference CompareBases(const TSmokeCalc &classic, const TLawSmokeResult &law);

} // namespace sorami
