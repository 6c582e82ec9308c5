#pragma once

#include "project/room_project.h"
#include "sheet/sheet_options.h"
#include "summary/room_check.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace sorami {

// "ＮＧ", "ＯＫ" or "判定できません" as a verdict panel shows it; empty for a
// caption or any other text.
QString PanelVerdict(const QString &panelText);

// The same word for a check's verdict in the basis it ran in.
QString SheetVerdict(const TCheckResult &check);

// What a sheet of the room on screen says beyond its file: unsaved changes
// when `asSaved` (the bytes 上書き保存 would write) differs from the file's
// bytes (none: no file, or it cannot be read), and each check of `fresh`
// whose verdict panel on screen shows another verdict.
TScreenRoom CompareWithScreen(const TRoomProject &onScreen, const QByteArray &asSaved,
                              const std::optional<QByteArray> &fileBytes, const TRoomResult &fresh);

} // namespace sorami
