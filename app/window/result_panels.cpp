#include "app/window/result_panels.h"

namespace sorami {

void ClearResultPanels(TRoomProject &doc)
{
    for (TDaylightInputRow &row : doc.daylightRows)
        row.resultText.clear();
    doc.daylightSumText.clear();
    doc.daylightVerdictText = DaylightVerdictCaption();
    for (TVentInputRow &row : doc.ventRows)
        row.resultText.clear();
    doc.ventSumText.clear();
    doc.ventVerdictText = VentVerdictCaption();
    for (TSmokeInputRow &row : doc.smokeRows)
        row.resultText.clear();
    doc.smokeSumText.clear();
    if (doc.smokeVerdictText != SmokeVerdictStartCaption())
        doc.smokeVerdictText = SmokeVerdictCaption();
}

} // namespace sorami
