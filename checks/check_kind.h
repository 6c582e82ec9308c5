#pragma once

// The registry of check kinds: one row per kind holds what every caller
// would otherwise write out per kind (its names, its tab, its tick and its
// operations in both bases), so that a caller runs, shows and writes any
// kind by looking its row up. Adding a kind is one row and its functions.

#include "checks/law_result.h"
#include "project/room_project.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace sorami {

class Prompter;
class TCalcLog;
struct TAdvisory;
struct TCheckResult;
struct TDistanceFacts;
struct TLawDifference;
struct TSuggestion;

// A kind of check: its place in the table of kinds. A kind registered
// beyond the three has no name of its own here.
enum class TCheckKind : int { Daylight, Ventilation, Smoke };

// The verdict the notes key on: true when the check counts as ＮＧ.
using TNgOf = std::function<bool(const TCheckResult &)>;

// What a classic 計　算 leaves: the kind's own record (shared, never
// changed, read only through the row's operations) and its figures.
struct TClassicRun
{
    std::shared_ptr<const void> record;
    bool ng = false;
    double requiredArea = 0;
    double totalArea = 0;
};

// A row of a tab a change may be offered for: one with a fitting that takes part.
struct TRowCandidate
{
    int k = 0; // from 0
    QString symbol;
    double quantity = 0;
};

// A change what would pass tries on one row: its quantity, or for
// daylighting its horizontal distance.
struct TRowChange
{
    enum class Box { Quantity, HorizontalDistance };
    Box box = Box::Quantity;
    int k = 0;        // from 0
    qint64 value = 0; // the whole quantity, or the distance in whole centimetres
};

// The change as 計　算 reads its text (the quantity, or the distance in
// metres) and as the law basis reads it, exactly.
double ClassicValue(const TRowChange &change);
TExact LawValue(const TRowChange &change);

// A classic check's verdict and sum computed again with a row changed.
struct TChangedRun
{
    bool ng = false;
    double totalArea = 0;
};

// What solving a row's quantity needs of a check: the row's area, and its
// area for a quantity of 1 before any rounding.
struct TClassicRowArea
{
    double area = 0;
    double unit = 0;
};
struct TLawRowArea
{
    TExact area;
    TExact unit;
};

// One member of an opening row as the summaries list it, in the row's
// order: a text, a classic double, an exact law number or a flag.
struct TRowField
{
    enum class Type { Text, Number, Exact, Boolean };
    const char *key = "";
    Type type = Type::Text;
    QString text;
    double number = 0;
    TExact exact;
    bool flag = false;
};
using TRowFields = QVector<TRowField>;

// A kind's row. Every operation is required unless it says it may be null.
struct TCheckKindRow
{
    TCheckKind kind = TCheckKind::Daylight;
    QString title;        // 採光
    QString recordTitle;  // 採光算定, the record's heading
    const char *jsonKey = ""; // "daylight"
    int tab = 0;          // the window's tab
    bool TRoomProject::*tick = nullptr;            // the 計算選択 box that runs it
    // The tab's verdict and sum panels; null for a kind without a tab.
    QString TRoomProject::*verdictPanel = nullptr;
    QString TRoomProject::*sumPanel = nullptr;
    // A row's result panel, and クリア of the tab; null for a kind without a tab.
    QString *(*resultText)(TRoomProject &doc, int k) = nullptr;
    void (*clear)(TRoomProject &doc) = nullptr;

    // The classic basis. 計　算 on `doc` (writes its panels and fills);
    // throws SoramiError where the calculation stops.
    TClassicRun (*calculate)(TRoomProject &doc, Prompter &prompter) = nullptr;
    // The same from the kind's last record (null: from zero), which a
    // calculation keeps where the inputs leave a figure unread, as the
    // window's 計　算 does from one press to the next; null: from zero.
    TClassicRun (*calculateAfter)(const void *previous, TRoomProject &doc, Prompter &prompter) = nullptr;
    // A record at zero, to compare a law result with when the classic
    // calculation stopped.
    std::shared_ptr<const void> (*blankRecord)() = nullptr;
    // 決　定 of a record `calculate` made.
    void (*commit)(const void *record, const TRoomProject &doc, TCalcLog &log) = nullptr;
    double (*floorArea)(const void *record) = nullptr;
    double (*ratio)(const void *record) = nullptr;
    int (*usedRows)(const void *record) = nullptr;
    // How the law result of the same snapshot stands against the record.
    TLawDifference (*compareBases)(const void *record, const TLawCheck &law) = nullptr;

