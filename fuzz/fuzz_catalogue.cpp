// The catalogue reader on any file: decoding, line splitting and filling
// the list never fail; the pick list points at rows with a symbol and a
// height; every row writes back to a line that splits into its four texts,
// and a written catalogue reads back to the rows it was written from. The
// writer on rows whose texts come from the input refuses exactly the rows
// with a line break, and whatever it accepts reads back unchanged. The
// one-pass readers and writers give what the line-by-line ones give.
#include "fuzz_check.h"

#include "fittings/fitting_list.h"
#include "fittings/split_fields.h"
#include "platform/text_codec.h"

#include <algorithm>

using namespace sorami;

namespace {

TFittingList ReadCatalogue(const QByteArray &bytes)
{
    TFittingList list = DesignedFittingList();
    FillFromCatalogueLines(list, SplitLines(DecodeTextFile(bytes)));
    TFittingList fromText = DesignedFittingList();
    FillFromCatalogueText(fromText, DecodeTextFile(bytes));
    FUZZ_CHECK(fromText == list, QString::fromLatin1(bytes.toHex()));
    return list;
}

void CheckList(const TFittingList &list)
{
    FUZZ_CHECK(list.rows.size() >= 6, QString::number(list.rows.size()));
    FUZZ_CHECK(list.pickList.size() == list.pickRows.size(), QString());
    for (qsizetype p = 0; p < list.pickList.size(); ++p) {
        const int n = list.pickRows.at(p);
        FUZZ_CHECK(n >= 1 && n <= list.rows.size(), QString::number(n));
        const TFittingRow &row = list.rows.at(n - 1);
        FUZZ_CHECK(row.symbol == list.pickList.at(p) && !row.symbol.isEmpty() && !row.height.isEmpty(), row.symbol);
        const TFittingTexts texts = PickedFittingTexts(list, static_cast<int>(p));
        FUZZ_CHECK(texts.height == row.height && texts.width == row.width, row.symbol);
    }
    for (const TFittingRow &row : list.rows) {
        const QString line = FittingLine(row);
        const QStringList four{row.symbol, row.height, row.width, row.openingRatio};
        FUZZ_CHECK(SplitFields(line) == four, line);
    }
}

void CheckWriterOnGeneratedRows(const QByteArray &bytes)
{
    const QStringList texts = FuzzFields(bytes);
    TFittingList list = DesignedFittingList();
    list.rows.resize(std::max<qsizetype>(1, (texts.size() + 3) / 4));
    bool hasBreak = false;
    qsizetype next = 0;
    for (TFittingRow &row : list.rows) {
        for (QString *cell : {&row.symbol, &row.height, &row.width, &row.openingRatio}) {
            *cell = texts.at(next++ % texts.size());
            hasBreak = hasBreak || HasLineBreak(*cell);
        }
    }
    const QStringList lines = CatalogueLines(list);
    const bool accepted = FirstBrokenLine(lines) < 0;
    FUZZ_CHECK(accepted == !hasBreak, lines.join(u'|'));
    const std::optional<QByteArray> made = CatalogueBytes(list);
    FUZZ_CHECK(made.has_value() == accepted, lines.join(u'|'));
    if (!accepted)
        return;
    FUZZ_CHECK(*made == EncodeLines(lines), lines.join(u'|'));
    bool clean = false;
    const QStringList read = SplitLines(DecodeTextFile(EncodeLines(lines), &clean));
    FUZZ_CHECK(clean, lines.join(u'|'));
    FUZZ_CHECK(read.size() == list.rows.size(), lines.join(u'|'));
    for (qsizetype k = 0; k < read.size(); ++k) {
        const TFittingRow &row = list.rows.at(k);
        const QStringList four{row.symbol, row.height, row.width, row.openingRatio};
        FUZZ_CHECK(SplitFields(read.at(k)).mid(0, 4) == four, read.at(k));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    CheckWriterOnGeneratedRows(bytes);
    const TFittingList first = ReadCatalogue(bytes);
    CheckList(first);

    // Characters code page 932 cannot hold become "?" on the first write;
    // from then on writing and reading change nothing.
    const QByteArray written = EncodeLines(CatalogueLines(first));
    const TFittingList second = ReadCatalogue(written);
    const QByteArray rewritten = EncodeLines(CatalogueLines(second));
    FUZZ_CHECK(rewritten == written, QString::fromLatin1(written.toHex()));
    FUZZ_CHECK(ReadCatalogue(rewritten).rows == second.rows, QString());
    return 0;
}
