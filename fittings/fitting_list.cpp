#include "fittings/fitting_list.h"

#include "fittings/fitting_line_reader.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"

#include <algorithm>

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

void FillFromCatalogueLines(TFittingList &list, const QStringList &lines)
{
    list.snapshot = lines;
    list.heading = FittingHeading();
    list.editable = true;
    list.rows.resize(lines.size());
    list.pickList.clear();
    list.pickRows.clear();
    TFittingLineReader reader;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        TFittingRow &row = list.rows[k];
        reader.Read(lines.at(k), row);
        row.number = QString::number(k + 1);
        if (HasSymbolAndHeight(row)) {
            list.pickList.append(row.symbol);
            list.pickRows.append(static_cast<int>(k + 1));
        }
    }
    FitToSixRowsKeepingPicks(list);
}

void LoadCatalogue(TFittingList &list, const QString &path)
{
    const QStringList lines = SplitLines(DecodeTextFile(ReadFileBytes(path)));
    FillFromCatalogueLines(list, lines);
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
    list.rows.resize(list.snapshot.size());
    list.pickList.clear();
    list.pickRows.clear();
    TFittingLineReader reader;
    for (qsizetype k = 0; k < list.snapshot.size(); ++k) {
        TFittingRow &row = list.rows[k];
        // Cells the line has no field for are emptied, as at start-up.
        reader.Read(list.snapshot.at(k), row);
        row.number = QString::number(k + 1);
        list.pickList.append(row.symbol);
        list.pickRows.append(static_cast<int>(k + 1));
    }
    FitToSixRowsKeepingPicks(list);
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
