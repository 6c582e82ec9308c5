#pragma once

#include "sheet/sheet_options.h"
#include "summary/room_check.h"

#include <QString>
#include <QVector>

// The entry point of the sheet module: writes the calculation sheet of
// `rooms` as `options` ask to `path` atomically. Returns 0, or 1 with the
// error's message.
extern "C" int SoramiWriteCalculationSheet(const QVector<sorami::TRoomResult> *rooms,
                                           const sorami::TSheetOptions *options, const QString *path,
                                           QString *error);
using SoramiWriteCalculationSheetFunction = decltype(&SoramiWriteCalculationSheet);
inline constexpr char kSheetModuleName[] = "sorami-sheet";
inline constexpr char kSheetEntryName[] = "SoramiWriteCalculationSheet";
