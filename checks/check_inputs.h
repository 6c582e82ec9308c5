#pragma once

#include "fittings/fitting_list.h"
#include "numeric/number_rules.h"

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

// The spec of a daylighting row, 0 一般, 1 縁側, 2 天窓: the spec box's
// selection; a box without one counts by its text, any other text as 一般.
int EffectiveSpec(int specIndex, const QString &specText);

// "①" … "⑩" for row k counted from 0.
QString CircledRowMark(int k);

// `value`, or the error "<what>を計算できません（数値が範囲を超えています）"
// when it is infinite or not a number: such a result would otherwise print
// as INF or NAN and pass.
double RequireFinite(double value, const QString &what);

// What RequireFinite names for the area of row k and for the sum up to it.
QString RowAreaName(int k);
QString SumUpToRowName(int k);
QString RequiredAreaName();

// The rows that take part are those before the first row without a fitting:
// each gets Round2 of `product(row)` as its area, the others 0; the areas are
// summed unrounded in row order.
template <typename Rows, typename Product>
void SumListedRows(Rows &rows, int &usedRows, double &totalArea, Product product)
{
    totalArea = 0;
    usedRows = 0;
    bool listed = true;
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        auto &row = rows[k];
        listed = listed && row.fittingIndex >= 0;
        if (!listed) {
            row.area = 0;
            continue;
        }
        row.area = RequireFinite(Round2(product(row)), RowAreaName(k));
        totalArea = RequireFinite(AddStored(totalArea, row.area), SumUpToRowName(k));
        usedRows = k + 1;
    }
}

// The picked fitting's タテ, ヨコ and (when asked) 開口率, parsed in that
// order; all 0 without a pick. An empty cell raises the conversion error.
TFittingNumbers ReadFittingNumbers(const TFittingList &list, int fittingIndex, FittingColumns columns);

} // namespace sorami
