#pragma once

// The general number format the slow, obvious way: the whole exact decimal
// expansion of the double, rounded half up at the fifteenth digit. The
// program's own format must give the same text for every double.

#include <QByteArray>
#include <QString>

#include <charconv>
#include <cmath>

namespace sorami::test {

inline QString OracleFormatNumber(double x)
{
    if (x == 0)
        return QStringLiteral("0");
    if (std::isnan(x))
        return QStringLiteral("NAN");
    if (std::isinf(x))
        return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    // 770 digits hold the exact decimal value of any double.
    char buffer[800];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific, 770).ptr;
    const QByteArray text(buffer, end - buffer);
    const qsizetype e = text.indexOf('e');
    const QByteArray digits = text.left(1) + text.mid(2, e - 2);
    int exponent = text.mid(e + 1).toInt();

    QByteArray kept = digits.left(15);
    if (digits.at(15) >= '5') {
        int i = 14;
        for (; i >= 0 && kept.at(i) == '9'; --i)
            kept[i] = '0';
        if (i >= 0) {
            kept[i] = static_cast<char>(kept.at(i) + 1);
        } else {
            kept.prepend('1');
            kept.chop(1);
            ++exponent;
        }
    }
    while (kept.size() > 1 && kept.endsWith('0'))
        kept.chop(1);

    QString out = x < 0 ? QStringLiteral("-") : QString();
    const QString sig = QString::fromLatin1(kept);
    if (exponent >= -4 && exponent < 15) {
        if (exponent >= 0) {
            const int intDigits = exponent + 1;
            if (sig.size() <= intDigits)
                out += sig + QString(intDigits - sig.size(), u'0');
            else
                out += sig.left(intDigits) + u'.' + sig.mid(intDigits);
        } else {
            out += QStringLiteral("0.") + QString(-exponent - 1, u'0') + sig;
        }
    } else {
        out += sig.left(1);
        if (sig.size() > 1)
            out += u'.' + sig.mid(1);
        out += u'E' + QString::number(exponent);
    }
    return out;
}

} // namespace sorami::test
