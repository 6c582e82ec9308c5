#pragma once

// What the window and the one-room checker show and record in the law
// basis: the result, sum and verdict panels (never an input control) and
// the log record of 決　定.

#include "checks/law_result.h"

#include <QString>

#include <array>

namespace sorami {

class TCalcLog;

// "ＯＫ", "ＮＧ" or "判定できません".
QString LawVerdictWord(const TLawCheck &law);

// "判定できません（<whyNot>）".
QString CannotJudgeLine(const TLawCheck &law);

// The verdict panel's text: the classic line's form with the law numbers
// and the exact ratio, "必要採光面積=12.5×1/7=1.79㎡≦採光面積∑=11.71 ㎡ → ＯＫ",
// "必要換気面積=24.5×1/20=1.23㎡≦換気面積∑=1.52 ㎡ → ＯＫ" and, where the 0.8 ㎡
// of a 火気使用室 is the requirement,
// "必要換気面積=max(5×1/10,0.8)=0.8㎡＞換気面積∑=0.6 ㎡ → ＮＧ";
// CannotJudgeLine for a check that cannot be judged.
QString LawVerdictLine(const TLawDaylightResult &law);
QString LawVerdictLine(const TLawVentResult &law);
QString LawVerdictLine(const TLawSmokeResult &law);

// The panels' texts: each row's area (empty for 0 and for a row that does
// not count), the sum (empty for 0) and the verdict line. A check that
// cannot be judged has empty result and sum panels.
struct TLawPanels
{
    std::array<QString, kTabRows> resultTexts;
    QString sumText;
    QString verdictText;
};
TLawPanels LawPanels(const TLawDaylightResult &law);
TLawPanels LawPanels(const TLawVentResult &law);
TLawPanels LawPanels(const TLawSmokeResult &law);

// Writes the panels into the document: the rows' result texts, the sum and
// the verdict of that tab, nothing else.
void ShowLawPanels(const TLawDaylightResult &law, TRoomProject &doc);
void ShowLawPanels(const TLawVentResult &law, TRoomProject &doc);
void ShowLawPanels(const TLawSmokeResult &law, TRoomProject &doc);

// 決　定 in the law basis. The classic record's layout with the law numbers:
// "建物名：…" for the first record of an empty log, then
// "○採光算定（部屋名：洋室1）［法令の規定どおり］", one line per counted row,
// "採光面積∑=11.71㎡", an empty line, the verdict panel's text as shown, two
// empty lines. A daylighting row line shows the coefficient's steps:
// "0.9×1.2×0.7×2=1.51(㎡)…W2×2[(1/4×6-1.4)=0.1→1×0.7=0.7]縁側"; a smoke row
// without 有効高さ ends with "（有効高さなし：天井から 80 cm 以内とみなす）".
// After a check that cannot be judged: the heading, an empty line, the
// "判定できません（…）" line and two empty lines (no row or sum line: there
// are no numbers to show).
void CommitLawDaylight(const TLawDaylightResult &law, const TRoomProject &doc, TCalcLog &log);
void CommitLawVent(const TLawVentResult &law, const TRoomProject &doc, TCalcLog &log);
void CommitLawSmoke(const TLawSmokeResult &law, const TRoomProject &doc, TCalcLog &log);

// A row line as the record writes it (for the sheet).
QString LawDaylightRowLine(const TLawDaylightRow &row, const TLawDaylightResult &law);
QString LawVentRowLine(const TLawOpeningRow &row);
QString LawSmokeRowLine(const TLawOpeningRow &row);

} // namespace sorami
