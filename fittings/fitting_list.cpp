#include "fittings/fitting_list.h"

#include "fittings/fitting_line_reader.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <cstdint>

namespace sorami {
namespace {

constexpr int kDesignedRows = 6;
constexpr int kNumberedRows = 5;

// Columns 1 to 4 of a row from a split line; cells without a field are empty.
void ClearFields(TFittingRow &row)
{
    row.symbol.clear();
    row.height.clear();
    row.width.clear();
    row.openingRatio.clear();
}

bool HasSymbolAndHeight(const TFittingRow &row)
{
    return !row.symbol.isEmpty() && !row.height.isEmpty();
}

bool NeedsQuotes(const QString &field)
{
    for (QChar c : field) {
        const char16_t u = c.unicode();
        if (u == u',' || u == u'"' || (u >= 1 && u <= 32))
            return true;
    }
    return false;
}

QString QuotedIfNeeded(const QString &field)
{
    if (!NeedsQuotes(field))
        return field;
    QString quoted = field;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// The six-row rule for a list whose pick entries were just built: blank rows
// it drops past the sixth move the rows below them up, so every entry is
// pointed at its row's new number (at no row when its own row went).
void FitToSixRowsKeepingPicks(TFittingList &list)
{
    // Mostly no row goes, and every entry keeps its row.
    const QVector<TFittingRow> &rows = list.rows;
    const auto blank = [](const TFittingRow &row) { return row.IsBlank(); };
    if (rows.size() <= kDesignedRows || std::none_of(rows.begin() + kDesignedRows, rows.end(), blank)) {
        FitToSixRows(list);
        return;
    }
    QVector<int> newNumber(list.rows.size());
    int next = 0;
    for (qsizetype k = 0; k < list.rows.size(); ++k)
        newNumber[k] = k < kDesignedRows || !list.rows.at(k).IsBlank() ? ++next : 0;
    FitToSixRows(list);
    for (int &row : list.pickRows)
        row = row >= 1 && row <= newNumber.size() ? newNumber.at(row - 1) : 0;
}

// Selected block of 1-based rows, kept inside the list.
bool ClampBlock(const TFittingList &list, int &top, int &bottom)
{
    const int count = static_cast<int>(list.rows.size());
    if (count == 0)
        return false;
    if (top > bottom)
        std::swap(top, bottom);
    top = std::clamp(top, 1, count);
    bottom = std::clamp(bottom, 1, count);
    return true;
}

} // namespace

QStringList FittingHeading()
{
    return {QStringLiteral("　番号"), QStringLiteral("建具記号"), QStringLiteral("タテ(m)"),
            QStringLiteral("ヨコ(m)"), QStringLiteral("開口率")};
}

TFittingList DesignedFittingList()
{
    TFittingList list;
    list.heading = QStringList(5, QString());
    list.rows.resize(kDesignedRows);
    return list;
}

namespace {

// The lines of c[0, n) as SplitLines splits them: each CR and each LF ends
// one, but the LF of a CR LF pair, and a last line needs no break. Counted
// in blocks with 16-bit counters, which the compiler vectorizes well.
qsizetype CountLines(const char16_t *c, qsizetype n)
{
    qsizetype lines = 0;
    for (qsizetype from = 0; from < n; from += 0xFFFF) {
        const qsizetype to = std::min(n, from + 0xFFFF);
        std::uint16_t breaks = 0;
        for (qsizetype i = from; i < to; ++i)
            breaks += (c[i] == u'\n') | (c[i] == u'\r');
        std::uint16_t pairs = 0;
        for (qsizetype i = from; i < std::min(to, n - 1); ++i)
            pairs += (c[i] == u'\r') & (c[i + 1] == u'\n');
        lines += breaks - pairs;
    }
    if (n > 0 && c[n - 1] != u'\n' && c[n - 1] != u'\r')
        ++lines;
    return lines;
}

// Fills list rows from catalogue lines handed to Add one by one, in order.
class TRowFiller final
{
public:
    TRowFiller(TFittingList &list, qsizetype lines) : m_list(list)
    {
        list.heading = FittingHeading();
        list.editable = true;
        list.rows.resize(lines);
        list.pickList.clear();
        list.pickRows.clear();
        m_rows = list.rows.data();
    }

    void Add(QStringView line)
    {
        TFittingRow &row = m_rows[m_next];
        m_reader.Read(line, row);
        Complete(row);
    }

    // Reads the line that starts at `p`; returns where it ends.
    const char16_t *AddLine(const char16_t *p, const char16_t *end)
    {
        TFittingRow &row = m_rows[m_next];
        const char16_t *lineEnd = m_reader.ReadLine(p, end, row);
        Complete(row);
        return lineEnd;
    }

    void Finish()
    {
        // Every row an entry: 元に戻す makes the same rows and entries, so
        // they are kept for it now, shared.
        const bool everyRowPicked = m_list.pickList.size() == m_list.rows.size();
        FitToSixRowsKeepingPicks(m_list);
        if (everyRowPicked) {
            m_list.restored = std::make_shared<const TRestoredFittings>(
                TRestoredFittings{m_list.snapshot, m_list.rows, m_list.pickList, m_list.pickRows});
        } else {
            m_list.restored.reset();
        }
    }

private:
    void Complete(TFittingRow &row)
    {
        ++m_next;
        row.number = m_reader.Number(m_next);
        if (HasSymbolAndHeight(row)) {
            m_list.pickList.append(m_reader.Share(row.symbol));
            m_list.pickRows.append(static_cast<int>(m_next));
        }
    }

