#include "checks/law_inputs.h"

#include "checks/check_inputs.h"
#include "numeric/number_rules.h"
#include "platform/sorami_error.h"

namespace sorami {

void StopLawCheck(const QString &why)
{
    throw SoramiError(why);
}

QString RowSubject(int k, const QString &what)
{
    return CircledRowMark(k) + u' ' + what;
}

QString FloorAreaMissing()
{
    return QStringLiteral("床面積が未入力");
}

TExact ReadLawFloorArea(const QString &text)
{
    if (text.isEmpty())
        StopLawCheck(FloorAreaMissing());
    const TExact area = TExact::Parse(text);
    if (area.Sign() <= 0)
        StopLawCheck(QStringLiteral("床面積が 0 以下"));
    return area;
}

TExact ReadGivenNonNegative(const QString &text, int k, const QString &what)
{
    if (text.isEmpty())
        StopLawCheck(RowSubject(k, what) + QStringLiteral("が未入力"));
    const TExact value = TExact::Parse(text);
    if (value.Sign() < 0)
        StopLawCheck(RowSubject(k, what) + QStringLiteral("が負の値"));
    return value;
}

TExact ReadFittingNumber(const QString &text, int k, const QString &what)
{
    const TExact value = TExact::Parse(text);
    if (value.Sign() < 0)
        StopLawCheck(RowSubject(k, what) + QStringLiteral("が負の値"));
    return value;
}

TExact ReadLawQuantity(const QString &text, int k)
{
    if (text.isEmpty())
        return TExact(1);
    return ReadGivenNonNegative(text, k, QStringLiteral("数量"));
}

TExact ReadOpeningRatio(const QString &text, int k)
{
    const TExact ratio = TExact::Parse(text);
    if (ratio.Sign() < 0 || ratio > TExact(1))
        StopLawCheck(RowSubject(k, QStringLiteral("開口率")) + QStringLiteral("が 0～1 の範囲外"));
    return ratio;
}

void CheckNumberText(const QString &text)
{
    if (!text.isEmpty())
        ParseNumber(text);
}

TExact HalfUp2(const TExact &x)
{
    static const TExact half = TExact::Fraction(1, 200);
    return Down2(x + half);
}

QString RequirementText(const TExact &floorArea, const QString &ratioText, const TExact &product)
{
    const TExact required = Up2(product);
    return QStringLiteral("床面積 ") + floorArea.Text() + QStringLiteral(" × ") + ratioText + QStringLiteral(" = ")
        + required.Text() + (required == product ? QString() : QStringLiteral("（切り上げ）"));
}

void CloseLawCheck(TLawCheck &law, bool texts)
{
    const TExact product = law.floorArea * law.ratio;
    law.required = Up2(product);
    if (texts)
        law.requirementText = RequirementText(law.floorArea, law.ratioText, product);
    law.ng = law.required > law.total;
    law.judged = true;
}

} // namespace sorami
