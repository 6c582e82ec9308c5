#include "app/widgets/fitting_grid.h"

#include "app/widgets/fitting_grid_model.h"
#include "app/widgets/single_line_validator.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTimerEvent>

#include <algorithm>
#include <cstdlib>
#include <array>

namespace sorami {
namespace {

constexpr std::array<int, 5> kColumnWidths = {40, 51, 48, 47, 45};
constexpr int kHeadingHeight = 24;
constexpr int kRowHeight = 24;
constexpr int kFirstRowHeight = 25;
constexpr int kBorderGrip = 2; // pixels either side of a row border that grab it

// A cell's text changes with every key typed into it, so a command run
// while the cell is still being edited sees what the user typed.
class TLiveCellDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->setValidator(new TSingleLineValidator(line));
            auto *self = const_cast<TLiveCellDelegate *>(this);
            connect(line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
        }
        return editor;
    }
};

} // namespace

TFittingGrid::TFittingGrid(QWidget *parent) : QTableView(parent), m_model(new TFittingGridModel(this))
{
    setModel(m_model);
    setItemDelegate(new TLiveCellDelegate(this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setCornerButtonEnabled(false);
    // Tab moves on to the next control; the arrow keys move between cells.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { m_currentColumn = currentIndex().isValid() ? currentIndex().column() : 1; });
    connect(m_model, &TFittingGridModel::rowsReplaced, this, &TFittingGrid::applyDesign);
    applyDesign();
}

void TFittingGrid::applyDesign()
{
    QHeaderView *heading = horizontalHeader();
    heading->setFixedHeight(kHeadingHeight);
    // Rows (see rowBorderAt) and columns can be resized once a catalogue
    // has been loaded.
    const auto mode = m_model->list().editable ? QHeaderView::Interactive : QHeaderView::Fixed;
    heading->setSectionResizeMode(mode);
    for (int column = 0; column < static_cast<int>(kColumnWidths.size()); ++column)
        heading->resizeSection(column, kColumnWidths.at(static_cast<size_t>(column)));
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    if (m_model->rowCount() > 0) {
        verticalHeader()->resizeSection(0, kFirstRowHeight);
        setCurrentIndex(m_model->index(0, std::max(1, m_currentColumn)));
    }
}

int TFittingGrid::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() + 1 : 1;
}

void TFittingGrid::selectOnlyRow(int row)
{
    const int count = m_model->rowCount();
    if (count == 0)
        return;
    const int column = std::max(1, currentIndex().column());
    const QModelIndex cell = m_model->index(std::clamp(row, 1, count) - 1, column);
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    scrollTo(cell);
}

bool TFittingGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // The toolkit's own delay opens the editor on whatever cell is current
    // when it ends, and keys typed meanwhile do not reach an editor: the
    // first one searches the column and moves the current cell, the next
    // ones then open the editor there.
    if (trigger == SelectedClicked) {
        if (!(editTriggers() & SelectedClicked) || !index.isValid() || state() == EditingState
            || !(m_model->flags(index) & Qt::ItemIsEditable))
            return false;
        m_delayedEditCell = index;
        m_delayedEdit.start(QApplication::doubleClickInterval(), this);
        return true;
    }
    if (trigger != NoEditTriggers && trigger != CurrentChanged)
        cancelDelayedEdit();
    return QTableView::edit(index, trigger, event);
}

void TFittingGrid::cancelDelayedEdit()
{
    m_delayedEdit.stop();
    m_delayedEditCell = QPersistentModelIndex();
}

void TFittingGrid::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_delayedEdit.timerId()) {
        QTableView::timerEvent(event);
        return;
    }
    const QModelIndex cell = m_delayedEditCell;
    cancelDelayedEdit();
    if (cell.isValid() && cell == currentIndex() && state() == NoState && hasFocus())
        QTableView::edit(cell, AllEditTriggers, nullptr);
}

