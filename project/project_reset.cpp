/*
 * Puts the inputs, results and captions of a room document back to their reset state, and drops
 * selections when the pick list is rebuilt. NewProject and ClearAll share ResetInputs and differ
 * only in the radio groups. The fitting list and its pick list are left as they are.
 */
#include "project/project_reset.h"

#include "project/combo_rules.h"

namespace sorami {
namespace {

// Taking the selection away empties a picked box but keeps a typed text.
void UnselectSymbol(int &index, QString &text, const QStringList &pickList)
{
    SelectPosition(index, text, -1, pickList);
}

void ResetInputs(TRoomProject &doc)
{
    const QStringList &picks = doc.fittings.pickList;

    doc.buildingName.clear();
    doc.roomName.clear();
    doc.floorAreaText.clear();
    doc.selectDaylight = true;
    doc.selectVentilation = true;
    doc.selectSmoke = true;

    for (TDaylightInputRow &row : doc.daylightRows) {
        UnselectSymbol(row.fittingIndex, row.symbol, picks);
        row.horizontalDistanceText.clear();
        row.verticalDistanceText.clear();
        row.roadFacing = false;
        row.quantityText.clear();
        row.resultText.clear();
    }
    // Unlike the symbol boxes, the spec boxes go back to their first item, not to no selection.
    ResetSpecBoxes(doc);
    doc.daylightVerdictText = DaylightVerdictCaption();
    doc.daylightSumText.clear();

    for (TVentInputRow &row : doc.ventRows) {
        UnselectSymbol(row.fittingIndex, row.symbol, picks);
        row.quantityText.clear();
        row.resultText.clear();
    }
    doc.ventVerdictText = VentVerdictCaption();
    doc.ventSumText.clear();

    for (TSmokeInputRow &row : doc.smokeRows) {
        UnselectSymbol(row.fittingIndex, row.symbol, picks);
        row.effectiveHeightText.clear();
        row.quantityText.clear();
        row.resultText.clear();
    }
    // After a reset the panel shows the ratio form, not the 1/50 one of start-up.
    doc.smokeVerdictText = SmokeVerdictCaption();
    doc.smokeSumText.clear();
}

} // namespace

void NewProject(TRoomProject &doc)
{
    ResetInputs(doc);
    doc.zoningIndex = 0;
    doc.ratioIndex = 1;
}

void ClearAll(TRoomProject &doc)
{
    ResetInputs(doc);
}

void ResetSpecBoxes(TRoomProject &doc)
{
    const QStringList items = SpecItems();
    for (TDaylightInputRow &row : doc.daylightRows) {
        SelectPosition(row.specIndex, row.specText, 0, items);
        // SelectPosition does nothing when the index is already 0, as in a new document whose spec
        // text is still empty. Setting the text as well makes the box show its item in that case
        // too.
        SetBoxText(row.specIndex, row.specText, items.at(0), items);
    }
}

void DropPicks(TRoomProject &doc, bool emptySymbols)
{
    // The index is set directly because SelectPosition would also empty the text of a picked box,
    // which has to stay when emptySymbols is false.
    auto drop = [emptySymbols](auto &row) {
        row.fittingIndex = -1;
        if (emptySymbols)
            row.symbol.clear();
    };
    for (TDaylightInputRow &row : doc.daylightRows)
        drop(row);
    for (TVentInputRow &row : doc.ventRows)
        drop(row);
    for (TSmokeInputRow &row : doc.smokeRows)
        drop(row);
}

} // namespace sorami
