#include "room_draws.h"

QString Decimal(qint64 units, int places, bool keepZeros)
{
    qint64 scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    const bool negative = units < 0;
    const qint64 magnitude = negative ? -units : units;
    QString text = QString::number(magnitude / scale);
    if (places > 0) {
        QString fraction = QString::number(magnitude % scale).rightJustified(places, u'0');
        if (!keepZeros) {
            while (fraction.endsWith(u'0'))
                fraction.chop(1);
        }
        if (!fraction.isEmpty())
            text += u'.' + fraction;
    }
    return negative ? u'-' + text : text;
}

QString OtherForm(TDraws &draws, const QString &decimal)
{
    const bool negative = decimal.startsWith(u'-');
    const QString magnitude = negative ? decimal.mid(1) : decimal;
    const QString sign = negative ? QStringLiteral("-") : QString();
    const qsizetype point = magnitude.indexOf(u'.');
    switch (draws.Below(9)) {
    case 0:
        return u' ' + decimal;
    case 1:
        return decimal + QStringLiteral("  ");
    case 2:
        return negative ? decimal : u'+' + decimal;
    case 3:
        return decimal + QStringLiteral("e0");
    case 4: // all digits, the point moved into the exponent
        if (point < 0)
            return decimal + QStringLiteral("E+00");
        return sign + QString(magnitude).remove(point, 1) + QStringLiteral("e-")
               + QString::number(magnitude.size() - point - 1);
    case 5:
        return sign + u'0' + magnitude;
    case 6:
        return point < 0 ? decimal + QStringLiteral(".000") : decimal + QStringLiteral("000");
    case 7: // a digit far past the hundredths: the same double, not the same decimal
        return point < 0 ? decimal + QStringLiteral(".0000000000000000001")
                         : decimal + QStringLiteral("0000000000000001");
    default: // one digit before the point, the rest in the exponent
        if (point == 1 || magnitude.size() < 2)
            return decimal + QStringLiteral("E0");
        {
            const QString digits = point < 0 ? magnitude : QString(magnitude).remove(point, 1);
            const qsizetype exponent = (point < 0 ? magnitude.size() : point) - 1;
            return sign + digits.left(1) + u'.' + digits.mid(1) + u'E' + QString::number(exponent);
        }
    }
}

QString OddNumber(TDraws &draws)
{
    return draws.Pick({u"1.225", u"2.675", u"1.115", u"0.125", u"0.005", u"2.4999999999999996", u"3.2874999999999996",
                       u"0.30000000000000004", u"0.7999999999999999", u"1e15", u"1E-5", u"0.00001", u"0.0001",
                       u"123456789012345678", u"99999999999999999999999", u"1e308", u"1.7976931348623157e308",
                       u"1e309", u"4.9e-324", u"-0", u"0.0", u"000", u"1.5e+1", u".5", u"5.", u"  7  ",
                       u"0.333333333333333333333", u"12.345678901234567", u"1.05", u"0.995"});
}

QString NotANumber(TDraws &draws)
{
    return draws.Pick({u"abc", u"１．５", u"1,5", u"1.2.3", u"e5", u".", u"-", u"+", u"0x10", u"inf", u"NaN", u"1e",
                       u"½", u"1 5", u"12m", u"1.5㎡", u"--1", u"1e+", u"  ", u"\t1", u"１２", u"1.5.", u"+-2"});
}
