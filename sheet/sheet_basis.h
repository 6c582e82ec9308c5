#pragma once

#include "checks/law_result.h"
#include "sheet/section_figures.h"
#include "sheet/sheet_options.h"
#include "summary/room_totals.h"

#include <QString>
#include <QStringList>

namespace sorami {

// How the sheet words what depends on the basis of calculation: its name,
// the steps of the daylight coefficient in the order the basis takes them,
// and its rules in words.
class TSheetBasis
{
public:
    virtual ~TSheetBasis() = default;
    // 従来の計算
    virtual QString Name() const = 0;
    // The steps' column headings.
    virtual QStringList CoefficientStepNames() const = 0;
    // How a row's coefficient is found under `zoningIndex`, in words.
    virtual QString CoefficientRule(int zoningIndex) const = 0;
    // How the smoke check counts an opening's height, in words.
    virtual QString SmokeHeightRule() const = 0;
    // How the basis rounds, where a reader must know it; empty: nothing to say.
    virtual QString RoundingNote() const = 0;
};

const TSheetBasis &SheetBasis(TSheetBasisKind kind);

// The classic basis's steps of a computed row's coefficient.
QStringList ClassicCoefficientStepTexts(const TDaylightRow &row, int zoningIndex);
// "床面積 12.5 × 0.14（1/7 を 0.14 として計算）= 1.75 ㎡"
QString ClassicDaylightFormula(const TRoomResult &room, const TDaylightCalc &calc);
// "床面積 24.5 × 1/20 = 1.23 ㎡": the floor area and ratio of any kind's record.
QString ClassicRequiredAreaFormula(const TRoomResult &room, const TCheckResult &check);

// The sections of the law basis: every row that takes part with the exact
// opening area, the coefficient after each step in the law's order, and
// the requirement as the law basis computed it. Rows that take no part
// print nothing.
TSectionFigures LawSectionFigures(const TLawDaylightResult &law);
// What every law section has: the verdict, or why there is none; no table.
TSectionFigures LawCommonFigures(const TLawCheck &law);
TSectionFigures LawSectionFigures(const TLawVentResult &law);
TSectionFigures LawSectionFigures(const TLawSmokeResult &law);

// An exact value with at least `places` decimals: "1.000", "0.0861".
QString PaddedText(const TExact &x, int places);

// A number to three decimals, rounded towards minus infinity from the
// value its text shows: "0.250", "-0.401".
QString ThreeDecimalsDown(double x);

// A number to two decimals the same way: "3.00".
QString TwoDecimals(double x);

// d / h to three decimals, rounded down, from the two texts' exact values.
QString DistanceRatioText(double d, double h);

} // namespace sorami
