#pragma once

#include <QString>

class QWidget;

namespace bench {

// C++ source of a program that builds `window`'s tree again from stock Qt
// widgets, with its names, geometry, stacking, visibility, texts, items,
// fonts, palettes, style sheets, menus and actions, and none of the
// program's logic, then ends as every window probe does. Call it once the
// window has been shown and painted. Classes of the program (namespaced)
// become the nearest stock class they derive from; widgets of a kind it
// does not know are built bare and named on stderr.
QString FloorSource(QWidget &window);

} // namespace bench
