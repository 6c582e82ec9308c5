#pragma once

#include "project/room_project.h"
#include "room/room_result.h"
#include "sheet/sheet_options.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace sorami {

// What a sheet of the room on screen says beyond its file: unsaved changes
// when `asSaved` (the bytes 上書き保存 would write) differs from the file's
// bytes (none: no file, or it cannot be read), and each check of `fresh`
// whose verdict panel on screen shows another verdict.
TScreenRoom CompareWithScreen(const TRoomProject &onScreen, const QByteArray &asSaved,
                              const std::optional<QByteArray> &fileBytes, const TRoomResult &fresh);

} // namespace sorami