void TFittingGrid::keyPressEvent(QKeyEvent *event)
{
    // A key typed before the delayed editor opened acts at once, as on any
    // other cell: a character opens the editor on the current cell with it.
    cancelDelayedEdit();
    QTableView::keyPressEvent(event);
}

void TFittingGrid::focusOutEvent(QFocusEvent *event)
{
    cancelDelayedEdit();
    QTableView::focusOutEvent(event);
}

void TFittingGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    if (!forward && hint != QAbstractItemDelegate::EditPreviousItem) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    focusNextPrevChild(forward);
}

void TFittingGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (m_delayedEditCell.isValid() && current != m_delayedEditCell)
        cancelDelayedEdit();
    if (current.isValid() && current.column() == 0 && m_model->columnCount() > 1)
        selectionModel()->setCurrentIndex(current.siblingAtColumn(1), QItemSelectionModel::NoUpdate);
}

int TFittingGrid::rowBorderAt(const QPoint &pos) const
{
    if (!m_model->list().editable || columnAt(pos.x()) != 0)
        return -1;
    const int row = rowAt(pos.y());
    const int last = m_model->rowCount() - 1;
    // Below the last row, the last row's border is still within reach.
    for (int r : {row, row - 1, row < 0 ? last : -1}) {
        if (r < 0 || r > last)
            continue;
        const int bottom = rowViewportPosition(r) + rowHeight(r);
        if (std::abs(pos.y() - bottom) <= kBorderGrip)
            return r;
    }
    return -1;
}

void TFittingGrid::mousePressEvent(QMouseEvent *event)
{
    const int row = event->button() == Qt::LeftButton ? rowBorderAt(event->position().toPoint()) : -1;
    // A new press decides anew: its release starts another delay when it
    // is a click on a selected cell, its double-click opens the editor.
    cancelDelayedEdit();
    if (row < 0) {
        m_pressedCell = indexAt(event->position().toPoint());
        QTableView::mousePressEvent(event);
        return;
    }
    m_resizingRow = row;
    m_resizeStartY = event->position().toPoint().y();
    m_resizeStartHeight = rowHeight(row);
    event->accept();
}

void TFittingGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_resizingRow >= 0) {
        setRowHeight(m_resizingRow, std::max(1, m_resizeStartHeight + pos.y() - m_resizeStartY));
        event->accept();
        return;
    }
    if (rowBorderAt(pos) >= 0)
        viewport()->setCursor(Qt::SplitVCursor);
    else
        viewport()->unsetCursor();
    QTableView::mouseMoveEvent(event);
}

void TFittingGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_resizingRow >= 0) {
        m_resizingRow = -1;
        event->accept();
        return;
    }
    const QModelIndex pressed = m_pressedCell;
    m_pressedCell = QPersistentModelIndex();
    QTableView::mouseReleaseEvent(event);
    // A plain click makes the clicked cell the whole selection, also when it
    // lands inside a block and opens the cell editor: a block left behind
    // would have the next command act on rows the user no longer means.
    const QModelIndex released = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !released.isValid() || released != pressed
        || (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) != 0
        || !(m_model->flags(released) & Qt::ItemIsSelectable))
        return;
    if (selectionModel()->selectedIndexes() != QModelIndexList{released})
        selectionModel()->select(released, QItemSelectionModel::ClearAndSelect);
    if (currentIndex() != released)
        selectionModel()->setCurrentIndex(released, QItemSelectionModel::NoUpdate);
}

std::pair<int, int> TFittingGrid::selectedRows() const
{
    const QModelIndexList cells = selectionModel()->selectedIndexes();
    if (cells.isEmpty()) {
        const int row = currentIndex().isValid() ? currentIndex().row() : 0;
        return {row + 1, row + 1};
    }
    int top = cells.first().row();
    int bottom = top;
    for (const QModelIndex &cell : cells) {
        top = std::min(top, cell.row());
        bottom = std::max(bottom, cell.row());
    }
    return {top + 1, bottom + 1};
}

} // namespace sorami
