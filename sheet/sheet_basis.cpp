#include "sheet/sheet_basis.h"

#include "checks/daylight_check.h"
#include "numeric/exact_decimal.h"
#include "numeric/number_rules.h"

namespace sorami {
namespace {

constexpr int kRatioOneSeventh = 1;

QString Padded(QString text, int places)
{
    qsizetype point = text.indexOf(u'.');
    if (point < 0) {
        text += u'.';
        point = text.size() - 1;
    }
    while (text.size() - point - 1 < places)
        text += u'0';
    return text;
}

// "= 1.75", or "= 1.225 → 1.23（四捨五入）" where Round2 changed the product.
QString RoundedResult(double product, double required)
{
    const QString exact = FormatNumber(product);
    const QString rounded = FormatNumber(required);
    if (exact == rounded)
        return QStringLiteral("= ") + rounded + QStringLiteral(" ㎡");
    return QStringLiteral("= ") + exact + QStringLiteral(" → ") + rounded + QStringLiteral(" ㎡（四捨五入）");
}

QString FloorText(const TRoomResult &room, double floorArea)
{
    return room.floorAreaText.trimmed().isEmpty() ? QStringLiteral("未入力（0 として計算）")
                                                  : FormatNumber(floorArea) + u' ';
}

class TClassicBasis final : public TSheetBasis
{
public:
    QString Name() const override { return QStringLiteral("従来の計算"); }

    QStringList CoefficientStepNames() const override
    {
        return {QStringLiteral("値"), QStringLiteral("×倍率"), QStringLiteral("制限"), QStringLiteral("上限")};
    }

    QStringList CoefficientStepTexts(const TDaylightRow &row, int zoningIndex) const override
    {
        const TCoefficientSteps steps = CoefficientSteps(row, zoningIndex);
        return {ThreeDecimalsDown(steps.value), ThreeDecimalsDown(steps.factored), ThreeDecimalsDown(steps.limited),
                ThreeDecimalsDown(steps.capped)};
    }

    QString CoefficientRule(int zoningIndex) const override
    {
        const QString rest = QStringLiteral(" → ×倍率（縁側 0.7、天窓 3）→ 制限（");
        const QString tail = QStringLiteral("道に面するものは 1 以上）→ 上限 3 → 小数第2位を四捨五入");
        const TZoning *zoning = ZoningAt(zoningIndex);
        if (!zoning)
            return QStringLiteral("補正係数 = 値（用途地域が未選択のため 0 × D/H − 0）") + rest + tail;
        const QString t = FormatNumber(zoning->distanceThreshold);
        return QStringLiteral("補正係数 = 値 ") + FormatNumber(zoning->factor) + QStringLiteral(" × D/H − ")
            + FormatNumber(zoning->offset) + rest + QStringLiteral("d ≧ ") + t + QStringLiteral(" m は 1 以上、d ＜ ") + t
            + QStringLiteral(" m は 0 以上、") + tail;
    }

    QString SmokeHeightRule() const override
    {
        return QStringLiteral("算入高さ = 有効高さ（未入力または 0 のときはタテ）、ただし 0.8 m まで（天井から 80 cm 以内）");
    }

    QString RequiredAreaFormula(const TRoomResult &room, const TCheckResult &check) const override
    {
        if (check.daylight) {
            const TDaylightCalc &calc = *check.daylight;
            const int ratioIndex = room.document.ratioIndex;
            QString ratio;
            if (ratioIndex == kRatioOneSeventh)
                ratio = FormatNumber(calc.ratio) + QStringLiteral("（1/7 を ") + FormatNumber(calc.ratio)
                    + QStringLiteral(" として計算）");
            else if (ratioIndex >= 0 && ratioIndex < 4 && calc.ratio > 0)
                ratio = QStringLiteral("1/") + FormatNumber(DivStored(1, calc.ratio)) + u' ';
            else
                ratio = FormatNumber(calc.ratio) + QStringLiteral("（割合が未選択）");
            return QStringLiteral("床面積 ") + FloorText(room, calc.floorArea) + QStringLiteral("× ") + ratio
                + RoundedResult(MulStored(calc.floorArea, calc.ratio), calc.requiredArea);
        }
        const double floor = check.vent ? check.vent->floorArea : check.smoke->floorArea;
        const double ratio = check.vent ? check.vent->ratio : check.smoke->ratio;
        return QStringLiteral("床面積 ") + FloorText(room, floor) + QStringLiteral("× 1/")
            + FormatNumber(DivStored(1, ratio)) + u' ' + RoundedResult(MulStored(floor, ratio), check.requiredArea);
    }
};

} // namespace

const TSheetBasis &SheetBasis(TSheetBasisKind kind)
{
    static const TClassicBasis classic;
    switch (kind) {
    case TSheetBasisKind::Classic:
        break;
    }
    return classic;
}

QString ThreeDecimalsDown(double x)
{
    return Padded(TExact::Parse(FormatNumber(x)).Down(3).Text(), 3);
}

QString TwoDecimals(double x)
{
    return Padded(TExact::Parse(FormatNumber(x)).Down(2).Text(), 2);
}

QString DistanceRatioText(double d, double h)
{
    return Padded((TExact::Parse(FormatNumber(d)) / TExact::Parse(FormatNumber(h))).Down(3).Text(), 3);
}

} // namespace sorami