    // The law basis, from the document before a classic 計　算 writes it.
    std::shared_ptr<const TLawCheck> (*lawCompute)(const TRoomProject &doc) = nullptr;
    // The law verdict alone (ＮＧ or not), nothing when it cannot judge;
    // for checking changed rooms many times.
    std::optional<bool> (*lawNg)(const TRoomProject &doc) = nullptr;
    void (*showLawPanels)(const TLawCheck &law, TRoomProject &doc) = nullptr;
    void (*commitLaw)(const TLawCheck &law, const TRoomProject &doc, TCalcLog &log) = nullptr;

    // What would pass: the quantity box of a row of the tab; the rows a
    // change may be offered for in each basis.
    QString *(*quantityText)(TRoomProject &doc, int k) = nullptr; // for a row a candidate names
    QVector<TRowCandidate> (*classicCandidates)(const void *record) = nullptr;
    QVector<TRowCandidate> (*lawCandidates)(const TLawCheck &law) = nullptr;
    // A classic rerun passes only when this does not hold; null: nothing more.
    bool (*belowMinimum)(const TRoomProject &doc, double totalArea) = nullptr;
    // Classic basis, no row with a fitting: the inputs to name, when they
    // are more than a fitting; null: a fitting.
    void (*classicMissing)(const void *record, TSuggestion &suggestion) = nullptr;
    // A row's horizontal distance box, and what the distance search needs
    // of the row; null for a kind whose rows have no distance.
    QString *(*distanceText)(TRoomProject &doc, int k) = nullptr;
    bool (*distanceFacts)(const TCheckResult &check, TBasis basis, int k, TDistanceFacts &facts) = nullptr;

    // What would pass without reading a text again, each null for a kind
    // whose changed rooms are checked on a changed copy of the document: a
    // record's verdict and sum computed again with a row changed, as 計　算
    // would compute them (nothing where it would stop); the ＮＧ of a judged
    // law result computed again so; a row's area and area per unit in each;
    // the least sum a classic pass needs beside the required area (0: none).
    std::optional<TChangedRun> (*classicChanged)(const void *record, const TRoomProject &doc,
                                                 const TRowChange &change) = nullptr;
    bool (*lawNgChanged)(const TLawCheck &law, const TRowChange &change) = nullptr;
    TClassicRowArea (*classicRowArea)(const void *record, int k) = nullptr;
    TLawRowArea (*lawRowArea)(const TLawCheck &law, int k) = nullptr;
    double (*classicLeastSum)(const TRoomProject &doc) = nullptr;

    // The notes on what the check leaves to the designer (see AdvisoriesFor);
    // null: none.
    void (*notes)(const TRoomProject &doc, const TCheckResult &check, const QVector<TCheckResult> &checks,
                  const TNgOf &ngOf, QVector<TAdvisory> &out) = nullptr;

    // The rows the summaries list: the record's rows that took part, or the
    // law result's counted rows.
    QVector<TRowFields> (*classicRowFields)(const void *record) = nullptr;
    QVector<TRowFields> (*lawRowFields)(const TLawCheck &law) = nullptr;
};

// Every kind in the window's order (採光, 換気, 排煙, then any registered).
const QVector<TCheckKind> &CheckKinds();
// The row of a kind in CheckKinds().
const TCheckKindRow &KindRow(TCheckKind kind);
// 採光, 換気, 排煙.
QString CheckTitle(TCheckKind kind);

// Adds a kind after the others and gives it its place; only before any
// check runs (a static initializer), since the table is read unguarded.
TCheckKind RegisterCheckKind(TCheckKindRow row);

} // namespace sorami
