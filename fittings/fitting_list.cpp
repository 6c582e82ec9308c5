#include "fittings/fitting_list.h"

#include "fittings/fitting_line_reader.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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
    // Mostly the entries there are the ones the rows give: they are kept,
    // shared with every copy of the list, and only what differs is redone.
    const auto same = [](const QString &a, const QString &b) {
        return a.size() == b.size() && (a.constData() == b.constData() || a == b);
    };
    const qsizetype known = std::min(list.pickList.size(), list.pickRows.size());
    const QString *knownEntries = std::as_const(list.pickList).constData();
    const int *knownRows = std::as_const(list.pickRows).constData();
    qsizetype kept = 0;
    bool unchanged = true;
    for (qsizetype k = 0; k < list.rows.size(); ++k) {
        const TFittingRow &row = std::as_const(list.rows).constData()[k];
        if (!HasSymbolAndHeight(row))
            continue;
        if (unchanged) {
            if (kept < known && knownRows[kept] == k + 1 && same(knownEntries[kept], row.symbol)) {
                ++kept;
                continue;
            }
            unchanged = false;
            list.pickList.resize(kept);
            list.pickRows.resize(kept);
        }
        list.pickList.append(row.symbol);
        list.pickRows.append(static_cast<int>(k + 1));
    }
    if (unchanged && (kept != list.pickList.size() || kept != list.pickRows.size())) {
        list.pickList.resize(kept);
        list.pickRows.resize(kept);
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

namespace {

// Writes the file's bytes behind a pointer, growing the array when a cell
// might not fit.
class TByteWriter final
{
public:
    explicit TByteWriter(qsizetype estimate) { m_out.resize(std::max<qsizetype>(estimate, 64)); }

    // Room for n more bytes.
    char *Room(qsizetype n)
    {
        if (m_out.size() - m_used < n)
            m_out.resize(std::max(m_out.size() * 2, m_used + n));
        return m_out.data() + m_used;
    }
    void Advance(qsizetype n) { m_used += n; }
    void Append(const QByteArray &bytes)
    {
        std::memcpy(Room(bytes.size()), bytes.constData(), static_cast<size_t>(bytes.size()));
        m_used += bytes.size();
    }
    QByteArray Take()
    {
        m_out.resize(m_used);
        return std::move(m_out);
    }

private:
    QByteArray m_out;
    qsizetype m_used = 0;
};

// Writes one cell as FittingLine writes it and EncodeLines encodes it:
// ASCII as it is, anything else through the code page. False for a cell
// with a CR or LF.
bool WriteCell(TByteWriter &out, const QString &cell)
{
    const auto *p = reinterpret_cast<const char16_t *>(cell.constData());
    const qsizetype n = cell.size();
    bool quoted = false;
    bool ascii = true;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c == u',' || c == u'"' || (c >= 1 && c <= 32)) {
            if (c == u'\r' || c == u'\n')
                return false;
            quoted = true;
        }
        ascii = ascii && c < 0x80;
    }
    if (!ascii) {
        out.Append(EncodeAnsi(QuotedIfNeeded(cell)));
        return true;
    }
    // At most every character a doubled quote, and the two around.
    char *const begin = out.Room(2 * n + 2);
    char *w = begin;
    if (quoted)
        *w++ = '"';
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == u'"')
            *w++ = '"';
        *w++ = static_cast<char>(p[i]);
    }
    if (quoted)
        *w++ = '"';
    out.Advance(w - begin);
    return true;
}

// A row whose cells are all printable ASCII without a comma or a quote, as
// nearly every catalogue row is, copied as it is in one go; false (nothing
// written) for any other row.
bool WritePlainRow(TByteWriter &out, const TFittingRow &row)
{
    const QString *cells[] = {&row.symbol, &row.height, &row.width, &row.openingRatio};
    qsizetype size = 5;
    for (const QString *cell : cells)
        size += cell->size();
    char *const begin = out.Room(size);
    char *w = begin;
    bool other = false;
    for (const QString *cell : cells) {
        if (cell != cells[0])
            *w++ = ',';
        const auto *p = reinterpret_cast<const char16_t *>(cell->constData());
        const qsizetype n = cell->size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = p[i];
            other |= (static_cast<char16_t>(c - 33) > 126 - 33) | (c == u',') | (c == u'"');
            w[i] = static_cast<char>(c);
        }
        w += n;
    }
    *w++ = '\r';
    *w++ = '\n';
    if (other)
        return false;
    out.Advance(w - begin);
    return true;
}

} // namespace

std::optional<QByteArray> CatalogueBytes(const TFittingList &list)
{
    qsizetype estimate = 0;
    for (const TFittingRow &row : list.rows)
        estimate += row.symbol.size() + row.height.size() + row.width.size() + row.openingRatio.size() + 5;
    TByteWriter out(estimate);
    for (const TFittingRow &row : list.rows) {
        if (WritePlainRow(out, row))
            continue;
        if (!WriteCell(out, row.symbol))
            return std::nullopt;
        for (const QString *cell : {&row.height, &row.width, &row.openingRatio}) {
            *out.Room(1) = ',';
            out.Advance(1);
            if (!WriteCell(out, *cell))
                return std::nullopt;
        }
        char *end = out.Room(2);
        end[0] = '\r';
        end[1] = '\n';
        out.Advance(2);
    }
    return out.Take();
}

void WriteCatalogue(const TFittingList &list, const QString &path)
{
    WriteReadableLinesAtomically(path, CatalogueLines(list));
}

} // namespace sorami
