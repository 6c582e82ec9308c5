#pragma once

#include <QStringList>

namespace sorami {

// The Japanese faces Debian ships, the preferred one first: whichever of
// them a system has draws the program's Japanese texts.
QStringList JapaneseFaceFamilies();
// Faces that draw the signs some Japanese faces lack (∑ in IPA Gothic).
QStringList SignFaceFamilies();
// The Japanese faces the system has, then the sign faces it has: one
// family list for every text. A family the system lacks is left out, so
// no text waits for the font matcher to look for it; with none of them
// installed, the whole list.
QStringList InstalledTextFamilies();

} // namespace sorami
