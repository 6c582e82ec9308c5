// The comma-list rule on any text, and the writer's quoting as its inverse:
// the first four fields of any line, written back with FittingLine, split
// into the same four fields.
#include "fuzz_check.h"

#include "fittings/fitting_list.h"
#include "fittings/split_fields.h"

using namespace sorami;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const QString line = FuzzText(data, size);
    const QStringList fields = SplitFields(line);

    TFittingRow row;
    QString *cells[] = {&row.symbol, &row.height, &row.width, &row.openingRatio};
    QStringList four;
    for (int j = 0; j < 4; ++j) {
        *cells[j] = j < fields.size() ? fields.at(j) : QString();
        four << *cells[j];
    }
    const QString written = FittingLine(row);
    FUZZ_CHECK(SplitFields(written) == four, written);
    return 0;
}
