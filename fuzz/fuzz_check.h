#pragma once

#include "platform/text_codec.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

// A property that must hold for every input: a violation aborts, so the
// fuzzer keeps the input as a crash.
#define FUZZ_CHECK(condition, what)                                                                  \
    do {                                                                                             \
        if (!(condition)) {                                                                          \
            std::fprintf(stderr, "property failed: %s (%s)\n", #condition, qPrintable(QString(what))); \
            std::abort();                                                                            \
        }                                                                                            \
    } while (false)

namespace sorami {

// Fuzz input as text; invalid UTF-8 becomes U+FFFD like any decoder would.
inline QString FuzzText(const unsigned char *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// Field texts made from the input: pieces between 0xFF bytes (never code
// page 932) decoded as code page 932, so every character can be written,
// line breaks included.
inline QStringList FuzzFields(const QByteArray &bytes)
{
    QStringList fields;
    for (const QByteArray &piece : bytes.split('\xFF'))
        fields.append(DecodeAnsi(piece).remove(QChar(0xFFFD)));
    return fields;
}

inline bool HasLineBreak(const QString &text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

} // namespace sorami
