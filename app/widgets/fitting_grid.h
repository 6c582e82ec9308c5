#pragma once

#include <QBasicTimer>
#include <QPersistentModelIndex>
#include <QTableView>

#include <utility>

namespace sorami {

class TFittingGridModel;

// StringGrid1: the fitting list with a fixed heading row and number column,
// a block selection and a vertical scroll bar.
class TFittingGrid final : public QTableView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFittingGrid)

public:
    explicit TFittingGrid(QWidget *parent = nullptr);
    using QTableView::edit;

    TFittingGridModel *gridModel() const { return m_model; }
    // The first and last list row (1-based) of the selected block; the
    // current cell's row when nothing is selected.
    std::pair<int, int> selectedRows() const;
    // The current cell's list row (1-based); 1 in a list without rows.
    int currentRow() const;
    // After a list command: the cell of list row `row` (kept inside the
    // list) in the current column becomes the current cell and the whole
    // selection, scrolled into view, so no block outlives the rows it
    // covered and the next command acts where this one did.
    void selectOnlyRow(int row);

protected:
    // A click on a selected cell opens its editor once the double-click
    // interval has passed, on that cell only; anything the user does first
    // (a key, a press, another current cell, leaving the grid) takes over.
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Tab leaves the list also from a cell being edited, the edit kept.
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    // The number column is never the current cell.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    // Rows are resized by dragging a row's lower border in the number
    // column, as in a grid whose fixed column is the row heading.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyDesign();
    // The row whose lower border lies under `pos` (viewport coordinates) in
    // the number column, or -1; only when the list is editable.
    int rowBorderAt(const QPoint &pos) const;
    void cancelDelayedEdit();

    TFittingGridModel *m_model;
    int m_resizingRow = -1;
    int m_resizeStartY = 0;
    int m_resizeStartHeight = 0;
    QPersistentModelIndex m_pressedCell;
    QBasicTimer m_delayedEdit;
    QPersistentModelIndex m_delayedEditCell;
    int m_currentColumn = 1; // kept over a change of the row count
};

} // namespace sorami
