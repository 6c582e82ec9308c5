#pragma once

#include "numeric/exact_decimal.h"
#include "numeric/printed_value.h"

#include <QString>

namespace sorami {

// A check's margin as the summaries give it: the printed sum minus the
// printed required area, exactly, so that no binary rounding shows
// (0.86 − 0.8 is 0.06). A check that gives ＮＧ although the two printed
// figures are equal falls short below the printed digits: −0.01.
TExact ShownMargin(double requiredArea, double totalArea, bool ng);

// The margin in the text table and the sheet: "+10.61", "-5.78", "+0".
QString MarginText(const TExact &margin);
// A double would reach the exact one through TExact(long), cut to a whole
// number.
QString MarginText(double) = delete;

} // namespace sorami
