// The general number format against its exact definition for any double:
// the input's bytes, eight at a time, are bit patterns of doubles, and the
// input as text is read as a decimal, so ties and their neighbours come up
// as often as random values.
#include "fuzz_check.h"

#include "format_number_oracle.h"
#include "numeric/number_rules.h"

#include <charconv>
#include <cmath>
#include <cstring>

using namespace sorami;

namespace {

void Check(double x)
{
    if (!std::isfinite(x))
        return;
    for (const double v : {x, std::nextafter(x, 0.0), std::nextafter(x, x < 0 ? -INFINITY : INFINITY)})
        FUZZ_CHECK(FormatNumber(v) == test::OracleFormatNumber(v), ShortestNumberText(v));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    for (size_t i = 0; i + 8 <= size; i += 8) {
        double x = 0;
        std::memcpy(&x, data + i, 8);
        Check(x);
    }
    double parsed = 0;
    const char *text = reinterpret_cast<const char *>(data);
    if (std::from_chars(text, text + size, parsed).ec == std::errc())
        Check(parsed);
    return 0;
}
