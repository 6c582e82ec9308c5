#include "project/project_stamp.h"

#include "platform/text_codec.h"
#include "project/project_file.h"

namespace sorami {
namespace {

QByteArray FieldBytes(const TRoomProject &doc)
{
    TRoomProject fields = doc;
    // Line 1 then counts no rows, in both documents alike.
    fields.fittings.rows.clear();
    return ProjectFileBytes(fields);
}

// Rows whose texts differ can still write one line: characters code page
// 932 cannot hold all become "?".
bool SameLine(const TFittingRow &a, const TFittingRow &b)
{
    if (a.symbol == b.symbol && a.height == b.height && a.width == b.width && a.openingRatio == b.openingRatio)
        return true;
    return EncodeLines({FittingLine(a)}) == EncodeLines({FittingLine(b)});
}

} // namespace

TProjectStamp StampOfProject(const TRoomProject &doc)
{
    return {FieldBytes(doc), doc.fittings.rows};
}

bool WritesStampedFile(const TProjectStamp &stamp, const TRoomProject &doc)
{
    const QVector<TFittingRow> &rows = doc.fittings.rows;
    if (rows.size() != stamp.rows.size())
        return false;
    if (rows.constData() != stamp.rows.constData()) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (!SameLine(rows.at(i), stamp.rows.at(i)))
                return false;
        }
    }
    return FieldBytes(doc) == stamp.fieldBytes;
}

} // namespace sorami
