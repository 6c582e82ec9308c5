#pragma once

// The law basis (法令の規定どおり): the three checks read from the articles
// themselves, every number an exact rational rounded only where a rule says
// so (provided areas down, required areas up, to 0.01 ㎡). A result is
// computed from one snapshot of the room document and never writes to it.

#include "numeric/exact_decimal.h"
#include "platform/basis.h"
#include "project/room_project.h"

#include <QString>

#include <array>

namespace sorami {

// What every law check has. When `judged` is false only `whyNot` is
// meaningful: every number is 0 and no row counts.
struct TLawCheck
{
    bool judged = false;
    // Why the check cannot be judged, the text inside "判定できません（…）":
    // "床面積が未入力", "③ 垂直距離が未入力", or a conversion error's message.
    QString whyNot;

    TExact floorArea;
    TExact ratio;            // exactly 1/5, 1/7, 1/10, 1/20, 1/50
    QString ratioText;       // "1/7"
    TExact required;         // up(floor area × ratio), for 火気使用室 at least 0.8
    TExact total;            // the counted rows' areas, exact sum of hundredths
    bool ng = false;         // required > total
    // How the sheet writes the required area: "床面積 12.5 × 1/7 = 1.79（切り上げ）"
    // ("（切り上げ）" only where the rounding moved it).
    QString requirementText;
};

// One daylighting row. Only a row with a fitting counts, in any position.
struct TLawDaylightRow
{
    bool counted = false;        // the symbol box has a selected entry
    QString symbol;
    int spec = 0;                // 0 一般, 1 縁側, 2 天窓 (a box without a selection by its text)
    bool roadFacing = false;
    TExact height;               // タテ
    TExact width;                // ヨコ
    TExact quantity;             // 1 for an empty box
    TExact horizontalDistance;   // d
    TExact verticalDistance;     // h
    TExact openingArea;          // タテ × ヨコ, exact
    bool nothingAbove = false;   // h = 0: coefficient 3 without the formula
    TExact dOverH;               // down3(d / h), for showing; 0 when h = 0
    // The coefficient after each step; when nothingAbove all four are 3.
    TExact value;                // down3(a × d / h − b)
    TExact limited;              // after the road and distance limits
    TExact factored;             // × 3 天窓, × 0.7 縁側
    TExact coefficient;          // at most 3
    // The steps as a record writes them, e.g. "(1/4×6-1.4)=0.1→1×0.7=0.7".
    QString coefficientSteps;
    TExact area;                 // down(タテ × ヨコ × coefficient × 数量)
};

struct TLawDaylightResult : TLawCheck
{
    int zoningIndex = -1;        // 0 住居系, 1 工業系, 2 商業系
    TExact zoneFactor;           // a
    TExact zoneOffset;           // b
    int ratioIndex = -1;         // 0 1/5, 1 1/7, 2 1/10, 3 1/20
    std::array<TLawDaylightRow, kTabRows> rows;
};

// One ventilation or smoke-exhaust row. Only a row with a fitting counts,
// in any position.
struct TLawOpeningRow
{
    bool counted = false;
    QString symbol;
    TExact height;               // タテ
    TExact width;                // ヨコ
    TExact openingRatio;         // 開口率, 0 to 1
    TExact quantity;             // 1 for an empty box
    // Smoke exhaust only: the 有効高さ typed (none when empty) and the
    // height that counts, min(有効高さ, タテ, 0.8), or min(タテ, 0.8) when
    // none is typed; then the opening is taken to lie within 80 cm of the
    // ceiling (assumedNearCeiling).
    bool effectiveHeightGiven = false;
    TExact effectiveHeight;
    TExact countedHeight;
    bool assumedNearCeiling = false;
    TExact area;                 // down(height × ヨコ × 開口率 × 数量)
};

struct TLawVentResult : TLawCheck
{
    bool fireRoom = false;       // 火気使用室: ratio 1/10 and at least 0.8 ㎡
    bool fireMinimumApplies = false; // the 0.8 ㎡ is the required area
    std::array<TLawOpeningRow, kTabRows> rows;
};

struct TLawSmokeResult : TLawCheck
{
    std::array<TLawOpeningRow, kTabRows> rows;
};

} // namespace sorami
