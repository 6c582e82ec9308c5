#pragma once

class QCoreApplication;

namespace sorami {

// Makes Qt's own texts (standard buttons, file and print dialogs, the
// questions they ask) Japanese, whatever the user's locale: the program
// speaks Japanese only. False when Qt's Japanese texts are not installed;
// the dialogs then stay in English.
bool InstallQtJapanese(QCoreApplication &app);

} // namespace sorami
