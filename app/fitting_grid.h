#pragma once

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

    TFittingGridModel *gridModel() const { return m_model; }
    // The first and last list row (1-based) of the selected block; the
    // current cell's row when nothing is selected.
    std::pair<int, int> selectedRows() const;

private:
    void applyDesign();

    TFittingGridModel *m_model;
};

} // namespace sorami
