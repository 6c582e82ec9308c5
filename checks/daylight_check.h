#pragma once

#include "project/room_project.h"

#include <QString>

#include <array>

namespace sorami {

class Prompter;
class TCalcLog;

// One daylighting row as the last calculation read and computed it.
struct TDaylightRow
{
    // Read from the row's controls at every calculation, all ten rows.
    QString symbol;
    int fittingIndex = -1;
    double horizontalDistance = 0; // d
    double verticalDistance = 0;   // h
    int specIndex = 0;             // selection of the spec box, -1 none
    int roadFacing = 0;            // 1 when 道 他 is ticked
    double quantity = 0;
    double height = 0;
    double width = 0;
    // Set only for the rows that took part.
    double openingArea = 0;
    double rawCoefficient = 0;
    double specFactor = 0;
    QString specName;
    double coefficient = 0;
    double area = 0;

    bool operator==(const TDaylightRow &) const = default;
};

// The daylighting tab's last calculation; all zero before the first.
struct TDaylightCalc
{
    double floorArea = 0;
    double zoneFactor = 0; // a
    double zoneOffset = 0; // b
    double ratio = 0;
    double requiredArea = 0;
    std::array<TDaylightRow, kTabRows> rows;
    int usedRows = 0;
    double totalArea = 0;

    bool operator==(const TDaylightCalc &) const = default;
};

// ＮＧ: the required area is greater than the sum.
bool IsNg(const TDaylightCalc &calc);

// The zoning of RadioGroup1's index 0..2; null for any other index.
struct TZoning
{
    double factor;            // a
    double offset;            // b
    double distanceThreshold; // m
};
const TZoning *ZoningAt(int index);

// A computed row's coefficient after each step, in the order the check
// takes them: the zoning formula's value, times the spec factor, after the
// distance and road limits, after the upper limit 3. The row's
// coefficient is Round2 of the last.
struct TCoefficientSteps
{
    double value = 0;
    double factored = 0;
    double limited = 0;
    double capped = 0;
};
TCoefficientSteps CoefficientSteps(const TDaylightRow &row, int zoningIndex);

// 計　算: reads the floor area, zoning, ratio, rows and the picked fittings'
// sizes, prompts through `prompter`, fills empty quantities with "1",
// empties the spec boxes of the rows that take no part and writes the
// verdict, result and sum panels. On an error (a malformed number, a
// negative distance in a row that takes part) it throws before any panel
// changes and `calc` stays as it was; "1" fills already made stay.
void CalculateDaylight(TRoomProject &doc, TDaylightCalc &calc, Prompter &prompter);

// The rows' coefficients and areas and the sum, from the numbers `calc`
// holds as 計　算 read them, computed as 計　算 computes them: what would
// pass changes a row's quantity or distance and computes again without
// reading a text. `doc` gives the zoning and the spec boxes; throws where
// 計　算 would.
void SumDaylightRows(const TRoomProject &doc, TDaylightCalc &calc);

// 決　定: appends the worded record of `calc` under the current verdict panel.
void CommitDaylight(const TDaylightCalc &calc, const TRoomProject &doc, TCalcLog &log);

// クリア: empties the daylighting rows and panels; nothing else.
void ClearDaylight(TRoomProject &doc);

// 換気排煙: copies each daylighting row's pick and quantity text to the same
// row of the ventilation and smoke-exhaust tabs (doc.fittings.pickList are
// the boxes' items).
void HandOverToVentSmoke(TRoomProject &doc);

} // namespace sorami
