#include "fittings/split_fields.h"

namespace sorami {
namespace {

bool IsBlankCode(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 1 && u <= 32;
}

} // namespace

QStringList SplitFields(const QString &text)
{
    QStringList fields;
    // Catalogue and project lines have four fields: one allocation, not three.
    fields.reserve(4);
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && IsBlankCode(text.at(i)))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        QString field;
        if (text.at(i) == u'"') {
            ++i;
            while (i < n) {
                if (text.at(i) == u'"') {
                    if (i + 1 < n && text.at(i + 1) == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text.at(i++);
            }
        } else {
            const qsizetype start = i;
            while (i < n && text.at(i) != u',' && !IsBlankCode(text.at(i)))
                ++i;
            field = text.mid(start, i - start);
        }
        fields.append(field);
        skipBlanks();
        if (i < n && text.at(i) == u',') {
            if (i == n - 1)
                fields.append(QString());
            ++i;
            skipBlanks();
        }
    }
    return fields;
}

} // namespace sorami
