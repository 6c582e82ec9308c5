#pragma once

#include "sheet/sheet_options.h"
#include "summary/room_check.h"

#include <QString>
#include <QStringList>

namespace sorami {

// How the sheet words what depends on the basis of calculation: its name,
// the steps of the daylight coefficient in the order the basis takes them,
// and the required area's formula as the basis computes it.
class TSheetBasis
{
public:
    virtual ~TSheetBasis() = default;
    // 従来の計算
    virtual QString Name() const = 0;
    // The steps' column headings and, for a computed row, each step's value.
    virtual QStringList CoefficientStepNames() const = 0;
    virtual QStringList CoefficientStepTexts(const TDaylightRow &row, int zoningIndex) const = 0;
    // How a row's coefficient is found under `zoningIndex`, in words.
    virtual QString CoefficientRule(int zoningIndex) const = 0;
    // How the smoke check counts an opening's height, in words.
    virtual QString SmokeHeightRule() const = 0;
    // "床面積 12.5 × 0.14（1/7 を 0.14 として計算）= 1.75 ㎡"
    virtual QString RequiredAreaFormula(const TRoomResult &room, const TCheckResult &check) const = 0;
};

const TSheetBasis &SheetBasis(TSheetBasisKind kind);

// A number to three decimals, rounded towards minus infinity from the
// value its text shows: "0.250", "-0.401".
QString ThreeDecimalsDown(double x);

// A number to two decimals the same way: "3.00".
QString TwoDecimals(double x);

// d / h to three decimals, rounded down, from the two texts' exact values.
QString DistanceRatioText(double d, double h);

} // namespace sorami
