#pragma once

class QPlainTextEdit;
class QWidget;

namespace sorami {

class TFittingGrid;

// The fitting list area: label, StringGrid1 and its five buttons.
TFittingGrid *BuildFittingArea(QWidget *window);

// The calculation log area: label, Memo1 and its クリア (Button6).
QPlainTextEdit *BuildLogArea(QWidget *window);

} // namespace sorami
