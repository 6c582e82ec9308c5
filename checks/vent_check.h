#pragma once

#include "project/room_project.h"

#include <QString>

#include <array>

namespace sorami {

class Prompter;
class TCalcLog;

// One ventilation row as the last calculation read and computed it.
struct TVentRow
{
    int fittingIndex = -1;
    QString symbol;
    double height = 0;
    double width = 0;
    double openingRatio = 0;
    double quantity = 0;
    double area = 0; // 0 for a row that takes no part

    bool operator==(const TVentRow &) const = default;
};

// The ventilation tab's last calculation; all zero before the first.
struct TVentCalc
{
    double floorArea = 0;
    double ratio = 0; // 0.05, or 0.1 for a fire-use room
    double requiredArea = 0;
    std::array<TVentRow, kTabRows> rows;
    int usedRows = 0;
    double totalArea = 0;

    bool operator==(const TVentCalc &) const = default;
};

// ＮＧ: the required area is greater than the sum.
bool IsNg(const TVentCalc &calc);

// The rows' areas and the sum from the numbers `calc` holds as 計　算 read
// them, computed as 計　算 computes them, for what would pass to change a
// row's quantity without reading a text; throws where 計　算 would.
void SumVentRows(TVentCalc &calc);

// 計　算 of the ventilation tab: replaces `calc`, fills empty quantities
// with "1", writes the result, sum and verdict panels. On a conversion
// error it throws before any panel changes and `calc` stays as it was.
void CalculateVent(TRoomProject &doc, TVentCalc &calc, Prompter &prompter);

// 決　定: appends the worded record of `calc` under the current verdict panel.
void CommitVent(const TVentCalc &calc, const TRoomProject &doc, TCalcLog &log);

// クリア: empties the ventilation rows and panels; the fire-use tick stays.
void ClearVent(TRoomProject &doc);

} // namespace sorami
