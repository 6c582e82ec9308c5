#include "platform/text_codec.h"

#include <QStringDecoder>

#include <cerrno>
#include <iconv.h>

namespace sorami {
namespace {

constexpr char kAnsi[] = "CP932";

// Converts with iconv, handing every unconvertible input unit to `onBad`,
// which writes a replacement and says how many input bytes to skip.
template <typename OnBad>
QByteArray Convert(const char *to, const char *from, const char *in, size_t inLeft, OnBad onBad)
{
    QByteArray out;
    if (inLeft == 0)
        return out;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return out;
    out.resize(static_cast<qsizetype>(inLeft * 2 + 16));
    char *inPtr = const_cast<char *>(in);
    size_t used = 0;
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
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    iconv_close(cd);
    out.resize(static_cast<qsizetype>(used));
    return out;
}

} // namespace

QByteArray EncodeAnsi(const QString &text)
{
    // Plain ASCII maps to itself; skip iconv for the common case.
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return text.toLatin1();
    const char *in = reinterpret_cast<const char *>(text.utf16());
    return Convert(kAnsi, "UTF-16LE", in, static_cast<size_t>(text.size()) * 2,
                   [](const char *at, size_t left, QByteArray &rep) -> size_t {
                       rep = QByteArrayLiteral("?");
                       // A surrogate pair is one character and one "?".
                       if (left >= 4) {
                           const auto hi = static_cast<unsigned char>(at[1]);
                           const auto loNext = static_cast<unsigned char>(at[3]);
                           if (hi >= 0xD8 && hi <= 0xDB && loNext >= 0xDC && loNext <= 0xDF)
                               return 4;
                       }
                       return 2;
                   });
}

QString DecodeAnsi(const QByteArray &bytes)
{
    bool ascii = true;
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return QString::fromLatin1(bytes);
    const QByteArray utf16 = Convert("UTF-16LE", kAnsi, bytes.constData(), static_cast<size_t>(bytes.size()),
                                     [](const char *, size_t, QByteArray &rep) -> size_t {
                                         rep = QByteArray("\xFD\xFF", 2); // U+FFFD, little-endian
                                         return 1;
                                     });
    return QString(reinterpret_cast<const QChar *>(utf16.constData()), utf16.size() / 2);
}

QString DecodeTextFile(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return DecodeAnsi(bytes);
}

QStringList SplitLines(const QString &text)
{
    QStringList lines;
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

QByteArray EncodeLines(const QStringList &lines)
{
    if (lines.isEmpty())
        return {};
    // One conversion for the whole file keeps large files linear and fast.
    return EncodeAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace sorami
