#pragma once

#include "fittings/fitting_list.h"

#include <QString>
#include <QStringView>

namespace sorami {

// Reads the cells of fitting rows from their lines (the comma-list rule).
// A catalogue repeats a few sizes and ratios over many rows, so the last
// few distinct texts of each dimension column are handed out again as
// shared copies: a large list then holds one copy of "1.8" and not one
// per row.
class TFittingLineReader final
{
public:
    // Sets the row's four cells from the line's first four fields; cells
    // the line has no field for become empty. Returns the number of fields.
    int Read(QStringView line, TFittingRow &row);

private:
    class RecentTexts final
    {
    public:
        QString Text(QStringView field);

    private:
        static constexpr int kSlots = 8;
        QString m_seen[kSlots];
        int m_next = 0;
    };
    RecentTexts m_columns[3]; // タテ, ヨコ, 開口率
};

} // namespace sorami
