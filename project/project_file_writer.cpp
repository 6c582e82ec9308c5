#include "project/project_file.h"

#include "fittings/fitting_list.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"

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

} // namespace

QStringList ProjectFileLines(const TRoomProject &doc)
{
    QStringList lines;
    const QVector<TFittingRow> &rows = doc.fittings.rows;
    lines.reserve(rows.size() + 196);

    lines << IntLine(static_cast<int>(rows.size()) + 1);
    for (const TFittingRow &row : rows)
        lines << FittingLine(row);

    lines << doc.buildingName << doc.roomName << doc.floorAreaText;

    for (const TDaylightInputRow &row : doc.daylightRows)
        lines << row.horizontalDistanceText << row.verticalDistanceText << row.quantityText;
    for (const TDaylightInputRow &row : doc.daylightRows)
        lines << IntLine(row.fittingIndex) << row.symbol << IntLine(row.specIndex) << row.specText;
    lines << BoolLine(doc.selectDaylight) << BoolLine(doc.selectVentilation) << BoolLine(doc.selectSmoke);
    for (const TDaylightInputRow &row : doc.daylightRows)
        lines << BoolLine(row.roadFacing);
    lines << IntLine(doc.zoningIndex) << IntLine(doc.ratioIndex) << doc.daylightVerdictText;
    for (const TDaylightInputRow &row : doc.daylightRows)
        lines << row.resultText;
    lines << doc.daylightSumText;

    lines << BoolLine(doc.fireRoom);
    for (const TVentInputRow &row : doc.ventRows)
        lines << IntLine(row.fittingIndex) << row.symbol;
    for (const TVentInputRow &row : doc.ventRows)
        lines << row.quantityText;
    lines << doc.ventVerdictText;
    for (const TVentInputRow &row : doc.ventRows)
        lines << row.resultText;
    lines << doc.ventSumText;

    for (const TSmokeInputRow &row : doc.smokeRows)
        lines << IntLine(row.fittingIndex) << row.symbol;
    for (const TSmokeInputRow &row : doc.smokeRows)
        lines << row.effectiveHeightText;
    for (const TSmokeInputRow &row : doc.smokeRows)
        lines << row.quantityText;
    lines << doc.smokeVerdictText;
    for (const TSmokeInputRow &row : doc.smokeRows)
        lines << row.resultText;
    lines << doc.smokeSumText;
    return lines;
}

QByteArray ProjectFileBytes(const TRoomProject &doc)
{
    return EncodeLines(ProjectFileLines(doc));
}

void WriteProjectFile(const TRoomProject &doc, const QString &path)
{
    WriteLinesAtomically(path, ProjectFileLines(doc));
}

} // namespace sorami
