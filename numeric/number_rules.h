#pragma once

#include <QString>

namespace sorami {

// Text to number: blanks, optional sign, digits with at most one ".", an
// optional exponent, blanks. Throws SoramiError "'%s' は浮動小数点数ではありません"
// for any other text, the empty text included.
double ParseNumber(const QString &text);

// Text to 32-bit integer with an optional sign; throws SoramiError
// "''%s'' は整数ではありません" otherwise (out of range included).
int ParseInteger(const QString &text);

// Half up to two decimals, with x * 100 kept in extended precision.
double Round2(double x);

// General number format: 15 significant digits, no trailing zeros, fixed
// for 1e-4 <= |x| < 1e15, otherwise "1.5E20" / "1E-5".
QString FormatNumber(double x);

// The shortest decimal text that reads back to the same double ("1.75",
// "1e+20"), for files that other programs read: JSON, CSV. x is finite.
QString ShortestNumberText(double x);

// Formulas evaluated in extended precision, the result stored as a double.
double MulStored(double a, double b);
double MulStored(double a, double b, double c);
double MulStored(double a, double b, double c, double d);
double DivStored(double a, double b);
double AddStored(double a, double b);
// (a * b) / c - d
double MulDivSubStored(double a, double b, double c, double d);

} // namespace sorami
