#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sorami {

// The comma-list rule of catalogue lines: comma separates, double quote
// quotes, characters of code 1 to 32 also separate and are skipped around
// fields.
QStringList SplitFields(QStringView text);

// The same rule, handing each field in order to `sink(QStringView)` instead
// of building a list: the readers of large files use it and copy only what
// they keep. The view lasts until `sink` returns.
namespace detail {

// Codes 1 to 32 in one unsigned comparison; 0 is no blank.
inline bool IsFieldBlank(char16_t c)
{
    return static_cast<char16_t>(c - 1) < 32;
}

// The end of the unquoted field that starts at `p`: the first comma or
// blank, or `end`. Eight characters at a time where the processor can.
inline const char16_t *FieldEnd(const char16_t *p, const char16_t *const end)
{
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi16(u',');
    const __m128i one = _mm_set1_epi16(1);
    const __m128i lastBlank = _mm_set1_epi16(31);
    const __m128i zero = _mm_setzero_si128();
    while (end - p >= 8) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        // c - 1 <= 31 as unsigned: a blank; or a comma.
        const __m128i blank = _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(c, one), lastBlank), zero);
        const int stops = _mm_movemask_epi8(_mm_or_si128(blank, _mm_cmpeq_epi16(c, comma)));
        if (stops != 0)
            return p + __builtin_ctz(static_cast<unsigned>(stops)) / 2;
        p += 8;
    }
#endif
    while (p != end && *p != u',' && !IsFieldBlank(*p))
        ++p;
    return p;
}

// The comma-list rule from `p` on, up to `end` or, with kLine, up to the
// first CR or LF (the end of the line that starts at `p`). Returns where
// it stopped.
template <bool kLine, typename Sink>
const char16_t *EachField(const char16_t *p, const char16_t *const end, Sink &&sink)
{
    const auto isBreak = [](char16_t c) { return kLine && (c == u'\n' || c == u'\r'); };
    const auto isEnd = [&](const char16_t *at) { return at == end || isBreak(*at); };
    // A line break is a blank too, but ends the line.
    const auto skipBlanks = [&] {
        while (p != end && IsFieldBlank(*p) && !isBreak(*p))
            ++p;
    };
    skipBlanks();
    QString quoted;
    while (!isEnd(p)) {
        if (*p == u'"') {
            quoted.clear();
            ++p;
            while (!isEnd(p)) {
                if (*p == u'"') {
                    if (!isEnd(p + 1) && p[1] == u'"') {
                        quoted += u'"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                quoted += QChar(*p++);
            }
            sink(QStringView(quoted));
        } else {
            const char16_t *start = p;
            p = FieldEnd(p, end);
            sink(QStringView(start, p - start));
        }
        skipBlanks();
        if (p != end && *p == u',') {
            if (isEnd(p + 1))
                sink(QStringView());
            ++p;
            skipBlanks();
        }
    }
    return p;
}

} // namespace detail

template <typename Sink>
void ForEachField(QStringView text, Sink &&sink)
{
    detail::EachField<false>(text.utf16(), text.utf16() + text.size(), sink);
}

// The same on the line that starts at `p` in a text ending at `end`: the
// line ends at the first CR or LF, or at `end`, and that is returned.
template <typename Sink>
const char16_t *ForEachFieldOfLine(const char16_t *p, const char16_t *end, Sink &&sink)
{
    return detail::EachField<true>(p, end, sink);
}

} // namespace sorami
