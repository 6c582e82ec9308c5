#pragma once

#include "project/room_project.h"

#include <QLatin1String>

#include <array>

namespace sorami {

// The names of the window's controls that show no field of the document
// (those are in the field table, project/document_fields.h): the builders
// make them and every other place finds them by these names.
namespace names {

// The window, its top bar and its pages.
inline constexpr QLatin1String kWindow{"Form1"};
inline constexpr QLatin1String kTopBar{"Panel5"};
inline constexpr QLatin1String kToolBar{"ToolBar1"};
inline constexpr QLatin1String kFileButton{"ToolButton1"};
inline constexpr QLatin1String kHelpButton{"ToolButton2"};
inline constexpr QLatin1String kBasisButton{"ToolButton3"};
inline constexpr QLatin1String kFileMenu{"PopupMenu1"};
inline constexpr QLatin1String kHelpMenu{"PopupMenu2"};
inline constexpr QLatin1String kBasisMenu{"PopupMenu3"};
// The commands of the menus.
inline constexpr QLatin1String kNewAction{"NewAction"};
inline constexpr QLatin1String kOpenAction{"OpenAction"};
inline constexpr QLatin1String kSaveAction{"SaveAction"};
inline constexpr QLatin1String kSaveAsAction{"SaveAsAction"};
inline constexpr QLatin1String kTextSaveAction{"TxAction"};
inline constexpr QLatin1String kReportAction{"RpAction"};
inline constexpr QLatin1String kSheetAction{"SheetAction"};
inline constexpr QLatin1String kExitAction{"ExitAction"};
inline constexpr QLatin1String kHelpAction{"HelpActiom"};
inline constexpr QLatin1String kAboutAction{"AboutAction"};
inline constexpr QLatin1String kClassicBasisAction{"ClassicBasisAction"};
inline constexpr QLatin1String kLawBasisAction{"LawBasisAction"};
inline constexpr QLatin1String kPages{"PageControl1"};
inline constexpr QLatin1String kDaylightPage{"TabSheet1"};
inline constexpr QLatin1String kVentPage{"TabSheet2"};
inline constexpr QLatin1String kSmokePage{"TabSheet3"};
// The law basis's notice, below the designed area.
inline constexpr QLatin1String kStatusLine{"StatusLine1"};

// The header.
inline constexpr QLatin1String kHeaderShape{"Shape1"};
inline constexpr QLatin1String kNamesLabel{"Label1"};
inline constexpr QLatin1String kFloorAreaLabel{"Label5"};
inline constexpr QLatin1String kClearAllButton{"Button10"};

// The fitting list and the log.
inline constexpr QLatin1String kFittingShape{"Shape2"};
inline constexpr QLatin1String kFittingLabel{"Label38"};
inline constexpr QLatin1String kFittingClearButton{"Button5"};
inline constexpr QLatin1String kFittingUndoButton{"Button1"};
inline constexpr QLatin1String kInsertRowButton{"Button3"};
inline constexpr QLatin1String kDeleteRowButton{"Button4"};
inline constexpr QLatin1String kFittingCommitButton{"Button17"};
inline constexpr QLatin1String kLogShape{"Shape3"};
inline constexpr QLatin1String kLogLabel{"Label12"};
inline constexpr QLatin1String kLog{"Memo1"};
inline constexpr QLatin1String kLogClearButton{"Button6"};

// The daylighting page.
inline constexpr QLatin1String kDaylightInputShape{"Shape5"};
inline constexpr QLatin1String kDaylightResultShape{"Shape6"};
inline constexpr QLatin1String kDaylightHeading{"Label2"};
inline constexpr QLatin1String kDaylightSumLabel{"Label4"};
inline constexpr QLatin1String kDaylightCalculateButton{"Button7"};
inline constexpr QLatin1String kDaylightCommitButton{"Button9"};
inline constexpr QLatin1String kDaylightClearButton{"Button8"};
inline constexpr QLatin1String kHandOverButton{"Button16"};

// The ventilation page.
inline constexpr QLatin1String kVentHeading{"Label26"};
inline constexpr QLatin1String kVentSumLabel{"Label39"};
inline constexpr QLatin1String kVentCalculateButton{"Button2"};
inline constexpr QLatin1String kVentCommitButton{"Button11"};
inline constexpr QLatin1String kVentClearButton{"Button12"};

// The smoke-exhaust page.
inline constexpr QLatin1String kSmokeHeading{"Label37"};
inline constexpr QLatin1String kSmokeSumLabel{"Label40"};
inline constexpr QLatin1String kSmokeCalculateButton{"Button13"};
inline constexpr QLatin1String kSmokeCommitButton{"Button14"};
inline constexpr QLatin1String kSmokeClearButton{"Button15"};

} // namespace names

// The row marks and separator lines on row k of each tab page.
struct TDaylightRowNames
{
    const char *label, *separator;
};
inline constexpr std::array<TDaylightRowNames, kTabRows> kDaylightRowNames = {{
    {"Label3", "Shape11"},
    {"Label6", "Shape12"},
    {"Label7", "Shape13"},
    {"Label8", "Shape14"},
    {"Label9", "Shape15"},
    {"Label10", "Shape16"},
    {"Label11", "Shape17"},
    {"Label13", "Shape18"},
    {"Label14", "Shape19"},
    {"Label15", "Shape20"},
}};

inline constexpr std::array<const char *, kTabRows> kVentRowLabels = {
    "Label16", "Label17", "Label18", "Label19", "Label20", "Label21", "Label22", "Label23", "Label24", "Label25",
};

inline constexpr std::array<const char *, kTabRows> kSmokeRowLabels = {
    "Label27", "Label28", "Label29", "Label30", "Label31", "Label32", "Label33", "Label34", "Label35", "Label36",
};

} // namespace sorami
