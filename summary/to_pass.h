#pragma once

#include "project/room_project.h"
#include "summary/room_check.h"

#include <QVector>

namespace sorami {

// What the room needs to pass a check it fails, each found by running the
// check itself on a changed copy of the document: for every row that takes
// part, the smallest whole quantity of its fitting that passes with the
// other rows as they are (none when no quantity can); for daylighting also
// the shortest horizontal distance, in whole centimetres, at which the
// row's coefficient makes the room pass, where one exists.
QVector<TSuggestion> SuggestionsToPass(const TRoomProject &doc, const TCheckResult &check);

// A margin as the summaries show it: "+10.61", "-5.78", "+0".
QString MarginText(double margin);

// "①W1 数量 3", "①W1 水平距離 2.35 m", or "①W1 数量では不可".
QString SuggestionText(const TSuggestion &suggestion);

// The check run again on `doc`: true when it gives ＮＧ. Calculation
// errors count as ＮＧ, since such a change cannot be suggested.
bool FailsAgain(const TRoomProject &doc, TCheckKind kind);

} // namespace sorami
