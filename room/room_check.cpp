#include "room/room_check.h"

#include "output/calc_log.h"
#include "platform/prompter.h"
#include "platform/sorami_error.h"
#include "room/room_state.h"

#include <QStringList>

#include <exception>

namespace sorami {
namespace {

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
        room.building = room.document.buildingName;
        room.room = room.document.roomName;
        room.floorAreaText = room.document.floorAreaText;
        TRoomState state(basis);
        state.RunTicked(room.document, log, prompter, &room.checks);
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

} // namespace sorami
