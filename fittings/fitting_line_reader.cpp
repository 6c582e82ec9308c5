/*
 * Splits a catalogue line into the four texts of a row. The three columns after the symbol each
 * keep their recent texts, so a repeated value shares one string instead of being allocated again.
 */
#include "fittings/fitting_line_reader.h"

#include "fittings/split_fields.h"

namespace sorami {

QString TFittingLineReader::RecentTexts::Text(QStringView field)
{
    for (const QString &seen : m_seen) {
        if (seen.size() == field.size() && seen == field)
            return seen;
    }
    QString text = field.toString();
    // The slots are overwritten in turn, and a hit does not renew its slot.
    m_seen[m_next] = text;
    m_next = (m_next + 1) % kSlots;
    return text;
}

int TFittingLineReader::Read(QStringView line, TFittingRow &row)
{
    QString *cells[] = {&row.symbol, &row.height, &row.width, &row.openingRatio};
    int fields = 0;
    ForEachField(line, [&](QStringView field) {
        if (fields == 0)
            row.symbol = field.toString();
        else if (fields < 4)
            *cells[fields] = m_columns[fields - 1].Text(field);
        // Fields past the fourth are counted but not stored, so the result can exceed 4.
        ++fields;
    });
    // Clears what a reused row still holds: a line of two fields empties width and openingRatio.
    for (int j = fields; j < 4; ++j)
        cells[j]->clear();
    return fields;
}

} // namespace sorami
