#pragma once

// What the ventilation and the smoke-exhaust tabs do alike with their rows.

#include "checks/check_inputs.h"
#include "checks/record_text.h"
#include "fittings/fitting_list.h"
#include "project/combo_rules.h"

#include <QString>
#include <QStringList>

namespace sorami {

// The row's pick and its fitting's タテ, ヨコ and 開口率.
template <typename Input, typename Row>
void ReadOpeningFitting(const TFittingList &list, const Input &input, Row &row)
{
    row.fittingIndex = input.fittingIndex;
    const TFittingNumbers fitting = ReadFittingNumbers(list, row.fittingIndex, FittingColumns::SizeAndOpeningRatio);
    row.height = fitting.height;
    row.width = fitting.width;
    row.openingRatio = fitting.openingRatio;
}

// Each row's area in its panel and the sum in the sum panel.
template <typename Inputs, typename Calc>
void ShowOpeningAreas(const Calc &calc, Inputs &inputs, QString &sumText)
{
    for (size_t k = 0; k < inputs.size(); ++k)
        inputs[k].resultText = PanelText(calc.rows[k].area);
    sumText = PanelText(calc.totalArea);
}

// Empties a row's pick, symbol, quantity and result. A typed symbol goes
// too, so the next 計　算 cannot fill "1" into a row the user cleared.
template <typename Input>
void ClearOpeningRow(Input &row, const QStringList &pickList)
{
    SelectPosition(row.fittingIndex, row.symbol, -1, pickList);
    row.symbol.clear();
    row.quantityText.clear();
    row.resultText.clear();
}

} // namespace sorami
