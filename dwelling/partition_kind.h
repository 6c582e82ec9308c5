#pragma once

#include "dwelling/dwelling.h"

#include <QString>

namespace sorami {

// The kinds of partition between two rooms and what each joins.

// The file's name of a kind ("fusuma"), and the kind of a name; false for
// a name that is no kind.
QString PartitionKindName(TPartitionKind kind);
bool PartitionKindFromName(const QString &name, TPartitionKind *kind);

// Whether two rooms behind this kind count as one for `check`: a hinged
// or folding door only when the rules declare it.
bool KindJoinsCheck(TPartitionKind kind, TPairCheck check, const TDwellingRules &rules);

// The route a connection is on when the file does not say: every kind but
// fixed, wall and hinged, and a hinged door with an undercut or a grille.
bool DefaultRoute(TPartitionKind kind, bool undercut, bool grille);

// Whether the connection keeps its two rooms in one ventilation zone: on
// the route, of a kind that passes air (a hinged door only with an
// undercut or a grille).
bool JoinsZone(const TConnection &connection);

} // namespace sorami
