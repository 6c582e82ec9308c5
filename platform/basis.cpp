#include "platform/basis.h"

namespace sorami {

QString BasisName(TBasis basis)
{
    return basis == TBasis::Law ? QStringLiteral("法令の規定どおり") : QStringLiteral("従来の計算");
}

QString LawBasisMark()
{
    return QStringLiteral("［法令の規定どおり］");
}

} // namespace sorami
