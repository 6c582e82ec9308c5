#pragma once

#include <QString>
#include <QtGlobal>

#include <initializer_list>

// The draws of room_gen: the same seed gives the same draws on every
// system. The standard library's engines are fixed but its distributions
// are not, so the whole chain is our own (splitmix64, and a plain modulo
// whose slight bias does no harm here).
class TDraws final
{
public:
    explicit TDraws(quint64 seed) : m_state(seed) {}

    quint64 Next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1.
    int Below(int n) { return static_cast<int>(Next() % static_cast<quint64>(n)); }
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    bool Percent(int p) { return Below(100) < p; }
    QString Pick(std::initializer_list<const char16_t *> texts)
    {
        return QString::fromUtf16(texts.begin()[Below(static_cast<int>(texts.size()))]);
    }

private:
    quint64 m_state;
};

// `units` steps of 10^-places as a plain decimal text (1234, 2: "12.34");
// trailing zeros of the fraction are dropped unless `keepZeros`.
QString Decimal(qint64 units, int places, bool keepZeros = false);

// The same number written otherwise but still read as a number by the
// program: blanks around it, a sign, an exponent, leading or trailing zeros.
QString OtherForm(TDraws &draws, const QString &decimal);

// Numbers that test the number rules: ties of the rounding, values just
// below a tie, exponents, very large and very small values, many decimals.
QString OddNumber(TDraws &draws);

// Texts the program does not read as a number.
QString NotANumber(TDraws &draws);
