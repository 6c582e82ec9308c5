#include "project/document_fields.h"

#include <QtGlobal>

#include <algorithm>
#include <type_traits>

namespace sorami {
namespace {

template <typename M>
struct TMemberTraits;
template <typename C, typename T>
struct TMemberTraits<T C::*>
{
    using Owner = C;
    using Type = T;
};
template <auto Member>
using OwnerOf = typename TMemberTraits<decltype(Member)>::Owner;

template <typename Owner>
constexpr bool kIsTabRow = std::is_same_v<Owner, TDaylightInputRow> || std::is_same_v<Owner, TVentInputRow>
                           || std::is_same_v<Owner, TSmokeInputRow>;

// The document itself, or its tab row `row` of the owner's type.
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

// A member's accessors as plain functions, so that the table is a constant.
template <auto Member>
constexpr auto MemberOf()
{
    using Owner = OwnerOf<Member>;
    using T = typename TMemberTraits<decltype(Member)>::Type;
    static_assert(std::is_same_v<Owner, TRoomProject> || kIsTabRow<Owner>);
    return TMember<T>{
        [](TRoomProject &doc, size_t row) -> T & { return OwnerIn<Owner>(doc, row).*Member; },
        [](const TRoomProject &doc, size_t row) -> const T & { return OwnerIn<Owner>(doc, row).*Member; },
    };
}

template <auto Member>
constexpr void Bind(TDocumentField &field)
{
    using T = typename TMemberTraits<decltype(Member)>::Type;
    if constexpr (std::is_same_v<T, QString>)
        field.text = MemberOf<Member>();
    else if constexpr (std::is_same_v<T, int>)
        field.index = MemberOf<Member>();
    else if constexpr (std::is_same_v<T, bool>)
        field.tick = MemberOf<Member>();
    else
        field.list = MemberOf<Member>();
}

// A field of the document itself, shown by one control.
template <auto Member>
constexpr TDocumentField One(TFieldKind kind, int line, QLatin1String control, TFieldReset reset,
                             QStringList (*items)() = nullptr)
{
    static_assert(std::is_same_v<OwnerOf<Member>, TRoomProject>);
    TDocumentField field;
    field.kind = kind;
    field.line = line;
    field.controls.rows[0] = control.data();
    field.reset = reset;
    field.items = items;
    Bind<Member>(field);
    return field;
}

// A field of every row of one tab, row k's `rowStep` lines after row k−1's.
template <auto... Members>
constexpr TDocumentField Rows(TFieldKind kind, int line, int rowStep, const TRowControlNames &controls,
                              TFieldReset reset, QStringList (*items)() = nullptr)
{
    static_assert((kIsTabRow<OwnerOf<Members>> && ...));
    TDocumentField field;
    field.kind = kind;
    field.line = line;
    field.rowStep = rowStep;
    field.controls = controls;
    field.reset = reset;
    field.items = items;
    (Bind<Members>(field), ...);
    return field;
}

constexpr TFieldReset kKept{};
constexpr TFieldReset kEmptied{kBothResets};
constexpr TFieldReset kUnticked{kBothResets, 0};
constexpr TFieldReset kTicked{kBothResets, 1};
constexpr TFieldReset kUnselected{kBothResets, -1};
constexpr TFieldReset kFirstItem{kBothResets, 0};
constexpr TFieldReset NewProjectSelects(int item) { return {kNewProject, item}; }
constexpr TFieldReset Shows(QString (*caption)()) { return {kBothResets, 0, caption}; }
constexpr TFieldReset ShowsAfterStart(QString (*caption)(), QString (*startCaption)())
{
    return {kBothResets, 0, caption, startCaption};
}

using K = TFieldKind;
using TR = TRoomProject;
using TD = TDaylightInputRow;
using TV = TVentInputRow;
using TS = TSmokeInputRow;

// The document, line by line. A combo box's selection and its text are one
// field of two lines; a tab field lists its control in every row.
constexpr TDocumentField kFields[] = {
    One<&TR::fittings>(K::FittingRows, 0, names::kFittingGrid, kKept),
    One<&TR::buildingName>(K::EditText, 1, names::kBuildingNameEdit, kEmptied),
    One<&TR::roomName>(K::EditText, 2, names::kRoomNameEdit, kEmptied),
    One<&TR::floorAreaText>(K::EditText, 3, names::kFloorAreaEdit, kEmptied),
    Rows<&TD::horizontalDistanceText>(K::EditText, 4, 3, names::kHorizontalDistanceEdits, kEmptied),
    Rows<&TD::verticalDistanceText>(K::EditText, 5, 3, names::kVerticalDistanceEdits, kEmptied),
    Rows<&TD::quantityText>(K::EditText, 6, 3, names::kDaylightQuantityEdits, kEmptied),
    Rows<&TD::fittingIndex, &TD::symbol>(K::SymbolBox, 34, 4, names::kDaylightSymbolBoxes, kUnselected),
    Rows<&TD::specIndex, &TD::specText>(K::ItemBox, 36, 4, names::kSpecBoxes, kFirstItem, &SpecItems),
    One<&TR::selectDaylight>(K::Tick, 74, names::kSelectDaylightBox, kTicked),
    One<&TR::selectVentilation>(K::Tick, 75, names::kSelectVentilationBox, kTicked),
    One<&TR::selectSmoke>(K::Tick, 76, names::kSelectSmokeBox, kTicked),
    Rows<&TD::roadFacing>(K::Tick, 77, 1, names::kRoadBoxes, kUnticked),
    One<&TR::zoningIndex>(K::Radio, 87, names::kZoningGroup, NewProjectSelects(0), &ZoningItems),
    One<&TR::ratioIndex>(K::Radio, 88, names::kRatioGroup, NewProjectSelects(1), &RatioItems),
    One<&TR::daylightVerdictText>(K::PanelText, 89, names::kDaylightVerdictPanel, Shows(&DaylightVerdictCaption)),
    Rows<&TD::resultText>(K::PanelText, 90, 1, names::kDaylightResultPanels, kEmptied),
    One<&TR::daylightSumText>(K::PanelText, 100, names::kDaylightSumPanel, kEmptied),
    One<&TR::fireRoom>(K::Tick, 101, names::kFireRoomBox, kKept),
    Rows<&TV::fittingIndex, &TV::symbol>(K::SymbolBox, 102, 2, names::kVentSymbolBoxes, kUnselected),
    Rows<&TV::quantityText>(K::EditText, 122, 1, names::kVentQuantityEdits, kEmptied),
    One<&TR::ventVerdictText>(K::PanelText, 132, names::kVentVerdictPanel, Shows(&VentVerdictCaption)),
    Rows<&TV::resultText>(K::PanelText, 133, 1, names::kVentResultPanels, kEmptied),
    One<&TR::ventSumText>(K::PanelText, 143, names::kVentSumPanel, kEmptied),
    Rows<&TS::fittingIndex, &TS::symbol>(K::SymbolBox, 144, 2, names::kSmokeSymbolBoxes, kUnselected),
    Rows<&TS::effectiveHeightText>(K::EditText, 164, 1, names::kEffectiveHeightEdits, kEmptied),
    Rows<&TS::quantityText>(K::EditText, 174, 1, names::kSmokeQuantityEdits, kEmptied),
    // After a reset the panel shows the ratio form, not the 1/50 one of start-up.
    One<&TR::smokeVerdictText>(K::PanelText, 184, names::kSmokeVerdictPanel,
                               ShowsAfterStart(&SmokeVerdictCaption, &SmokeVerdictStartCaption)),
    Rows<&TS::resultText>(K::PanelText, 185, 1, names::kSmokeResultPanels, kEmptied),
    One<&TR::smokeSumText>(K::PanelText, 195, names::kSmokeSumPanel, kEmptied),
};

} // namespace

QStringList TDocumentField::boxItems(const TRoomProject &doc) const
{
    return kind == TFieldKind::SymbolBox ? doc.fittings.pickList : items ? items() : QStringList();
}

std::span<const TDocumentField> DocumentFields()
{
    return kFields;
}

const std::vector<TFieldSlot> &FieldSlotsInFileOrder()
{
    static const std::vector<TFieldSlot> order = [] {
        std::vector<TFieldSlot> all;
        for (const TDocumentField &field : kFields) {
            for (size_t r = 0; r < field.rows(); ++r)
                all.push_back({&field, r, field.lineOf(r)});
        }
        std::stable_sort(all.begin(), all.end(),
                         [](const TFieldSlot &a, const TFieldSlot &b) { return a.line < b.line; });
        return all;
    }();
    return order;
}

int FieldLineCount()
{
    static const int count = [] {
        int lines = 0;
        for (const TFieldSlot &slot : FieldSlotsInFileOrder()) {
            if (slot.field->kind != TFieldKind::FittingRows)
                lines += slot.field->linesPerRow();
        }
        return lines;
    }();
    return count;
}

} // namespace sorami
