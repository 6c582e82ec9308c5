#pragma once

#include <QString>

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

} // namespace sorami
