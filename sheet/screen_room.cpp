#include "sheet/screen_room.h"

namespace sorami {

std::optional<bool> PanelShowsNg(const QString &panelText)
{
    const QString text = panelText.trimmed();
    if (text.endsWith(QStringLiteral("ＮＧ")))
        return true;
    if (text.endsWith(QStringLiteral("ＯＫ")))
        return false;
    return std::nullopt;
}

TScreenRoom CompareWithScreen(const TRoomProject &onScreen, const QByteArray &asSaved,
                              const std::optional<QByteArray> &fileBytes, const TRoomResult &fresh)
{
    TScreenRoom screen;
    screen.unsavedChanges = !fileBytes || *fileBytes != asSaved;
    for (const TCheckResult &check : fresh.checks) {
        const QString &panel = check.kind == TCheckKind::Daylight ? onScreen.daylightVerdictText
            : check.kind == TCheckKind::Ventilation             ? onScreen.ventVerdictText
                                                                : onScreen.smokeVerdictText;
        const std::optional<bool> shown = PanelShowsNg(panel);
        if (shown && *shown != check.ng)
            screen.differingChecks << check.kind;
    }
    return screen;
}

} // namespace sorami
