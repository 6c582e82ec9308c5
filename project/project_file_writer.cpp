#include "project/project_file.h"

#include "fittings/fitting_list.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"
#include "project/document_fields.h"

namespace sorami {
namespace {

QString BoolLine(bool ticked)
{
    return ticked ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

QString IntLine(int value)
{
    return QString::number(value);
}

// One field of one row as its lines.
void WriteField(QStringList &lines, const TDocumentField &field, size_t row, const TRoomProject &doc)
{
    switch (field.kind) {
    case TFieldKind::FittingRows: {
        const QVector<TFittingRow> &rows = field.list.of(doc, row).rows;
        lines << IntLine(static_cast<int>(rows.size()) + 1);
        for (const TFittingRow &fitting : rows)
            lines << FittingLine(fitting);
        break;
    }
    case TFieldKind::EditText:
    case TFieldKind::PanelText:
        lines << field.text.of(doc, row);
        break;
    case TFieldKind::Tick:
        lines << BoolLine(field.tick.of(doc, row));
        break;
    case TFieldKind::Radio:
        lines << IntLine(field.index.of(doc, row));
        break;
    case TFieldKind::SymbolBox:
    case TFieldKind::ItemBox:
        lines << IntLine(field.index.of(doc, row)) << field.text.of(doc, row);
        break;
    }
}

} // namespace

QStringList ProjectFileLines(const TRoomProject &doc)
{
    QStringList lines;
    lines.reserve(doc.fittings.rows.size() + 1 + FieldLineCount());
    for (const TFieldSlot &slot : FieldSlotsInFileOrder())
        WriteField(lines, *slot.field, slot.row, doc);
    return lines;
}

QByteArray ProjectFileBytes(const TRoomProject &doc)
{
    return EncodeLines(ProjectFileLines(doc));
}

void WriteProjectFile(const TRoomProject &doc, const QString &path)
{
    WriteReadableLinesAtomically(path, ProjectFileLines(doc));
}

TKeptWrite WriteProjectFileKeepingBackups(const TRoomProject &doc, const QString &path)
{
    return WriteLinesKeepingBackups(path, ProjectFileLines(doc), kNumberedBackups);
}

} // namespace sorami
