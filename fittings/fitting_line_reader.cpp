#include "fittings/fitting_line_reader.h"

#include "fittings/split_fields.h"

#include <algorithm>

namespace sorami {

QString TFittingLineReader::RecentTexts::Text(QStringView field, TTextPool &pool)
{
    const qsizetype size = field.size();
    const char16_t *chars = field.utf16();
    for (const QString &seen : m_seen) {
        if (seen.size() != size)
            continue;
        const auto *known = reinterpret_cast<const char16_t *>(seen.constData());
        qsizetype i = 0;
        while (i < size && known[i] == chars[i])
            ++i;
        if (i == size)
            return pool.Again(seen);
    }
    QString text = pool.Text(field);
    m_seen[m_next] = text;
    m_next = (m_next + 1) % kSlots;
    return text;
}

class TFittingLineReader::CellSink final
{
public:
    CellSink(TFittingLineReader &reader, TFittingRow &row)
        : m_reader(reader), m_cells{&row.symbol, &row.height, &row.width, &row.openingRatio}
    {
    }

    void operator()(QStringView field)
    {
        if (m_fields == 0)
            *m_cells[0] = m_reader.m_pool.Text(field);
        else if (m_fields < 4)
            *m_cells[m_fields] = m_reader.m_columns[m_fields - 1].Text(field, m_reader.m_pool);
        ++m_fields;
    }

    // Cells the line has no field for become empty.
    int Finish()
    {
        for (int j = m_fields; j < 4; ++j)
            m_cells[j]->clear();
        return m_fields;
    }

private:
    TFittingLineReader &m_reader;
    QString *m_cells[4];
    int m_fields = 0;
};

int TFittingLineReader::Read(QStringView line, TFittingRow &row)
{
    CellSink sink(*this, row);
    ForEachField(line, sink);
    return sink.Finish();
}

const char16_t *TFittingLineReader::ReadLine(const char16_t *p, const char16_t *end, TFittingRow &row)
{
    CellSink sink(*this, row);
    const char16_t *lineEnd = ForEachFieldOfLine(p, end, sink);
    sink.Finish();
    return lineEnd;
}

QString TFittingLineReader::Number(qsizetype n)
{
    constexpr int kRoom = sizeof m_digits / sizeof *m_digits;
    char16_t *const end = m_digits + kRoom;
    if (n == m_number + 1 && m_number >= 0) {
        // One more: the nines at the end become zeros, the digit before
        // them goes up, or a one goes in front.
        char16_t *p = end;
        while (p != end - m_digitCount && p[-1] == u'9')
            *--p = u'0';
        if (p == end - m_digitCount)
            *(end - ++m_digitCount) = u'1';
        else
            ++p[-1];
    } else {
        qsizetype rest = n;
        m_digitCount = 0;
        do {
            *(end - ++m_digitCount) = static_cast<char16_t>(u'0' + rest % 10);
            rest /= 10;
        } while (rest > 0);
    }
    m_number = n;
    return m_pool.Text(QStringView(end - m_digitCount, m_digitCount));
}

} // namespace sorami
