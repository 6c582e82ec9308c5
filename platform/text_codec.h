#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace sorami {

// Code page 932 (Windows-31J) stands in for the system ANSI code page.
// Characters it cannot hold become "?" (0x3F).
QByteArray EncodeAnsi(const QString &text);
// Bytes that are not valid code page 932 become U+FFFD; `clean`, when
// given, tells whether there were none.
QString DecodeAnsi(QByteArrayView bytes, bool *clean = nullptr);
// The same into `out`, whose storage is reused.
void DecodeAnsiInto(QByteArrayView bytes, QString &out, bool *clean = nullptr);
// Bytes holding lines (each ended by CR, LF or CR LF), decoded in one pass
// to what decoding each line on its own and keeping its break gives: a
// lead byte just before a break is a byte of its own, never the break's
// partner. The breaks come out where they were.
QString DecodeAnsiLines(QByteArrayView bytes);

// A text file as string lists read it: a byte-order mark (UTF-16 LE/BE,
// UTF-8) picks that encoding and is skipped, otherwise code page 932.
// `clean`, when given, tells whether every byte was valid in that encoding.
QString DecodeTextFile(const QByteArray &bytes, bool *clean = nullptr);

// CR LF, a lone CR or a lone LF each end a line; a break at the very end
// adds no empty line.
QStringList SplitLines(const QString &text);
// The same lines as views into `text`, which must outlive them.
QList<QStringView> SplitLineViews(QStringView text);

// Every line followed by CR LF, in code page 932.
QByteArray EncodeLines(const QStringList &lines);

// The first line holding a CR or LF, which would not read back as one
// line; -1 when there is none.
qsizetype FirstBrokenLine(const QStringList &lines);

// The conversions of code page 932 throw SoramiError when its converter
// cannot be opened. Test seam: the iconv name of the code page for the
// converters this thread opens from now on (they are opened on first use).
void SetAnsiCodePageNameForThisThread(const QByteArray &iconvName);

} // namespace sorami
