#pragma once

#include "fittings/fitting_list.h"
#include "fittings/text_pool.h"

#include <QString>
#include <QStringView>

namespace sorami {

// Reads the cells of fitting rows from their lines (the comma-list rule).
// The cells are cut from a few shared buffers (TTextPool) rather than
// allocated one by one, and a catalogue repeats a few sizes and ratios over
// many rows, so the last few distinct texts of each dimension column are
// handed out again: a large list then holds one copy of "1.8" and not one
// per row.
class TFittingLineReader final
{
public:
    // Sets the row's four cells from the line's first four fields; cells
    // the line has no field for become empty. Returns the number of fields.
    int Read(QStringView line, TFittingRow &row);
    // The same for the line that starts at `p` in a text ending at `end`;
    // returns where the line ends (its CR or LF, or `end`).
    const char16_t *ReadLine(const char16_t *p, const char16_t *end, TFittingRow &row);
    // The display number of list row n, from the same buffers.
    QString Number(qsizetype n);
    // Another copy of a cell this reader gave, sharing its characters.
    QString Share(const QString &cell) { return m_pool.Again(cell); }

private:
    // Sets cells[0..3] from the fields handed to the returned sink in turn.
    class CellSink;

    class RecentTexts final
    {
    public:
        QString Text(QStringView field, TTextPool &pool);

    private:
        static constexpr int kSlots = 8;
        QString m_seen[kSlots];
        int m_next = 0;
    };

    TTextPool m_pool;
    RecentTexts m_columns[3]; // タテ, ヨコ, 開口率
    // The last number made, as digits: the next one is mostly one more.
    qsizetype m_number = -1;
    char16_t m_digits[20] = {};
    int m_digitCount = 0;
};

} // namespace sorami
