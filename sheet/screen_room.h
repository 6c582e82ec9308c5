#pragma once

#include "project/room_project.h"
#include "sheet/sheet_options.h"
#include "summary/room_check.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace sorami {

// ＮＧ (true) or ＯＫ (false) as a verdict panel shows it; nothing for a
// caption or any other text.
std::optional<bool> PanelShowsNg(const QString &panelText);

// What a sheet of the room on screen says beyond its file: unsaved changes
// when `asSaved` (the bytes 上書き保存 would write) differs from the file's
// bytes (none: no file, or it cannot be read), and each check of `fresh`
// whose verdict panel on screen shows the other verdict.
TScreenRoom CompareWithScreen(const TRoomProject &onScreen, const QByteArray &asSaved,
                              const std::optional<QByteArray> &fileBytes, const TRoomResult &fresh);

} // namespace sorami
