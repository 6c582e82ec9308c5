/*
 * Gives verdicts as the words the panels show, and finds those words again in a panel's text.
 */
#include "room/panel_verdict.h"

#include "checks/record_text.h"

namespace sorami {

QString PanelVerdict(const QString &panelText)
{
    const QString text = panelText.trimmed();
    // These two words are looked for at the end, so other text may precede them; the third must
    // start the text.
    for (const QString &word : {VerdictWord(true), VerdictWord(false)}) {
        if (text.endsWith(word))
            return word;
    }
    if (text.startsWith(CannotJudgeWord()))
        return CannotJudgeWord();
    return {};
}

QString ShownVerdict(const TRoomProject &doc, TCheckKind kind)
{
    const TCheckKindRow &row = KindRow(kind);
    return row.verdictPanel ? PanelVerdict(doc.*row.verdictPanel) : QString();
}

QString VerdictWordOf(const TCheckResult &check)
{
    return check.cannotJudge ? CannotJudgeWord() : VerdictWord(check.ng);
}

} // namespace sorami
