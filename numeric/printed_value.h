#pragma once

#include "numeric/exact_decimal.h"

namespace sorami {

// The exact value of a figure as the log and the summaries print it
// (FormatNumber's 15 significant digits).
TExact AsPrinted(double x);

} // namespace sorami
