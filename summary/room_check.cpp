#include "summary/room_check.h"

#include "platform/file_io.h"
#include "platform/prompter.h"
#include "platform/sorami_error.h"
#include "project/project_file.h"
#include "room/room_state.h"
#include "summary/advice.h"
#include "summary/to_pass.h"

#include <exception>

namespace sorami {
namespace {

class CollectingPrompter final : public Prompter
{
public:
    explicit CollectingPrompter(QStringList &prompts) : m_prompts(prompts) {}
    void Inform(const QString &text) override { m_prompts.append(text); }

private:
    QStringList &m_prompts;
};

// What would pass and the notes, from the inputs as they were read.
void AddToPassAndNotes(TRoomResult &room, const TRoomProject &snapshot)
{
    for (TCheckResult &check : room.checks) {
        if (check.ng)
            check.toPass = SuggestionsToPass(snapshot, check, room.basis);
    }
    room.advisories = AdvisoriesFor(snapshot, room.checks);
}

// Reads the room with `read`, then runs its checks; nothing is thrown.
template <typename Read>
TRoomResult CheckRoom(const QString &file, TBasis basis, Read read)
{
    TRoomResult room;
    room.file = file;
    room.basis = basis;
    room.document = StartupProject();
    CollectingPrompter prompter(room.prompts);
    TCalcLog log;
    try {
        read(room.document);
        room.building = room.document.buildingName;
        room.room = room.document.roomName;
        room.floorAreaText = room.document.floorAreaText;
        TRoomState state(basis);
        state.RunTicked(room.document, log, prompter, &room.checks);
        AddToPassAndNotes(room, state.snapshot());
    } catch (const SoramiError &error) {
        room.error = ErrorBoxText(error.message());
    } catch (const std::exception &error) {
        room.error = ErrorBoxText(QString::fromLocal8Bit(error.what()));
    }
    room.status = StatusOf(room);
    return room;
}

} // namespace

TRoomResult CheckRoomFile(const QString &path, TBasis basis)
{
    return CheckRoom(path, basis, [&](TRoomProject &doc) { ReadProjectFile(doc, path); });
}

TRoomResult CheckRoomFile(const QByteArray &path, const QString &shown, TBasis basis)
{
    return CheckRoom(shown, basis,
                     [&](TRoomProject &doc) { doc = ParseProjectFile(ReadFileBytes(path, shown), doc); });
}

TRoomResult CheckRoomBytes(const QByteArray &bytes, const QString &file, TBasis basis)
{
    return CheckRoom(file, basis, [&](TRoomProject &doc) { doc = ParseProjectFile(bytes, doc); });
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
