// The project file reader on any file: a refusal is one of its two errors,
// never a crash, a leak or a hang; a file it reads writes back to bytes
// that read to an equal document. And the writer on any document whose
// texts come from the input: it refuses exactly the documents with a line
// break in a field, and whatever it accepts reads back unchanged.
#include "fuzz_check.h"

#include "platform/sorami_error.h"
#include "platform/text_codec.h"
#include "project/project_file.h"
#include "project/room_project.h"

using namespace sorami;
using namespace Qt::StringLiterals;

namespace {

const TRoomProject &Current()
{
    static const TRoomProject doc = StartupProject();
    return doc;
}

bool IsReaderError(const QString &message)
{
    return message.endsWith(QStringLiteral("'' は整数ではありません"))
        || message.startsWith(QStringLiteral("リストのインデックスが範囲を超えています ("));
}

// Every text the project file holds, in no particular order.
QList<QString *> TextFields(TRoomProject &doc)
{
    QList<QString *> fields{&doc.buildingName,     &doc.roomName,         &doc.floorAreaText,
                            &doc.daylightVerdictText, &doc.daylightSumText, &doc.ventVerdictText,
                            &doc.ventSumText,      &doc.smokeVerdictText, &doc.smokeSumText};
    for (TDaylightInputRow &row : doc.daylightRows)
        fields << &row.symbol << &row.horizontalDistanceText << &row.verticalDistanceText << &row.specText
               << &row.quantityText << &row.resultText;
    for (TVentInputRow &row : doc.ventRows)
        fields << &row.symbol << &row.quantityText << &row.resultText;
    for (TSmokeInputRow &row : doc.smokeRows)
        fields << &row.symbol << &row.effectiveHeightText << &row.quantityText << &row.resultText;
    for (TFittingRow &row : doc.fittings.rows)
        fields << &row.symbol << &row.height << &row.width << &row.openingRatio;
    return fields;
}

void CheckWriterOnGeneratedDocument(const QByteArray &bytes)
{
    const QStringList texts = FuzzFields(bytes);
    TRoomProject doc = Current();
    // Rows the reader gives back keep the numbers the current list shows.
    const int rowCount = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.at(0)) % 9;
    doc.fittings.rows.resize(rowCount);
    for (int r = 0; r < rowCount; ++r)
        doc.fittings.rows[r].number = r < Current().fittings.rows.size() ? Current().fittings.rows.at(r).number : QString();
    const QList<QString *> fields = TextFields(doc);
    bool hasBreak = false;
    for (qsizetype k = 0; k < fields.size(); ++k) {
        *fields.at(k) = texts.at(k % texts.size());
        hasBreak = hasBreak || HasLineBreak(*fields.at(k));
    }
    // Selections as the reader leaves them: no symbol or spec box selects.
    for (TDaylightInputRow &row : doc.daylightRows)
        row.fittingIndex = row.specIndex = -1;
    for (TVentInputRow &row : doc.ventRows)
        row.fittingIndex = -1;
    for (TSmokeInputRow &row : doc.smokeRows)
        row.fittingIndex = -1;
    RebuildPickList(doc.fittings);

    const QStringList lines = ProjectFileLines(doc);
    const bool accepted = FirstBrokenLine(lines) < 0;
    FUZZ_CHECK(accepted == !hasBreak, lines.join(u'|'));
    if (!accepted)
        return;
    TRoomProject read;
    try {
        read = ParseProjectFile(EncodeLines(lines), Current());
    } catch (const SoramiError &e) {
        FUZZ_CHECK(false, u"accepted document refused on reading: "_s + e.message());
    }
    FUZZ_CHECK(read == doc, lines.join(u'|'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    CheckWriterOnGeneratedDocument(bytes);
    TRoomProject first;
    try {
        first = ParseProjectFile(bytes, Current());
    } catch (const SoramiError &e) {
        FUZZ_CHECK(IsReaderError(e.message()), e.message());
        return 0;
    }

    const QByteArray written = ProjectFileBytes(first);
    TRoomProject second;
    try {
        second = ParseProjectFile(written, Current());
    } catch (const SoramiError &e) {
        FUZZ_CHECK(false, u"written file refused: "_s + e.message());
    }
    // Bytes that are no code page 932 character read as U+FFFD and are
    // written as "?"; any other file reads back to the very same document.
    if (!DecodeAnsi(bytes).contains(QChar(0xFFFD)))
        FUZZ_CHECK(second == first, QString::fromLatin1(written.toHex()));
    FUZZ_CHECK(ProjectFileBytes(second) == written, QString::fromLatin1(written.toHex()));
    return 0;
}
