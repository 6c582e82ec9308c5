#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>

namespace sorami {

// One row of the fitting catalogue; all texts, kept exactly as typed or read.
struct TFittingRow
{
    QString number;       // display number, column 0; never written to a file
    QString symbol;       // 建具記号
    QString height;       // タテ(m)
    QString width;        // ヨコ(m)
    QString openingRatio; // 開口率

    bool IsBlank() const { return symbol.isEmpty() && height.isEmpty() && width.isEmpty() && openingRatio.isEmpty(); }
    bool operator==(const TFittingRow &o) const
    {
        return number == o.number && symbol == o.symbol && height == o.height && width == o.width
            && openingRatio == o.openingRatio;
    }
    bool operator!=(const TFittingRow &o) const { return !(*this == o); }
};

// The three dimension texts of a fitting row.
struct TFittingTexts
{
    QString height;
    QString width;
    QString openingRatio;
};

struct TRestoredFittings;

// The fitting list as the grid shows it, with its start-up snapshot and the
// pick list all thirty symbol boxes offer.
struct TFittingList
{
    QStringList heading;         // five heading cells; empty as designed
    QVector<TFittingRow> rows;   // rows[0] is list row 1
    QStringList snapshot;        // catalogue lines as read at start-up
    QStringList pickList;        // entries of every symbol box
    QVector<int> pickRows;       // list row (1-based) each pick entry stands for
    bool editable = false;       // cells editable, rows and columns resizable
    // What 元に戻す makes of the snapshot, kept once made while the snapshot
    // is the one it was made of; it follows from the snapshot, so it takes
    // no part in comparing lists.
    std::shared_ptr<const TRestoredFittings> restored;

    bool operator==(const TFittingList &o) const
    {
        return heading == o.heading && rows == o.rows && snapshot == o.snapshot && pickList == o.pickList
            && pickRows == o.pickRows && editable == o.editable;
    }
    bool operator!=(const TFittingList &o) const { return !(*this == o); }
};

// The list as designed, before any catalogue is loaded: six blank rows,
// empty heading, no pick entries, not editable.
TFittingList DesignedFittingList();

// The five heading cells, split from the designed heading text.
QStringList FittingHeading();

// Start-up steps 2 to 6 of the catalogue load, from the lines already read.
void FillFromCatalogueLines(TFittingList &list, const QStringList &lines);
// The same from the file's decoded text, split into lines as SplitLines
// does; the lines and cells share a few buffers instead of one each.
void FillFromCatalogueText(TFittingList &list, QString &&text);

// Reads te.txt (or any catalogue path) into the list; throws SoramiError
// with the file-open message and leaves the list untouched on failure.
void LoadCatalogue(TFittingList &list, const QString &path);

// Six rows: blank rows are added or dropped past the sixth (filled rows are
// kept); rows 1 to 5 are numbered, row 6 keeps its number.
void FitToSixRows(TFittingList &list);

// クリア: empties columns 1 to 4 of every row.
void ClearList(TFittingList &list);
// 元に戻す: rows and pick list rebuilt from the snapshot, every row listed.
void RestoreList(TFittingList &list);
// 行挿入: bottom - top + 1 blank rows after row `top` (1-based).
void InsertRows(TFittingList &list, int top, int bottom);
// 行削除: removes rows top to bottom (1-based).
void DeleteRows(TFittingList &list, int top, int bottom);
// Pick list from the rows that have a symbol and a height.
void RebuildPickList(TFittingList &list);

// The rows and pick entries 元に戻す makes of `snapshot`.
struct TRestoredFittings
{
    QStringList snapshot;
    QVector<TFittingRow> rows;
    QStringList pickList;
    QVector<int> pickRows;
};

// Texts of list row n (1-based); empty texts when there is no such row.
TFittingTexts FittingTexts(const TFittingList &list, int n);
// Texts of the row the pick entry at `position` stands for.
TFittingTexts PickedFittingTexts(const TFittingList &list, int position);

// One catalogue or project line: the four texts joined by ",", a field in
// double quotes only where it would not split back to itself.
QString FittingLine(const TFittingRow &row);
QStringList CatalogueLines(const TFittingList &list);
// EncodeLines(CatalogueLines(list)), the catalogue file's bytes, made in one
// pass over the cells; nothing when a cell holds a CR or LF (such a line
// would not read back as one and is not written).
std::optional<QByteArray> CatalogueBytes(const TFittingList &list);

// Writes the rows to the catalogue file (code page 932, CR LF, atomically).
void WriteCatalogue(const TFittingList &list, const QString &path);

} // namespace sorami
