#pragma once

#include "numeric/exact_decimal.h"
#include "sheet/sheet_writer.h"

#include <QString>
#include <QStringList>

namespace sorami {

// What a check's section of the sheet prints, in the words and numbers of
// the basis that computed it.
struct TSectionFigures
{
    bool judged = true;
    QString cannotJudge;   // "判定できません（床面積が未入力）" when not judged
    TSheetTable table;     // one line per opening that takes part
    QStringList notes;     // under the table: rows that end the list, assumptions made
    QString total;         // "11.71"
    QString required;      // "1.79"
    QString formula;       // the required area as the basis computed it
    bool ng = false;
    TExact margin;
    // Classic sections: the law basis's figures where they differ beyond
    // rounding (empty where they do not), and whether some differ by
    // rounding alone.
    QString lawTotal;
    QString lawRequired;
    bool roundingOnly = false;
};

} // namespace sorami
