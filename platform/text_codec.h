#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sorami {

// Code page 932 (Windows-31J) stands in for the system ANSI code page.
// Characters it cannot hold become "?" (0x3F).
QByteArray EncodeAnsi(const QString &text);
// Bytes that are not valid code page 932 become U+FFFD; never fails.
QString DecodeAnsi(const QByteArray &bytes);

// A text file as string lists read it: a byte-order mark (UTF-16 LE/BE,
// UTF-8) picks that encoding and is skipped, otherwise code page 932.
QString DecodeTextFile(const QByteArray &bytes);

// CR LF, a lone CR or a lone LF each end a line; a break at the very end
// adds no empty line.
QStringList SplitLines(const QString &text);
// The same lines as views into `text`, which must outlive them.
QList<QStringView> SplitLineViews(QStringView text);

// Every line followed by CR LF, in code page 932.
QByteArray EncodeLines(const QStringList &lines);

} // namespace sorami
