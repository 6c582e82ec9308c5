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

// The room document: texts as typed and shown, selections and ticks. Its
// fields' lines in the project file, controls and resets are in the field
// table (project/document_fields).
struct TRoomProject
{
    QString buildingName;
    QString roomName;
    QString floorAreaText;
    bool selectDaylight = true;
    bool selectVentilation = true;
    bool selectSmoke = true;
    int zoningIndex = 0; // -1..2
    int ratioIndex = 1;  // -1..3
    std::array<TDaylightInputRow, kTabRows> daylightRows;
    QString daylightVerdictText;
    QString daylightSumText;
    bool fireRoom = false;
    std::array<TVentInputRow, kTabRows> ventRows;
    QString ventVerdictText;
    QString ventSumText;
    std::array<TSmokeInputRow, kTabRows> smokeRows;
    QString smokeVerdictText;
    QString smokeSumText;
    TFittingList fittings; // with the pick list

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
