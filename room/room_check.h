#pragma once

#include "platform/basis.h"
#include "project/room_project.h"
#include "room/room_result.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace sorami {

// What completes a checked room from its inputs as they were read, before
// a classic 計　算 wrote to them.
using TRoomFinish = std::function<void(TRoomResult &room, const TRoomProject &asRead)>;

// One room as sorami-check checks it: `read` fills a fresh start-up
// document, a room state runs its ticked checks in `basis`, collecting the
// prompts, and `finish` (when given) completes the result. An error of any
// step ends up in the result, never thrown.
TRoomResult CheckRoom(const QString &file, TBasis basis, const std::function<void(TRoomProject &)> &read,
                      const TRoomFinish &finish = {});

// Reads `path` into a fresh start-up document, runs its ticked checks in
// `basis`, and adds what would pass and the notes; errors end up in the
// result, never thrown.
TRoomResult CheckRoomFile(const QString &path, TBasis basis = TBasis::Classic);
// The same for a path as the system's bytes, listed as `shown`.
TRoomResult CheckRoomFile(const QByteArray &path, const QString &shown, TBasis basis = TBasis::Classic);
// The same for the bytes of a project file, listed as `file`.
TRoomResult CheckRoomBytes(const QByteArray &bytes, const QString &file, TBasis basis = TBasis::Classic);

} // namespace sorami
