#pragma once

#include "fittings/fitting_list.h"

#include <QString>

namespace sorami {

class Prompter;

// The floor area of Edit2: ParseNumber of its text, or 0 and the prompt
// "床面積を入力してください" when it is empty.
double ReadFloorArea(const QString &text, Prompter &prompter);

// An optional number box: `emptyValue` for the empty text, else ParseNumber.
double ReadNumberOr(const QString &text, double emptyValue);

// A quantity box: ParseNumber of its text; an empty box gives 1 and is
// filled with "1" when the row's symbol box shows a text.
double ReadQuantity(QString &quantityText, const QString &symbolText);

struct TFittingNumbers
{
    double height = 0;
    double width = 0;
    double openingRatio = 0;
};

enum class FittingColumns { Size, SizeAndOpeningRatio };

// The picked fitting's タテ, ヨコ and (when asked) 開口率, parsed in that
// order; all 0 without a pick. An empty cell raises the conversion error.
TFittingNumbers ReadFittingNumbers(const TFittingList &list, int fittingIndex, FittingColumns columns);

} // namespace sorami
