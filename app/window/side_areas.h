#pragma once

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace sorami {

class TFittingGrid;

// The fitting list area: label, StringGrid1 and its five buttons.
struct TFittingArea
{
    TFittingGrid *grid = nullptr;
    QPushButton *clear = nullptr;     // クリア
    QPushButton *undo = nullptr;      // 元に戻す
    QPushButton *insertRow = nullptr; // 行挿入
    QPushButton *deleteRow = nullptr; // 行削除
    QPushButton *commit = nullptr;    // 確　定
};
TFittingArea BuildFittingArea(QWidget *window);

// The calculation log area: label, Memo1 and its クリア (Button6).
struct TLogArea
{
    QPlainTextEdit *log = nullptr;
    QPushButton *clear = nullptr;
};
TLogArea BuildLogArea(QWidget *window);

} // namespace sorami
