#pragma once

class QPushButton;
class QWidget;

namespace sorami {

// The silver header: building and room names, floor area, the three
// calculation flags and Ａ　Ｃ (Button10), which it returns.
QPushButton *BuildHeaderArea(QWidget *window);

} // namespace sorami
