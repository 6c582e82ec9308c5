// The number rules on any text: a refusal is the conversion error, never a
// crash; what they accept agrees between the two parsers and with the
// general format.
#include "fuzz_check.h"

#include "numeric/number_rules.h"
#include "platform/sorami_error.h"

#include <cmath>

using namespace sorami;

namespace {

bool TryNumber(const QString &text, double &value)
{
    try {
        value = ParseNumber(text);
        return true;
    } catch (const SoramiError &e) {
        FUZZ_CHECK(e.message() == u'\'' + InputExcerpt(text) + QStringLiteral("' は浮動小数点数ではありません"), e.message());
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const QString text = FuzzText(data, size);

    double number = 0;
    const bool isNumber = TryNumber(text, number);
    if (isNumber) {
        FUZZ_CHECK(std::isfinite(number), text);
        // Fifteen digits hold any double's value to within the next parse:
        // the shown text reads back to a number that shows the same. Above
        // the largest fifteen-digit value below the double range the shown
        // text rounds up out of that range, and reading it is refused.
        if (std::fabs(number) <= 1.79769313486231e308) {
            const QString shown = FormatNumber(number);
            double again = 0;
            FUZZ_CHECK(TryNumber(shown, again), shown);
            FUZZ_CHECK(FormatNumber(again) == shown, shown);
        }
        const double rounded = Round2(number);
        FUZZ_CHECK(std::isfinite(rounded), text);
    }

    try {
        const int integer = ParseInteger(text);
        FUZZ_CHECK(isNumber && number == integer, text);
        FUZZ_CHECK(ParseInteger(QString::number(integer)) == integer, text);
    } catch (const SoramiError &e) {
        FUZZ_CHECK(e.message() == QStringLiteral("''") + InputExcerpt(text) + QStringLiteral("'' は整数ではありません"), e.message());
    }
    return 0;
}
