/*
 * Checks one room without a window: a reader chosen by the caller fills a start-up document, a
 * room state runs the ticked checks on it, and a finishing step may add to the result. The entry
 * points differ in where the project comes from and share the rest. The status is worked out last,
 * from the checks and the error the run left.
 */
#include "room/room_check.h"

#include "output/calc_log.h"
#include "platform/file_io.h"
#include "platform/prompter.h"
#include "platform/sorami_error.h"
#include "project/project_file.h"
#include "room/advice.h"
#include "room/room_state.h"
#include "room/to_pass.h"

#include <QStringList>

#include <exception>

namespace sorami {
namespace {

// Keeps the prompts in the caller's list, which must outlive it.
class TCollectingPrompter final : public Prompter
{
public:
    explicit TCollectingPrompter(QStringList &prompts) : m_prompts(prompts) {}
    void Inform(const QString &text) override { m_prompts.append(text); }

private:
    QStringList &m_prompts;
};

} // namespace

TRoomResult CheckRoom(const QString &file, TBasis basis, const std::function<void(TRoomProject &)> &read,
                      const TRoomFinish &finish)
{
    TRoomResult room;
    room.file = file;
    room.basis = basis;
    room.document = StartupProject();
    TCollectingPrompter prompter(room.prompts);
    TCalcLog log;
    try {
        read(room.document);
        // Copied before the checks run, so a room whose calculation stops still has its names.
        room.building = room.document.buildingName;
        room.room = room.document.roomName;
        room.floorAreaText = room.document.floorAreaText;
        TRoomState state(basis);
        // Results go straight into the room, so those finished before a throw are kept.
        state.RunTicked(room.document, log, prompter, &room.checks);
        // Takes the snapshot because room.document may by now hold inputs the classic basis filled
        // in. A throw above skips this step.
        if (finish)
            finish(room, state.snapshot());
    } catch (const SoramiError &error) {
        room.error = ErrorBoxText(error.message());
    } catch (const std::exception &error) {
        room.error = ErrorBoxText(QString::fromLocal8Bit(error.what()));
    }
    room.status = StatusOf(room);
    return room;
}

namespace {

// What would pass and the notes, from the inputs as they were read.
void AddToPassAndNotes(TRoomResult &room, const TRoomProject &snapshot)
{
    for (TCheckResult &check : room.checks) {
        // A check that cannot be judged has ng false and gets no suggestions.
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

} // namespace sorami
