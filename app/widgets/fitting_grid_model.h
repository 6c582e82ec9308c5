#pragma once

#include "fittings/fitting_list.h"

#include <QAbstractTableModel>

namespace sorami {

// The fitting list as the grid shows it: the heading cells in the header,
// column 0 the row numbers (never editable), columns 1 to 4 the four texts
// (editable only once a catalogue has been loaded).
class TFittingGridModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFittingGridModel)

public:
    explicit TFittingGridModel(QObject *parent = nullptr);

    const TFittingList &list() const { return m_list; }
    void setList(const TFittingList &list);

    // Without the virtual row and column counts of the stock index: a view
    // asks for an index per row, 100,000 of them in one go in places.
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void rowsReplaced();

private:
    TFittingList m_list;
};

} // namespace sorami
