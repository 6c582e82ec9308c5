#pragma once

#include "project/room_project.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace sorami {

// How a field stands in the project file, and what kind of control shows it.
enum class TFieldKind {
    FittingRows, // lines 1 to N: N, then the fitting list's rows; the grid
    EditText,    // one text line; an edit box
    PanelText,   // one text line; a panel: a row's result, a sum or a verdict, which a calculation writes
    Tick,        // one line, TRUE or FALSE; a check box
    Radio,       // one integer line, the selected item; a radio group
    SymbolBox,   // an integer line, the selection in the pick list, then a text line; a symbol box
    ItemBox,     // the same with the box's own items; a drop-down box
};

// Which reset commands set a field, and to what.
enum TResetBy : unsigned { kNoReset = 0, kNewProject = 1, kClearAll = 2, kBothResets = 3 };
struct TFieldReset
{
    unsigned by = kNoReset;
    int value = 0;                  // a tick (0 or 1), a radio item, a box position (-1 none)
    QString (*caption)() = nullptr; // a text's reset text; none: empty
    // A panel's start-up text, which clearing the result panels leaves
    // standing (the resets themselves replace it); none: the caption's.
    QString (*startCaption)() = nullptr;
};

// One member of the document, or the member of every row of one tab,
// reached by tab row (0 for a member of the document itself).
template <typename T>
struct TMember
{
    T &(*at)(TRoomProject &doc, size_t row) = nullptr;
    const T &(*of)(const TRoomProject &doc, size_t row) = nullptr;

    explicit constexpr operator bool() const { return at != nullptr; }
};

// The object names of a tab field's controls, rows ① to ⑩.
struct TRowControlNames
{
    std::array<const char *, kTabRows> rows{};

    constexpr QLatin1String operator[](size_t row) const { return QLatin1String(rows.at(row)); }
};

// The controls that show the document's fields. The field table binds each
// field to one of them; the window's builders make them by these names.
namespace names {

inline constexpr QLatin1String kFittingGrid{"StringGrid1"};
inline constexpr QLatin1String kBuildingNameEdit{"Edit1"};
inline constexpr QLatin1String kRoomNameEdit{"Edit63"};
inline constexpr QLatin1String kFloorAreaEdit{"Edit2"};
inline constexpr QLatin1String kSelectDaylightBox{"CheckBox1"};
inline constexpr QLatin1String kSelectVentilationBox{"CheckBox2"};
inline constexpr QLatin1String kSelectSmokeBox{"CheckBox3"};

inline constexpr QLatin1String kZoningGroup{"RadioGroup1"};
inline constexpr QLatin1String kRatioGroup{"RadioGroup2"};
inline constexpr TRowControlNames kDaylightSymbolBoxes{{"ComboBox1", "ComboBox3", "ComboBox5", "ComboBox7", "ComboBox9",
                                                        "ComboBox11", "ComboBox13", "ComboBox15", "ComboBox17",
                                                        "ComboBox19"}};
inline constexpr TRowControlNames kHorizontalDistanceEdits{
    {"Edit3", "Edit6", "Edit9", "Edit12", "Edit15", "Edit18", "Edit21", "Edit24", "Edit27", "Edit30"}};
inline constexpr TRowControlNames kVerticalDistanceEdits{
    {"Edit4", "Edit7", "Edit10", "Edit13", "Edit16", "Edit19", "Edit22", "Edit25", "Edit28", "Edit31"}};
inline constexpr TRowControlNames kSpecBoxes{{"ComboBox2", "ComboBox4", "ComboBox6", "ComboBox8", "ComboBox10",
                                              "ComboBox12", "ComboBox14", "ComboBox16", "ComboBox18", "ComboBox20"}};
inline constexpr TRowControlNames kRoadBoxes{{"CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7", "CheckBox8",
                                              "CheckBox9", "CheckBox10", "CheckBox11", "CheckBox12", "CheckBox13"}};
inline constexpr TRowControlNames kDaylightQuantityEdits{
    {"Edit5", "Edit8", "Edit11", "Edit14", "Edit17", "Edit20", "Edit23", "Edit26", "Edit29", "Edit32"}};
// Row ①'s is Panel4; Panel5 is the window's top bar.
inline constexpr TRowControlNames kDaylightResultPanels{
    {"Panel4", "Panel6", "Panel7", "Panel8", "Panel9", "Panel10", "Panel11", "Panel12", "Panel13", "Panel14"}};
inline constexpr QLatin1String kDaylightVerdictPanel{"Panel1"};
inline constexpr QLatin1String kDaylightSumPanel{"Panel15"};

inline constexpr QLatin1String kFireRoomBox{"CheckBox14"};
inline constexpr TRowControlNames kVentSymbolBoxes{{"ComboBox21", "ComboBox22", "ComboBox23", "ComboBox24",
                                                    "ComboBox25", "ComboBox26", "ComboBox27", "ComboBox28",
                                                    "ComboBox29", "ComboBox30"}};
inline constexpr TRowControlNames kVentQuantityEdits{
    {"Edit33", "Edit34", "Edit35", "Edit36", "Edit37", "Edit38", "Edit39", "Edit40", "Edit41", "Edit42"}};
inline constexpr TRowControlNames kVentResultPanels{
    {"Panel16", "Panel17", "Panel18", "Panel19", "Panel20", "Panel21", "Panel22", "Panel23", "Panel24", "Panel25"}};
inline constexpr QLatin1String kVentVerdictPanel{"Panel2"};
inline constexpr QLatin1String kVentSumPanel{"Panel26"};

inline constexpr TRowControlNames kSmokeSymbolBoxes{{"ComboBox31", "ComboBox32", "ComboBox33", "ComboBox34",
                                                     "ComboBox35", "ComboBox36", "ComboBox37", "ComboBox38",
                                                     "ComboBox39", "ComboBox40"}};
inline constexpr TRowControlNames kEffectiveHeightEdits{
    {"Edit43", "Edit44", "Edit45", "Edit46", "Edit47", "Edit48", "Edit49", "Edit50", "Edit51", "Edit52"}};
inline constexpr TRowControlNames kSmokeQuantityEdits{
    {"Edit53", "Edit54", "Edit55", "Edit56", "Edit57", "Edit58", "Edit59", "Edit60", "Edit61", "Edit62"}};
inline constexpr TRowControlNames kSmokeResultPanels{
    {"Panel27", "Panel28", "Panel29", "Panel30", "Panel31", "Panel32", "Panel33", "Panel34", "Panel35", "Panel36"}};
inline constexpr QLatin1String kSmokeVerdictPanel{"Panel3"};
inline constexpr QLatin1String kSmokeSumPanel{"Panel37"};

} // namespace names

