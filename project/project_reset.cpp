#include "project/project_reset.h"

#include "project/combo_rules.h"
#include "project/document_fields.h"

namespace sorami {
namespace {

// Sets the field of one row as its reset gives it.
void ResetField(const TDocumentField &field, size_t row, TRoomProject &doc)
{
    const TFieldReset &reset = field.reset;
    switch (field.kind) {
    case TFieldKind::FittingRows:
        break;
    case TFieldKind::EditText:
    case TFieldKind::PanelText:
        field.text.at(doc, row) = reset.caption ? reset.caption() : QString();
        break;
    case TFieldKind::Tick:
        field.tick.at(doc, row) = reset.value != 0;
        break;
    case TFieldKind::Radio:
        field.index.at(doc, row) = reset.value;
        break;
    case TFieldKind::SymbolBox:
    case TFieldKind::ItemBox: {
        // Taking the selection away empties a picked box but keeps a typed
        // text; selecting an item (nothing happens to a box that has it
        // selected) is followed by setting its text.
        const QStringList items = field.boxItems(doc);
        int &index = field.index.at(doc, row);
        QString &text = field.text.at(doc, row);
        SelectPosition(index, text, reset.value, items);
        if (reset.value >= 0)
            SetBoxText(index, text, items.at(reset.value), items);
        break;
    }
    }
}

void ResetFields(TRoomProject &doc, TResetBy command)
{
    for (const TDocumentField &field : DocumentFields()) {
        if (field.reset.by & command) {
            for (size_t r = 0; r < field.rows(); ++r)
                ResetField(field, r, doc);
        }
    }
}

} // namespace

void NewProject(TRoomProject &doc)
{
    ResetFields(doc, kNewProject);
}

void ClearAll(TRoomProject &doc)
{
    ResetFields(doc, kClearAll);
}

void ResetSpecBoxes(TRoomProject &doc)
{
    for (const TDocumentField &field : DocumentFields()) {
        if (field.kind == TFieldKind::ItemBox) {
            for (size_t r = 0; r < field.rows(); ++r)
                ResetField(field, r, doc);
        }
    }
}

void DropPicks(TRoomProject &doc, bool emptySymbols)
{
    for (const TDocumentField &field : DocumentFields()) {
        if (field.kind != TFieldKind::SymbolBox)
            continue;
        for (size_t r = 0; r < field.rows(); ++r) {
            field.index.at(doc, r) = -1;
            if (emptySymbols)
                field.text.at(doc, r).clear();
        }
    }
}

} // namespace sorami
