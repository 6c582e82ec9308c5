#include "app/window/result_panels.h"

#include "project/document_fields.h"

namespace sorami {

void ClearResultPanels(TRoomProject &doc)
{
    // Every panel of the field table is a result panel: one added there is
    // cleared here with no second list.
    for (const TDocumentField &field : DocumentFields()) {
        if (field.kind != TFieldKind::PanelText)
            continue;
        const TFieldReset &reset = field.reset;
        for (size_t r = 0; r < field.rows(); ++r) {
            QString &text = field.text.at(doc, r);
            if (reset.startCaption && text == reset.startCaption())
                continue;
            text = reset.caption ? reset.caption() : QString();
        }
    }
}

} // namespace sorami
