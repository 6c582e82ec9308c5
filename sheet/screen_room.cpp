#include "sheet/screen_room.h"

#include "room/panel_verdict.h"

namespace sorami {

TScreenRoom CompareWithScreen(const TRoomProject &onScreen, const QByteArray &asSaved,
                              const std::optional<QByteArray> &fileBytes, const TRoomResult &fresh)
{
    TScreenRoom screen;
    screen.unsavedChanges = !fileBytes || *fileBytes != asSaved;
    for (const TCheckResult &check : fresh.checks) {
        // A kind without a panel of its own has nothing on screen to differ.
        const QString shown = ShownVerdict(onScreen, check.kind);
        if (!shown.isEmpty() && shown != VerdictWordOf(check)) {
            screen.differingChecks << check.kind;
            screen.shownVerdicts << shown;
        }
    }
    return screen;
}

} // namespace sorami
