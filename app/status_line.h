#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace sorami {

// The status line below the designed client area: the window is this much
// taller than designed, and nothing above the line moves.
inline constexpr int kDesignedClientHeight = 540;
inline constexpr int kStatusLineHeight = 34;

// The line StatusLine1 at the bottom of `window`, empty, in red, two lines
// of the window font high, named for screen readers.
QLabel *BuildStatusLine(QWidget *window);

// Shows `text` (empty: nothing) in the line, and gives it to screen readers
// as the line's description.
void ShowStatusText(QLabel *line, const QString &text);

} // namespace sorami
