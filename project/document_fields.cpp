#include "project/document_fields.h"

#include <QtGlobal>

#include <algorithm>

namespace sorami {
namespace {

template <auto Member>
using OwnerOf = typename fields_detail::TMemberTraits<decltype(Member)>::Owner;

template <auto Member>
constexpr void Bind(TDocumentField &field)
{
    using T = typename fields_detail::TMemberTraits<decltype(Member)>::Type;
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
constexpr TDocumentField One(TFieldKind kind, int line, const char *control, TFieldReset reset,
                             QStringList (*items)() = nullptr)
{
    static_assert(std::is_same_v<OwnerOf<Member>, TRoomProject>);
    TDocumentField field;
    field.kind = kind;
    field.line = line;
    field.controls = {control};
    field.reset = reset;
    field.items = items;
    Bind<Member>(field);
    return field;
}

// A field of every row of one tab, row k's `rowStep` lines after row k−1's.
template <auto... Members>
constexpr TDocumentField Rows(TFieldKind kind, int line, int rowStep, TFieldReset reset, const TControlNames &controls,
                              QStringList (*items)() = nullptr)
{
    static_assert((fields_detail::kIsTabRow<OwnerOf<Members>> && ...));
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

using K = TFieldKind;
using TR = TRoomProject;
using TD = TDaylightInputRow;
using TV = TVentInputRow;
using TS = TSmokeInputRow;

// The document, line by line. A combo box's selection and its text are one
// field of two lines; a tab field lists its control in every row.
constexpr TDocumentField kFields[] = {
    One<&TR::fittings>(K::FittingRows, 0, "StringGrid1", kKept),
    One<&TR::buildingName>(K::EditText, 1, "Edit1", kEmptied),
    One<&TR::roomName>(K::EditText, 2, "Edit63", kEmptied),
    One<&TR::floorAreaText>(K::EditText, 3, "Edit2", kEmptied),
    Rows<&TD::horizontalDistanceText>(K::EditText, 4, 3, kEmptied,
        {"Edit3", "Edit6", "Edit9", "Edit12", "Edit15", "Edit18", "Edit21", "Edit24", "Edit27", "Edit30"}),
    Rows<&TD::verticalDistanceText>(K::EditText, 5, 3, kEmptied,
        {"Edit4", "Edit7", "Edit10", "Edit13", "Edit16", "Edit19", "Edit22", "Edit25", "Edit28", "Edit31"}),
    Rows<&TD::quantityText>(K::EditText, 6, 3, kEmptied,
        {"Edit5", "Edit8", "Edit11", "Edit14", "Edit17", "Edit20", "Edit23", "Edit26", "Edit29", "Edit32"}),
    Rows<&TD::fittingIndex, &TD::symbol>(K::SymbolBox, 34, 4, kUnselected,
        {"ComboBox1", "ComboBox3", "ComboBox5", "ComboBox7", "ComboBox9", "ComboBox11", "ComboBox13", "ComboBox15", "ComboBox17", "ComboBox19"}),
    Rows<&TD::specIndex, &TD::specText>(K::ItemBox, 36, 4, kFirstItem,
        {"ComboBox2", "ComboBox4", "ComboBox6", "ComboBox8", "ComboBox10", "ComboBox12", "ComboBox14", "ComboBox16", "ComboBox18", "ComboBox20"}, &SpecItems),
    One<&TR::selectDaylight>(K::Tick, 74, "CheckBox1", kTicked),
    One<&TR::selectVentilation>(K::Tick, 75, "CheckBox2", kTicked),
    One<&TR::selectSmoke>(K::Tick, 76, "CheckBox3", kTicked),
    Rows<&TD::roadFacing>(K::Tick, 77, 1, kUnticked,
        {"CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10", "CheckBox11", "CheckBox12", "CheckBox13"}),
    One<&TR::zoningIndex>(K::Radio, 87, "RadioGroup1", NewProjectSelects(0), &ZoningItems),
    One<&TR::ratioIndex>(K::Radio, 88, "RadioGroup2", NewProjectSelects(1), &RatioItems),
    One<&TR::daylightVerdictText>(K::PanelText, 89, "Panel1", Shows(&DaylightVerdictCaption)),
    Rows<&TD::resultText>(K::PanelText, 90, 1, kEmptied,
        {"Panel4", "Panel6", "Panel7", "Panel8", "Panel9", "Panel10", "Panel11", "Panel12", "Panel13", "Panel14"}),
    One<&TR::daylightSumText>(K::PanelText, 100, "Panel15", kEmptied),
    One<&TR::fireRoom>(K::Tick, 101, "CheckBox14", kKept),
    Rows<&TV::fittingIndex, &TV::symbol>(K::SymbolBox, 102, 2, kUnselected,
        {"ComboBox21", "ComboBox22", "ComboBox23", "ComboBox24", "ComboBox25", "ComboBox26", "ComboBox27", "ComboBox28", "ComboBox29", "ComboBox30"}),
    Rows<&TV::quantityText>(K::EditText, 122, 1, kEmptied,
        {"Edit33", "Edit34", "Edit35", "Edit36", "Edit37", "Edit38", "Edit39", "Edit40", "Edit41", "Edit42"}),
    One<&TR::ventVerdictText>(K::PanelText, 132, "Panel2", Shows(&VentVerdictCaption)),
    Rows<&TV::resultText>(K::PanelText, 133, 1, kEmptied,
        {"Panel16", "Panel17", "Panel18", "Panel19", "Panel20", "Panel21", "Panel22", "Panel23", "Panel24", "Panel25"}),
    One<&TR::ventSumText>(K::PanelText, 143, "Panel26", kEmptied),
    Rows<&TS::fittingIndex, &TS::symbol>(K::SymbolBox, 144, 2, kUnselected,
        {"ComboBox31", "ComboBox32", "ComboBox33", "ComboBox34", "ComboBox35", "ComboBox36", "ComboBox37", "ComboBox38", "ComboBox39", "ComboBox40"}),
    Rows<&TS::effectiveHeightText>(K::EditText, 164, 1, kEmptied,
        {"Edit43", "Edit44", "Edit45", "Edit46", "Edit47", "Edit48", "Edit49", "Edit50", "Edit51", "Edit52"}),
    Rows<&TS::quantityText>(K::EditText, 174, 1, kEmptied,
        {"Edit53", "Edit54", "Edit55", "Edit56", "Edit57", "Edit58", "Edit59", "Edit60", "Edit61", "Edit62"}),
    // After a reset the panel shows the ratio form, not the 1/50 one of start-up.
    One<&TR::smokeVerdictText>(K::PanelText, 184, "Panel3", Shows(&SmokeVerdictCaption)),
    Rows<&TS::resultText>(K::PanelText, 185, 1, kEmptied,
        {"Panel27", "Panel28", "Panel29", "Panel30", "Panel31", "Panel32", "Panel33", "Panel34", "Panel35", "Panel36"}),
    One<&TR::smokeSumText>(K::PanelText, 195, "Panel37", kEmptied),
};

// A scratch document: a member is known by its address in it.
const TRoomProject &Probe()
{
    static const TRoomProject doc;
    return doc;
}

template <typename T>
QLatin1String ControlAt(const TMember<T> &member, size_t row, TMember<T> TDocumentField::*slot)
{
    const void *wanted = &member.of(Probe(), row);
    for (const TDocumentField &field : kFields) {
        const TMember<T> &candidate = field.*slot;
        if (!candidate)
            continue;
        for (size_t r = 0; r < field.rows(); ++r) {
            if (&candidate.of(Probe(), r) == wanted)
                return field.control(r);
        }
    }
    qFatal("No control is bound to that field");
}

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

QLatin1String ControlOf(const TMember<QString> &member, size_t row)
{
    return ControlAt(member, row, &TDocumentField::text);
}

QLatin1String ControlOf(const TMember<int> &member, size_t row)
{
    return ControlAt(member, row, &TDocumentField::index);
}

QLatin1String ControlOf(const TMember<bool> &member, size_t row)
{
    return ControlAt(member, row, &TDocumentField::tick);
}

QLatin1String ControlOf(const TMember<TFittingList> &member, size_t row)
{
    return ControlAt(member, row, &TDocumentField::list);
}

} // namespace sorami
