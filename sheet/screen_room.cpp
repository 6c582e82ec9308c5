#include "sheet/screen_room.h"

#include "checks/record_text.h"

namespace sorami {

QString PanelVerdict(const QString &panelText)
{
    const QString text = panelText.trimmed();
    for (const QString &word : {VerdictWord(true), VerdictWord(false)}) {
        if (text.endsWith(word))
            return word;
    }
    if (text.startsWith(CannotJudgeWord()))
        return CannotJudgeWord();
    return {};
}

QString SheetVerdict(const TCheckResult &check)
{
    return check.cannotJudge ? CannotJudgeWord() : VerdictWord(check.ng);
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
