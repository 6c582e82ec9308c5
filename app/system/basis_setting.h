#pragma once

#include "platform/basis.h"

#include <QString>

namespace sorami {

// Where the user's choice of 計算基準 is kept: sorami/sorami.conf under
// $XDG_CONFIG_HOME, or under ~/.config when that is unset or not absolute.
QString BasisSettingsPath();

// The basis kept in `path`; the classic basis when the file or the key is
// missing or holds anything else.
TBasis LoadBasis(const QString &path);

// Keeps `basis` in `path`, creating its folder; a file that cannot be
// written raises an error naming it.
void SaveBasis(const QString &path, TBasis basis);

} // namespace sorami
