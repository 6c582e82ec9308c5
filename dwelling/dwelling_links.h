#pragma once

#include "dwelling/dwelling.h"

#include <QString>

namespace sorami {

// What the rooms, connections and zones of a well-formed dwelling say of
// one another, as far as the file alone tells: ids once each, every name
// a known room, pairs of two rooms only, the lengths a pair's claim needs,
// each room in one zone. Throws SoramiError "<shownName>: …" at the first
// contradiction.
void CheckDwellingLinks(const TDwelling &dwelling, const QString &shownName);

// A pair's name in messages: "A–B", in the connection's order.
QString PairName(const TConnection &connection);

} // namespace sorami
