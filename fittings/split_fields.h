#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace sorami {

// The comma-list rule of catalogue lines: comma separates, double quote
// quotes, characters of code 1 to 32 also separate and are skipped around
// fields.
QStringList SplitFields(QStringView text);

// The same rule, handing each field in order to `sink(QString &&)` instead
// of building a list: the readers of large files use it.
template <typename Sink>
void ForEachField(QStringView text, Sink &&sink)
{
    const auto isBlank = [](QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; };
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && isBlank(text.at(i)))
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
            while (i < n && text.at(i) != u',' && !isBlank(text.at(i)))
                ++i;
            field = text.mid(start, i - start).toString();
        }
        sink(std::move(field));
        skipBlanks();
        if (i < n && text.at(i) == u',') {
            if (i == n - 1)
                sink(QString());
            ++i;
            skipBlanks();
        }
    }
}

} // namespace sorami
