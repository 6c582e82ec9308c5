#pragma once

#include <QString>

namespace sorami {

// The two bases of calculation: the classic rules, and the law basis
// (法令の規定どおり) that reads the articles themselves.
enum class TBasis { Classic, Law };

// "従来の計算" or "法令の規定どおり", as the menu, the CSV and the JSON name them.
QString BasisName(TBasis basis);
// "［法令の規定どおり］": what marks a title, a record's heading and a sheet
// page made in the law basis.
QString LawBasisMark();

} // namespace sorami
