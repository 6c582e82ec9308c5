#pragma once

// Compact pictures of a fitting list's cells, for comparing whole lists.

#include "fittings/fitting_list.h"

#include <QStringList>

namespace sorami::test {

// "S,H,W,R" per row; another separator where the cells hold commas.
inline QStringList Cells(const TFittingList &list, QChar separator = u',')
{
    QStringList out;
    for (const TFittingRow &r : list.rows)
        out << r.symbol + separator + r.height + separator + r.width + separator + r.openingRatio;
    return out;
}

// The number column, row by row.
inline QStringList Numbers(const TFittingList &list)
{
    QStringList out;
    for (const TFittingRow &r : list.rows)
        out << r.number;
    return out;
}

} // namespace sorami::test
