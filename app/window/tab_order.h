#pragma once

class QWidget;

namespace sorami {

// The Tab order of the window, as a user fills it: the menus, the header
// and its Ａ　Ｃ, the tab row, on each page its inputs row by row (left to
// right) and then its buttons, the fitting list and its buttons in reading
// order, the log and its クリア.
void OrderTabStops(QWidget *window);

} // namespace sorami
