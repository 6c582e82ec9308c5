#include "sheet/screen_room.h"

namespace sorami {

QString PanelVerdict(const QString &panelText)
{
    const QString text = panelText.trimmed();
    if (text.endsWith(QStringLiteral("ＮＧ")))
        return QStringLiteral("ＮＧ");
    if (text.endsWith(QStringLiteral("ＯＫ")))
        return QStringLiteral("ＯＫ");
    if (text.startsWith(QStringLiteral("判定できません")))
        return QStringLiteral("判定できません");
    return {};
}

QString SheetVerdict(const TCheckResult &check)
{
    if (check.cannotJudge)
        return QStringLiteral("判定できません");
    return check.ng ? QStringLiteral("ＮＧ") : QStringLiteral("ＯＫ");
}

TScreenRoom CompareWithScreen(const TRoomProject &onScreen, const QByteArray &asSaved,
                              const std::optional<QByteArray> &fileBytes, const TRoomResult &fresh)
{
    TScreenRoom screen;
    screen.unsavedChanges = !fileBytes || *fileBytes != asSaved;
    for (const TCheckResult &check : fresh.checks) {
        // A kind without a panel of its own has nothing on screen to differ.
        const TCheckKindRow &row = KindRow(check.kind);
        if (!row.verdictPanel)
            continue;
        const QString shown = PanelVerdict(onScreen.*row.verdictPanel);
        if (!shown.isEmpty() && shown != SheetVerdict(check)) {
            screen.differingChecks << check.kind;
            screen.shownVerdicts << shown;
        }
    }
    return screen;
}

} // namespace sorami
