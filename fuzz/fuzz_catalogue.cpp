// The catalogue reader on any file: decoding, line splitting and filling
// the list never fail; the pick list points at rows with a symbol and a
// height; every row writes back to a line that splits into its four texts,
// and a written catalogue reads back to the rows it was written from.
#include "fuzz_check.h"

#include "fittings/fitting_list.h"
#include "fittings/split_fields.h"
#include "platform/text_codec.h"

using namespace sorami;

namespace {

TFittingList ReadCatalogue(const QByteArray &bytes)
{
    TFittingList list = DesignedFittingList();
    FillFromCatalogueLines(list, SplitLines(DecodeTextFile(bytes)));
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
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