    TFittingList &m_list;
    TFittingRow *m_rows = nullptr;
    qsizetype m_next = 0;
    TFittingLineReader m_reader;
};

} // namespace

void FillFromCatalogueLines(TFittingList &list, const QStringList &lines)
{
    list.snapshot = lines;
    TRowFiller filler(list, lines.size());
    for (const QString &line : lines)
        filler.Add(line);
    filler.Finish();
}

void FillFromCatalogueText(TFittingList &list, QString &&text)
{
    TTextPool pool(std::move(text));
    const QStringView all = pool.Characters();
    const qsizetype n = all.size();
    const char16_t *c = reinterpret_cast<const char16_t *>(all.utf16());
    const qsizetype count = CountLines(c, n);
    QStringList snapshot(count);
    QString *line = snapshot.data();
    list.snapshot.clear();
    TRowFiller filler(list, count);
    const char16_t *p = c;
    const char16_t *const end = c + n;
    QString *const lastLine = line + count;
    while (p != end && line != lastLine) {
        const char16_t *lineEnd = filler.AddLine(p, end);
        const char16_t *next = lineEnd == end ? end
            : lineEnd + (*lineEnd == u'\r' && lineEnd + 1 != end && lineEnd[1] == u'\n' ? 2 : 1);
        // Its break becomes the line's '\0', now that its fields are read.
        *line++ = pool.Cut(p - c, lineEnd - p);
        p = next;
    }
    Q_ASSERT(line == lastLine && p == end);
    list.snapshot = std::move(snapshot);
    filler.Finish();
}

void LoadCatalogue(TFittingList &list, const QString &path)
{
    FillFromCatalogueText(list, DecodeTextFile(ReadFileBytes(path)));
}

void FitToSixRows(TFittingList &list)
{
    if (list.rows.size() < kDesignedRows) {
        list.rows.resize(kDesignedRows);
    } else {
        // Filled rows past the sixth are kept; only blank ones go.
        auto firstDropped = std::remove_if(list.rows.begin() + kDesignedRows, list.rows.end(),
                                           [](const TFittingRow &row) { return row.IsBlank(); });
        list.rows.erase(firstDropped, list.rows.end());
    }
    for (int k = 0; k < kNumberedRows; ++k)
        list.rows[k].number = QString::number(k + 1);
}

void ClearList(TFittingList &list)
{
    for (TFittingRow &row : list.rows)
        ClearFields(row);
}

void RestoreList(TFittingList &list)
{
    const std::shared_ptr<const TRestoredFittings> &known = list.restored;
    if (!known || known->snapshot.constData() != list.snapshot.constData()
        || known->snapshot.size() != list.snapshot.size()) {
        list.rows.resize(list.snapshot.size());
        list.pickList.clear();
        list.pickRows.clear();
        list.pickList.reserve(list.snapshot.size());
        list.pickRows.reserve(list.snapshot.size());
        TFittingLineReader reader;
        for (qsizetype k = 0; k < list.snapshot.size(); ++k) {
            TFittingRow &row = list.rows[k];
            // Cells the line has no field for are emptied, as at start-up.
            reader.Read(list.snapshot.at(k), row);
            row.number = reader.Number(k + 1);
            list.pickList.append(reader.Share(row.symbol));
            list.pickRows.append(static_cast<int>(k + 1));
        }
        FitToSixRowsKeepingPicks(list);
        list.restored = std::make_shared<const TRestoredFittings>(
            TRestoredFittings{list.snapshot, list.rows, list.pickList, list.pickRows});
        return;
    }
    // Made of this snapshot before: the same rows and entries, shared.
    list.rows = known->rows;
    list.pickList = known->pickList;
    list.pickRows = known->pickRows;
}

// A list without rows (an opened project can leave one) has no block to
// act on; the six-row rule alone gives it rows the grid can work with again.
void InsertRows(TFittingList &list, int top, int bottom)
{
    if (ClampBlock(list, top, bottom))
        list.rows.insert(top, bottom - top + 1, TFittingRow());
    FitToSixRows(list);
}

void DeleteRows(TFittingList &list, int top, int bottom)
{
    if (ClampBlock(list, top, bottom)) {
        if (top == 1 && bottom == list.rows.size())
            list.rows = {TFittingRow()};
        else
            list.rows.remove(top - 1, bottom - top + 1);
    }
    FitToSixRows(list);
}

void RebuildPickList(TFittingList &list)
{
    list.pickList.clear();
    list.pickRows.clear();
    for (qsizetype k = 0; k < list.rows.size(); ++k) {
        if (HasSymbolAndHeight(list.rows.at(k))) {
            list.pickList.append(list.rows.at(k).symbol);
            list.pickRows.append(static_cast<int>(k + 1));
        }
    }
}

TFittingTexts FittingTexts(const TFittingList &list, int n)
{
    if (n < 1 || n > list.rows.size())
        return {};
    const TFittingRow &row = list.rows.at(n - 1);
    return {row.height, row.width, row.openingRatio};
}

TFittingTexts PickedFittingTexts(const TFittingList &list, int position)
{
    // Each entry remembers the row it was built from, so a row left out of
    // the pick list above it does not shift the lookup.
    if (position >= 0 && position < list.pickRows.size())
        return FittingTexts(list, list.pickRows.at(position));
    return FittingTexts(list, position + 1);
}

QString FittingLine(const TFittingRow &row)
{
    return QuotedIfNeeded(row.symbol) + u',' + QuotedIfNeeded(row.height) + u',' + QuotedIfNeeded(row.width)
        + u',' + QuotedIfNeeded(row.openingRatio);
}

QStringList CatalogueLines(const TFittingList &list)
{
    QStringList lines;
    lines.reserve(list.rows.size());
    for (const TFittingRow &row : list.rows)
        lines.append(FittingLine(row));
    return lines;
}

void WriteCatalogue(const TFittingList &list, const QString &path)
{
    WriteLinesAtomically(path, CatalogueLines(list));
}

} // namespace sorami
