#pragma once

#include "sheet/sheet_options.h"
#include "summary/room_totals.h"

#include <QString>
#include <QVector>

namespace sorami {

// What the sheet module does for the checker that loaded it.
struct TSheetModule
{
    // Writes the calculation sheet of `rooms` as `options` ask to `path`
    // atomically. Returns 0, or 1 with the error's message in `error`.
    int (*writeSheet)(const QVector<TRoomResult> &rooms, const TSheetOptions &options, const QString &path,
                      QString &error);
};

} // namespace sorami

// The module's one exported symbol. The module holds none of the core: it
// binds the core's symbols to the checker's at load, so the records above
// are the checker's own, and both must come from one build. The module's
// interface for a checker of version `hostVersion` (its kVersionText), or
// null for any other. Its parameter stays a C string in every version, so
// any checker can ask any module.
extern "C" const sorami::TSheetModule *SoramiSheetModule(const char *hostVersion);
using SoramiSheetModuleFunction = decltype(&SoramiSheetModule);
inline constexpr char kSheetModuleName[] = "sorami-sheet";
inline constexpr char kSheetEntryName[] = "SoramiSheetModule";
// The Debian package that installs the module.
inline constexpr char kSheetPackageName[] = "sorami-sheet";
