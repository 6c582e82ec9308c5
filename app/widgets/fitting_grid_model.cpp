#include "app/widgets/fitting_grid_model.h"

#include "app/widgets/single_line_validator.h"

#include <QApplication>
#include <QPalette>

namespace sorami {
namespace {

constexpr int kColumns = 5;

QString *Cell(TFittingRow &row, int column)
{
    switch (column) {
    case 1: return &row.symbol;
    case 2: return &row.height;
    case 3: return &row.width;
    case 4: return &row.openingRatio;
    default: return nullptr;
    }
}

QString CellText(const TFittingRow &row, int column)
{
    switch (column) {
    case 0: return row.number;
    case 1: return row.symbol;
    case 2: return row.height;
    case 3: return row.width;
    case 4: return row.openingRatio;
    default: return QString();
    }
}

} // namespace

TFittingGridModel::TFittingGridModel(QObject *parent) : QAbstractTableModel(parent), m_list(DesignedFittingList()) {}

void TFittingGridModel::setList(const TFittingList &list)
{
    if (list.rows.size() == m_list.rows.size() && list.editable == m_list.editable) {
        // Rows shared with the ones shown are those rows; rows of their own
        // are taken as changed, which costs the view a redraw, where
        // comparing 100,000 rows cell by cell would cost far more.
        const bool sameCells = list.rows.constData() == m_list.rows.constData() && list.heading == m_list.heading;
        m_list = list;
        if (sameCells)
            return;
        if (!m_list.rows.isEmpty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
        emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
        return;
    }
    beginResetModel();
    m_list = list;
    endResetModel();
    emit rowsReplaced();
}

QModelIndex TFittingGridModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= m_list.rows.size() || column < 0 || column >= kColumns)
        return {};
    return createIndex(row, column);
}

int TFittingGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_list.rows.size());
}

int TFittingGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant TFittingGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.rows.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return CellText(m_list.rows.at(index.row()), index.column());
    if (role == Qt::BackgroundRole && index.column() == 0)
        return QApplication::palette().button();
    return {};
}

bool TFittingGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_list.rows.size() || !m_list.editable)
        return false;
    QString *cell = Cell(m_list.rows[index.row()], index.column());
    if (!cell)
        return false;
    const QString text = SingleLineText(value.toString());
    if (*cell != text) {
        *cell = text;
        emit dataChanged(index, index);
    }
    return true;
}

QVariant TFittingGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_list.heading.size() ? m_list.heading.at(section) : QString();
    return QString();
}

Qt::ItemFlags TFittingGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_list.editable)
        result |= Qt::ItemIsEditable;
    return result;
}

} // namespace sorami
