#pragma once

class QGuiApplication;

namespace sorami {

// Tells the desktop which entry started the program
// (invalid.sorami.sorami.desktop) and gives every window the program's icon,
// so the task bar shows the right one.
void SetDesktopIdentity(QGuiApplication &app);

} // namespace sorami
