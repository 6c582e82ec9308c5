/*
 * Supplies the fixed captions and item lists of the room document and builds its start-up state.
 */
#include "project/room_project.h"

#include "project/project_reset.h"

namespace sorami {

QString DaylightVerdictCaption()
{
    return QStringLiteral("必要採光面積(㎡)=床面積(㎡)×割合<>採光面積∑→判定");
}

QString VentVerdictCaption()
{
    return QStringLiteral("必要換気面積(㎡)=床面積(㎡)×割合<>換気面積∑→判定");
}

QString SmokeVerdictStartCaption()
{
    return QStringLiteral("必要排煙面積(㎡)=床面積(㎡)×1/50<>排煙面積∑→判定");
}

QString SmokeVerdictCaption()
{
    return QStringLiteral("必要排煙面積(㎡)=床面積(㎡)×割合<>排煙面積∑→判定");
}

// The project file stores both position and text, so after a reordering a saved pair would no
// longer match and the box would lose its selection.
QStringList SpecItems()
{
    return {QStringLiteral("一般"), QStringLiteral("縁側"), QStringLiteral("天窓")};
}

// Saved as a bare position, so reordering the items changes what existing project files mean.
QStringList ZoningItems()
{
    return {QStringLiteral("住居系(6d/h-1.4)"), QStringLiteral("工業系(8d/h-1)"), QStringLiteral("商業系(10d/h-1)")};
}

QStringList RatioItems()
{
    return {QStringLiteral("1/5　(学校教室等)"), QStringLiteral("1/7　(住宅の居室等)"),
            QStringLiteral("1/10 (病院の居室等)"), QStringLiteral("1/20（他）")};
}

TRoomProject StartupProject()
{
    TRoomProject doc;
    doc.fittings = DesignedFittingList();
    // Fills the spec texts and captions that a default document leaves empty.
    NewProject(doc);
    // Until the first reset the smoke-exhaust panel shows the 1/50 form.
    doc.smokeVerdictText = SmokeVerdictStartCaption();
    return doc;
}

} // namespace sorami
