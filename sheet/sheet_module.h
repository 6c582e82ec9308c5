#pragma once

#include "summary/room_check.h"

#include <QDateTime>
#include <QString>
#include <QVector>

// The entry point of the sheet module: writes the calculation sheet of
// `rooms` (with their notes when `advise`) to `path` atomically. Returns 0, or 1 with the error's message.
extern "C" int SoramiWriteCalculationSheet(const QVector<sorami::TRoomResult> *rooms, const QDateTime *moment,
                                           bool advise, const QString *path, QString *error);
using SoramiWriteCalculationSheetFunction = decltype(&SoramiWriteCalculationSheet);
inline constexpr char kSheetModuleName[] = "sorami-sheet";
inline constexpr char kSheetEntryName[] = "SoramiWriteCalculationSheet";
