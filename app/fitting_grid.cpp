#include "app/fitting_grid.h"

#include "app/fitting_grid_model.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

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
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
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
        setCurrentIndex(m_model->index(0, 1));
    }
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
    if (row < 0) {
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
    QTableView::mouseReleaseEvent(event);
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
