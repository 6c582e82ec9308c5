#pragma once

#include "project/room_project.h"

#include <QString>

#include <array>

namespace sorami {

class Prompter;
class TCalcLog;

// One smoke-exhaust row as the last calculation read and computed it.
struct TSmokeRow
{
    int fittingIndex = -1;
    QString symbol;
    double height = 0;          // at most 0.8 once counted for a row that takes part
    double width = 0;
    double openingRatio = 0;
    double effectiveHeight = 0; // 0: none given; at most 0.8 once counted
    double quantity = 0;
    double area = 0;            // 0 for a row that takes no part

    bool operator==(const TSmokeRow &) const = default;
};

// The smoke-exhaust tab's last calculation; all zero before the first.
struct TSmokeCalc
{
    double floorArea = 0;
    double ratio = 0; // 0.02
    double requiredArea = 0;
    std::array<TSmokeRow, kTabRows> rows;
    int usedRows = 0;
    double totalArea = 0;

    bool operator==(const TSmokeCalc &) const = default;
};

// ＮＧ: the required area is greater than the sum.
bool IsNg(const TSmokeCalc &calc);

// The rows' areas and the sum from the numbers `calc` holds as 計　算 read
// them, computed as 計　算 computes them, for what would pass to change a
// row's quantity without reading a text; throws where 計　算 would.
void SumSmokeRows(TSmokeCalc &calc);

// 計　算 of the smoke-exhaust tab: replaces `calc`, counts at most 0.8 m of
// each opening's height, fills empty quantities with "1", writes the result,
// sum and verdict panels. On a conversion error it throws before any panel
// changes and `calc` stays as it was.
void CalculateSmoke(TRoomProject &doc, TSmokeCalc &calc, Prompter &prompter);

// 決　定: appends the worded record of `calc` under the current verdict panel.
void CommitSmoke(const TSmokeCalc &calc, const TRoomProject &doc, TCalcLog &log);

// クリア: empties the smoke-exhaust rows and panels.
void ClearSmoke(TRoomProject &doc);

} // namespace sorami
