#pragma once

#include "fittings/fitting_list.h"

#include <QString>

#include <array>

namespace sorami {

inline constexpr int kTabRows = 10;

struct TDaylightInputRow
{
    int fittingIndex = -1; // selected pick position, -1 none
    QString symbol;        // text shown in the symbol box
    QString horizontalDistanceText;
    QString verticalDistanceText;
    int specIndex = 0;     // 0 一般, 1 縁側, 2 天窓, -1 none
    QString specText;      // text shown in the spec box
    bool roadFacing = false;
    QString quantityText;
    QString resultText;

    bool operator==(const TDaylightInputRow &) const = default;
};

struct TVentInputRow
{
    int fittingIndex = -1;
    QString symbol;
    QString quantityText;
    QString resultText;

    bool operator==(const TVentInputRow &) const = default;
};

struct TSmokeInputRow
{
    int fittingIndex = -1;
    QString symbol;
    QString effectiveHeightText;
    QString quantityText;
    QString resultText;

    bool operator==(const TSmokeInputRow &) const = default;
};

// The room document: texts as typed and shown, selections and ticks.
struct TRoomProject
{
    QString buildingName;  // Edit1
    QString roomName;      // Edit63
    QString floorAreaText; // Edit2
    bool selectDaylight = true;
    bool selectVentilation = true;
    bool selectSmoke = true;
    int zoningIndex = 0;   // RadioGroup1, -1..2
    int ratioIndex = 1;    // RadioGroup2, -1..3
    std::array<TDaylightInputRow, kTabRows> daylightRows;
    QString daylightVerdictText; // Panel1
    QString daylightSumText;     // Panel15
    bool fireRoom = false;       // CheckBox14
    std::array<TVentInputRow, kTabRows> ventRows;
    QString ventVerdictText;     // Panel2
    QString ventSumText;         // Panel26
    std::array<TSmokeInputRow, kTabRows> smokeRows;
    QString smokeVerdictText;    // Panel3
    QString smokeSumText;        // Panel37
    TFittingList fittings;       // StringGrid1, with the pick list

    bool operator==(const TRoomProject &) const = default;
};

// Captions the panels and boxes start with.
QString DaylightVerdictCaption(); // 必要採光面積(㎡)=床面積(㎡)×割合<>採光面積∑→判定
QString VentVerdictCaption();     // 必要換気面積(㎡)=床面積(㎡)×割合<>換気面積∑→判定
QString SmokeVerdictStartCaption(); // ×1/50 form shown at start-up
QString SmokeVerdictCaption();    // ×割合 form after a clear or reset
QStringList SpecItems();          // 一般, 縁側, 天窓
QStringList ZoningItems();
QStringList RatioItems();

// The document in its start-up state, with the fitting list as designed.
TRoomProject StartupProject();

} // namespace sorami
