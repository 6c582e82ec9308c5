#include "platform/text_codec.h"

#include "platform/sorami_error.h"

#include <QStringDecoder>
#include <QtEndian>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>

namespace sorami {
namespace {

// QString keeps its UTF-16 code units in the host's byte order, and the
// units are handed to iconv as they lie in memory under the name
// "UTF-16LE"; the replacement helpers below read and write little-endian
// units too. So the host must be little-endian (x86-64, AArch64 Linux).
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the UTF-16 buffers are read as little-endian");

thread_local QByteArray t_ansiName = QByteArrayLiteral("CP932");

// One conversion descriptor per direction and thread, opened on first use:
// opening one costs more than converting a typical line.
class Descriptor final
{
public:
    Descriptor(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Descriptor()
    {
        if (Valid())
            iconv_close(m_cd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    bool Valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return m_cd; }

private:
    iconv_t m_cd;
};

// A converter that cannot be opened is an error: an empty result would be
// taken for the text and written or shown as if it were.
iconv_t Checked(const Descriptor &d)
{
    if (!d.Valid())
        throw SoramiError(QStringLiteral("コードページ 932 の文字変換を開けません"));
    return d.Get();
}

iconv_t ToAnsi()
{
    thread_local Descriptor d(t_ansiName.constData(), "UTF-16LE");
    return Checked(d);
}

iconv_t FromAnsi()
{
    thread_local Descriptor d("UTF-16LE", t_ansiName.constData());
    return Checked(d);
}

// Converts with iconv, appending to `out` and handing every unconvertible
// input unit to `onBad`, which gives a replacement and the bytes to skip.
template <typename OnBad>
void ConvertAppend(QByteArray &out, iconv_t cd, const char *in, size_t inLeft, OnBad onBad)
{
    if (inLeft == 0)
        return;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    size_t used = static_cast<size_t>(out.size());
    out.resize(static_cast<qsizetype>(used + inLeft * 2 + 16));
    char *inPtr = const_cast<char *>(in);
    while (inLeft > 0) {
        char *outPtr = out.data() + used;
        size_t outLeft = static_cast<size_t>(out.size()) - used;
        const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        used = static_cast<size_t>(outPtr - out.data());
        if (rc != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // EILSEQ or EINVAL (a truncated sequence at the end)
        QByteArray replacement;
        size_t skip = onBad(inPtr, inLeft, replacement);
        if (skip > inLeft)
            skip = inLeft;
        inPtr += skip;
        inLeft -= skip;
        if (static_cast<size_t>(out.size()) - used < static_cast<size_t>(replacement.size()))
            out.resize(out.size() * 2 + replacement.size());
        memcpy(out.data() + used, replacement.constData(), static_cast<size_t>(replacement.size()));
        used += static_cast<size_t>(replacement.size());
    }
    out.resize(static_cast<qsizetype>(used));
}

size_t EncodeReplacement(const char *at, size_t left, QByteArray &rep)
{
    rep = QByteArrayLiteral("?");
    // A surrogate pair is one character and one "?".
    if (left >= 4) {
        const auto hi = static_cast<unsigned char>(at[1]);
        const auto loNext = static_cast<unsigned char>(at[3]);
        if (hi >= 0xD8 && hi <= 0xDB && loNext >= 0xDC && loNext <= 0xDF)
            return 4;
    }
    return 2;
}

size_t DecodeReplacement(const char *, size_t, QByteArray &rep)
{
    rep = QByteArray("\xFD\xFF", 2); // U+FFFD, little-endian
    return 1;
}

bool IsLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

} // namespace

// Both directions copy ASCII runs directly and hand only the other runs to
// iconv: the files are mostly ASCII, and this keeps large ones fast.
QByteArray EncodeAnsi(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    const ushort *p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (p[i] < 0x80) {
            const qsizetype start = i;
            while (i < n && p[i] < 0x80)
                ++i;
            const qsizetype used = out.size();
            out.resize(used + (i - start));
            char *d = out.data() + used;
            for (qsizetype j = start; j < i; ++j)
                *d++ = static_cast<char>(p[j]);
            continue;
        }
        const qsizetype start = i;
        while (i < n && p[i] >= 0x80)
            ++i;
        ConvertAppend(out, ToAnsi(), reinterpret_cast<const char *>(p + start),
                      static_cast<size_t>(i - start) * 2, EncodeReplacement);
    }
    return out;
}

QString DecodeAnsi(QByteArrayView bytes, bool *clean)
{
    QString out;
    DecodeAnsiInto(bytes, out, clean);
    return out;
}

void DecodeAnsiInto(QByteArrayView bytes, QString &out, bool *clean)
{
    // A byte gives at most one character (code page 932 has none beyond the
    // BMP, and a bad byte gives one U+FFFD), so the characters are written
    // in place into room for as many as there are bytes; resizing keeps the
    // storage a reused buffer already has.
    const qsizetype n = bytes.size();
    out.resize(n);
    auto *d = reinterpret_cast<char16_t *>(out.data());
    qsizetype used = 0;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    QByteArray utf16;
    bool bad = false;
    qsizetype i = 0;
    while (i < n) {
        if (p[i] < 0x80) {
            const qsizetype start = i;
            // Eight bytes at a time while none has its high bit set.
            for (std::uint64_t word = 0; i + 8 <= n; i += 8) {
                std::memcpy(&word, p + i, 8);
                if (word & 0x8080808080808080ULL)
                    break;
            }
            while (i < n && p[i] < 0x80)
                ++i;
            for (qsizetype j = start; j < i; ++j)
                d[used++] = p[j];
            continue;
        }
        // A trail byte may lie in the ASCII range, so the run steps over
        // whole characters.
        const qsizetype start = i;
        while (i < n && p[i] >= 0x80)
            i += IsLeadByte(p[i]) && i + 1 < n ? 2 : 1;
        utf16.clear();
        ConvertAppend(utf16, FromAnsi(), bytes.data() + start, static_cast<size_t>(i - start),
                      [&bad](const char *at, size_t left, QByteArray &rep) {
                          bad = true;
                          return DecodeReplacement(at, left, rep);
                      });
        const qsizetype units = utf16.size() / 2;
        if (used + units > out.size()) {
            // Not expected (see above), but never written past the room.
            out.resize(used + units + (n - i));
            d = reinterpret_cast<char16_t *>(out.data());
        }
        std::memcpy(d + used, utf16.constData(), static_cast<size_t>(units) * sizeof(char16_t));
        used += units;
    }
    out.resize(used);
    if (clean)
        *clean = !bad;
}

QString DecodeAnsiLines(QByteArrayView bytes)
{
    // Every code page 932 character and every bad byte is one UTF-16 unit
    // at most, so the text never outgrows the bytes.
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    QByteArray utf16;
    qsizetype used = 0;
    qsizetype i = 0;
    while (i < n) {
        if (p[i] < 0x80) {
            d[used++] = p[i++];
            continue;
        }
        const qsizetype start = i;
        while (i < n && p[i] >= 0x80)
            i += IsLeadByte(p[i]) && i + 1 < n && p[i + 1] != '\r' && p[i + 1] != '\n' ? 2 : 1;
        utf16.clear();
        ConvertAppend(utf16, FromAnsi(), bytes.data() + start, static_cast<size_t>(i - start), DecodeReplacement);
        const qsizetype units = utf16.size() / 2;
        if (used + units > out.size()) { // only if a converter gave more than it should
            out.resize(used + units + (n - i));
            d = reinterpret_cast<char16_t *>(out.data());
        }
        std::memcpy(d + used, utf16.constData(), static_cast<size_t>(units) * 2);
        used += units;
    }
    out.resize(used);
    return out;
}

namespace {

bool PairedSurrogates(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

} // namespace

QString DecodeTextFile(const QByteArray &bytes, bool *clean)
{
    // The texts are what the string lists always read; valid input is
    // input that reads without a replacement, a dropped byte or a lone
    // surrogate.
    const auto utf16 = [&bytes, clean](QStringDecoder::Encoding encoding) {
        const QByteArray payload = bytes.mid(2);
        QString text = QStringDecoder(encoding)(payload);
        if (clean)
            *clean = payload.size() % 2 == 0 && PairedSurrogates(text);
        return text;
    };
    if (bytes.startsWith("\xFF\xFE"))
        return utf16(QStringDecoder::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return utf16(QStringDecoder::Utf16BE);
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArray payload = bytes.mid(3);
        QString text = QString::fromUtf8(payload);
        if (clean)
            *clean = text.toUtf8() == payload;
        return text;
    }
    return DecodeAnsi(bytes, clean);
}

QList<QStringView> SplitLineViews(QStringView text)
{
    QList<QStringView> lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QStringList SplitLines(const QString &text)
{
    QStringList lines;
    const QList<QStringView> views = SplitLineViews(text);
    lines.reserve(views.size());
    for (QStringView line : views)
        lines.append(line.toString());
    return lines;
}

qsizetype FirstBrokenLine(const QStringList &lines)
{
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString &line = lines.at(k);
        if (line.contains(u'\r') || line.contains(u'\n'))
            return k;
    }
    return -1;
}

void SetAnsiCodePageNameForThisThread(const QByteArray &iconvName)
{
    t_ansiName = iconvName;
}

QByteArray EncodeLines(const QStringList &lines)
{
    if (lines.isEmpty())
        return {};
    // One conversion for the whole file keeps large files linear and fast.
    return EncodeAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace sorami
