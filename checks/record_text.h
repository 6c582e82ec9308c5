#pragma once

#include <QString>

#include <initializer_list>

namespace sorami {

class TCalcLog;
struct TRoomProject;

// ＮＧ only when the required area is greater than the sum, as stored.
bool FailsRequirement(double requiredArea, double totalArea);

// "ＮＧ" or "ＯＫ", full-width, as every verdict is written.
QString VerdictWord(bool ng);
// "判定できません": the verdict of a check the law basis cannot judge.
QString CannotJudgeWord();

// A result or sum panel: the formatted value, or nothing for exactly 0.
QString PanelText(double value);

// "必要<word>面積=<requirement>=<required>㎡≦<word>面積∑=<total> ㎡ → ＯＫ",
// with ＞ and ＮＧ when the requirement fails. `requirement` is the
// floor-area-times-ratio part as the tab writes it.
QString VerdictLine(const QString &areaWord, const QString &requirement, double requiredArea, double totalArea);

// The requirement of a fixed ratio as the ventilation and smoke verdicts
// write it: "<floor>×1/<1 ÷ ratio>".
QString FractionRequirement(double floorArea, double ratio);

// The record's opening: "建物名：<building>" for the first record of an
// empty log, then "○<title>（部屋名：<room>）", or "○<title>" without a room.
void AppendRecordHead(TCalcLog &log, const TRoomProject &doc, const QString &title);

// A row line's product: the factors joined by "×", then "=<area>(㎡)…<symbol>".
QString ProductLine(std::initializer_list<double> factors, double area, const QString &symbol);

// The record's close: "<word>面積∑=<total>㎡", an empty line, the verdict
// panel's text as shown, two empty lines.
void AppendRecordTail(TCalcLog &log, const QString &areaWord, double totalArea, const QString &verdictText);

// After the classic record just appended to `log`, when the law basis
// judges the check otherwise: `notice`, the status line's text
// (CompareBases), as one line after the verdict line, before the record's
// two closing empty lines. An empty notice (the bases agree) adds nothing.
void AppendLawNotice(TCalcLog &log, const QString &notice);

} // namespace sorami
