#pragma once

#include "project/room_project.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

namespace sorami {

// How a field stands in the project file, and what kind of control shows it.
enum class TFieldKind {
    FittingRows, // lines 1 to N: N, then the fitting list's rows; the grid
    EditText,    // one text line; an edit box
    PanelText,   // one text line; a panel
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

namespace fields_detail {

template <typename M>
struct TMemberTraits;
template <typename C, typename T>
struct TMemberTraits<T C::*>
{
    using Owner = C;
    using Type = T;
};

template <typename Owner>
inline constexpr bool kIsTabRow = std::is_same_v<Owner, TDaylightInputRow> || std::is_same_v<Owner, TVentInputRow>
                                  || std::is_same_v<Owner, TSmokeInputRow>;

template <typename Owner, typename Doc>
constexpr auto &OwnerIn(Doc &doc, size_t row)
{
    if constexpr (std::is_same_v<Owner, TRoomProject>)
        return doc;
    else if constexpr (std::is_same_v<Owner, TDaylightInputRow>)
        return doc.daylightRows[row];
    else if constexpr (std::is_same_v<Owner, TVentInputRow>)
        return doc.ventRows[row];
    else
        return doc.smokeRows[row];
}

} // namespace fields_detail

template <auto Member>
constexpr auto MemberOf()
{
    using Traits = fields_detail::TMemberTraits<decltype(Member)>;
    using Owner = typename Traits::Owner;
    using T = typename Traits::Type;
    static_assert(std::is_same_v<Owner, TRoomProject> || fields_detail::kIsTabRow<Owner>);
    return TMember<T>{
        [](TRoomProject &doc, size_t row) -> T & { return fields_detail::OwnerIn<Owner>(doc, row).*Member; },
        [](const TRoomProject &doc, size_t row) -> const T & {
            return fields_detail::OwnerIn<Owner>(doc, row).*Member;
        },
    };
}

// The object names of a tab field's controls, rows ① to ⑩; a field of the
// document itself has its one name first.
using TControlNames = std::array<const char *, kTabRows>;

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
    TControlNames controls{};
    TFieldReset reset;

    constexpr bool perRow() const { return rowStep != 0; }
    constexpr size_t rows() const { return perRow() ? kTabRows : 1; }
    // Lines each row takes after the fitting rows.
    constexpr int linesPerRow() const
    {
        return kind == TFieldKind::SymbolBox || kind == TFieldKind::ItemBox ? 2 : 1;
    }
    constexpr int lineOf(size_t row) const { return line + static_cast<int>(row) * rowStep; }
    QLatin1String control(size_t row) const { return QLatin1String(controls.at(row)); }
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

// The name of the control bound to `member` of the document or of tab row
// `row`; a box is found by its selection or its text. A member that no
// field binds ends the program (a wrong name would be a window built wrong).
QLatin1String ControlOf(const TMember<QString> &member, size_t row);
QLatin1String ControlOf(const TMember<int> &member, size_t row);
QLatin1String ControlOf(const TMember<bool> &member, size_t row);
QLatin1String ControlOf(const TMember<TFittingList> &member, size_t row);
template <auto Member>
QLatin1String ControlName(size_t row = 0)
{
    return ControlOf(MemberOf<Member>(), row);
}

} // namespace sorami