// One field of the document: where the project file holds it, the member
// that keeps it, the control that shows it and what the resets do to it.
struct TDocumentField
{
    TFieldKind kind = TFieldKind::EditText;
    // Its first line is N + line (row ①'s for a tab field; the fitting
    // rows, lines 1 to N, have 0), and row k's is `rowStep` lines after
    // row k−1's; 0 for a field of the document itself.
    int line = 0;
    int rowStep = 0;
    TMember<QString> text;      // the texts and the boxes' texts
    TMember<int> index;         // a radio group's item, a box's selection
    TMember<bool> tick;
    TMember<TFittingList> list; // the fitting rows
    QStringList (*items)() = nullptr; // a radio group's or an item box's items
    TRowControlNames controls; // a field of the document itself: its one control first
    TFieldReset reset;

    constexpr bool perRow() const { return rowStep != 0; }
    constexpr size_t rows() const { return perRow() ? kTabRows : 1; }
    // The lines it takes in each row (the fitting rows aside).
    constexpr int linesPerRow() const
    {
        return kind == TFieldKind::SymbolBox || kind == TFieldKind::ItemBox ? 2 : 1;
    }
    constexpr int lineOf(size_t row) const { return line + static_cast<int>(row) * rowStep; }
    constexpr QLatin1String control(size_t row) const { return controls[row]; }
    // A box's items: the pick list for a symbol box.
    QStringList boxItems(const TRoomProject &doc) const;
};

// Every field of the document, in the order of their first lines.
std::span<const TDocumentField> DocumentFields();

// One field of one row, with its first line after the fitting rows.
struct TFieldSlot
{
    const TDocumentField *field;
    size_t row;
    int line;
};
// The fields of every row in the order of the file's lines (the fitting
// rows first): the order the project file is read and written in.
const std::vector<TFieldSlot> &FieldSlotsInFileOrder();

// The lines after the fitting rows (195).
int FieldLineCount();

} // namespace sorami
