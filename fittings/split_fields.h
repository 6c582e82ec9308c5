#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace sorami {

// The comma-list rule of catalogue lines: comma separates, double quote
// quotes, characters of code 1 to 32 also separate and are skipped around
// fields.
QStringList SplitFields(QStringView text);

// The same rule, handing each field in order to `sink(QStringView)` instead
// of building a list: the readers of large files use it and copy only what
// they keep. The view lasts until `sink` returns.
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
    QString quoted;
    while (i < n) {
        if (text.at(i) == u'"') {
            quoted.clear();
            ++i;
            while (i < n) {
                if (text.at(i) == u'"') {
                    if (i + 1 < n && text.at(i + 1) == u'"') {
                        quoted += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                quoted += text.at(i++);
            }
            sink(QStringView(quoted));
        } else {
            const qsizetype start = i;
            while (i < n && text.at(i) != u',' && !isBlank(text.at(i)))
                ++i;
            sink(text.sliced(start, i - start));
        }
        skipBlanks();
        if (i < n && text.at(i) == u',') {
            if (i == n - 1)
                sink(QStringView());
            ++i;
            skipBlanks();
        }
    }
}

} // namespace sorami
