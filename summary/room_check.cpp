#include "summary/room_check.h"

#include "platform/file_io.h"
#include "project/project_file.h"
#include "room/room_check.h"
#include "summary/advice.h"
#include "summary/to_pass.h"

namespace sorami {
namespace {

// What would pass and the notes, from the inputs as they were read; until
// they move into room/ with the rest of one room.
void AddToPassAndNotes(TRoomResult &room, const TRoomProject &snapshot)
{
    for (TCheckResult &check : room.checks) {
        if (check.ng)
            check.toPass = SuggestionsToPass(snapshot, check, room.basis);
    }
    room.advisories = AdvisoriesFor(snapshot, room.checks);
}

} // namespace

TRoomResult CheckRoomFile(const QString &path, TBasis basis)
{
    return CheckRoom(path, basis, [&](TRoomProject &doc) { ReadProjectFile(doc, path); }, &AddToPassAndNotes);
}

TRoomResult CheckRoomFile(const QByteArray &path, const QString &shown, TBasis basis)
{
    return CheckRoom(shown, basis,
                     [&](TRoomProject &doc) { doc = ParseProjectFile(ReadFileBytes(path, shown), doc); },
                     &AddToPassAndNotes);
}

TRoomResult CheckRoomBytes(const QByteArray &bytes, const QString &file, TBasis basis)
{
    return CheckRoom(file, basis, [&](TRoomProject &doc) { doc = ParseProjectFile(bytes, doc); }, &AddToPassAndNotes);
}

void AddToTotals(TSummaryTotals &totals, const TRoomResult &room)
{
    ++totals.rooms;
    for (const TCheckResult &check : room.checks)
        totals.lawDiffers += check.lawDifference.differs ? 1 : 0;
    switch (room.status) {
    case TRoomStatus::Ok:
        ++totals.ok;
        break;
    case TRoomStatus::Ng:
        ++totals.ng;
        break;
    case TRoomStatus::Error:
        ++totals.error;
        break;
    }
}

TSummaryTotals &operator+=(TSummaryTotals &totals, const TSummaryTotals &more)
{
    totals.rooms += more.rooms;
    totals.ok += more.ok;
    totals.ng += more.ng;
    totals.error += more.error;
    totals.lawDiffers += more.lawDiffers;
    return totals;
}

TSummaryTotals Totals(const QVector<TRoomResult> &rooms)
{
    TSummaryTotals totals;
    for (const TRoomResult &room : rooms)
        AddToTotals(totals, room);
    return totals;
}

} // namespace sorami
