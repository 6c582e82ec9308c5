#include "report/report_pdf_text.h"

#include "report/report_render.h"

#include <QByteArrayView>
#include <QGlyphRun>
#include <QHash>
#include <QMap>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>

#include <algorithm>
#include <cctype>

namespace sorami {
namespace {

int Word(const QByteArray &bytes, qsizetype at)
{
    if (at < 0 || at + 2 > bytes.size())
        return -1;
    return (uchar(bytes.at(at)) << 8) | uchar(bytes.at(at + 1));
}

// The face's PostScript name from its naming table, as Qt names the font in
// the PDF.
QByteArray PostScriptName(const QRawFont &font)
{
    constexpr int kPostScriptNameId = 6;
    const QByteArray table = font.fontTable("name");
    const int count = Word(table, 2);
    const int strings = Word(table, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * qsizetype(i);
        const int platform = Word(table, record);
        const int length = Word(table, record + 8);
        const int offset = Word(table, record + 10);
        if (Word(table, record + 6) != kPostScriptNameId || length < 0 || offset < 0)
            continue;
        const QByteArray bytes = table.mid(strings + offset, length);
        if (bytes.size() != length)
            continue;
        if (platform == 1)
            return bytes;
        QByteArray name;
        for (qsizetype at = 0; at + 1 < bytes.size(); at += 2)
            name += char(Word(bytes, at) & 0x7f);
        return name;
    }
    return {};
}

// For every glyph of the face, the lowest code point below U+10000 that maps
// to it: the one Qt writes into the text map.
QHash<quint32, char16_t> LowestCodePoints(const QRawFont &font)
{
    QHash<quint32, char16_t> lowest;
    const char16_t blocks[][2] = {{1, 0xd800}, {0xe000, 0xffff}};
    for (const auto &block : blocks) {
        QList<QChar> chars;
        for (uint unit = block[0]; unit < block[1]; ++unit)
            chars << QChar(char16_t(unit));
        if (block[1] == 0xffff)
            chars << QChar(char16_t(0xffff));
        QList<quint32> glyphs(chars.size(), 0);
        int found = int(glyphs.size());
        if (!font.glyphIndexesForChars(chars.constData(), int(chars.size()), glyphs.data(), &found) ||
            found != chars.size())
            continue;
        for (qsizetype i = 0; i < chars.size(); ++i) {
            if (glyphs.at(i) != 0 && !lowest.contains(glyphs.at(i)))
                lowest.insert(glyphs.at(i), chars.at(i).unicode());
        }
    }
    return lowest;
}

// A hex string of a text map: UTF-16 code units, four digits each.
bool DecodeUtf16Hex(const QByteArray &hex, QString &text)
{
    if (hex.size() % 4 != 0)
        return false;
    text.clear();
    for (qsizetype at = 0; at < hex.size(); at += 4) {
        bool ok = false;
        const uint unit = hex.mid(at, 4).toUInt(&ok, 16);
        if (!ok)
            return false;
        text += QChar(char16_t(unit));
    }
    return true;
}

QByteArray Utf16Hex(const QString &text)
{
    QByteArray hex;
    for (QChar unit : text)
        hex += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

// The code-to-text entries of a text map (its bfchar and bfrange blocks).
bool ParseTextMap(const QByteArray &cmap, QMap<uint, QString> &entries)
{
    static const QRegularExpression block(QStringLiteral("beginbf(char|range)\\s(.*?)endbf\\1"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression token(QStringLiteral("<([0-9A-Fa-f]*)>|\\[|\\]"));
    const QString text = QString::fromLatin1(cmap);
    for (const QRegularExpressionMatch &match : block.globalMatch(text)) {
        const bool ranges = match.captured(1) == u"range";
        QStringList tokens;
        for (const QRegularExpressionMatch &each : token.globalMatch(match.capturedView(2)))
            tokens << (each.capturedView(0).startsWith(u'<') ? each.captured(1) : each.captured(0));
        qsizetype at = 0;
        auto code = [&](uint &value) {
            bool ok = at < tokens.size() && tokens.at(at) != u"[" && tokens.at(at) != u"]";
            if (ok)
                value = tokens.at(at++).toUInt(&ok, 16);
            return ok;
        };
        auto target = [&](QString &value) {
            return at < tokens.size() && DecodeUtf16Hex(tokens.at(at++).toLatin1(), value);
        };
        while (at < tokens.size()) {
            uint low = 0;
            QString value;
            if (!code(low))
                return false;
            if (!ranges) {
                if (!target(value))
                    return false;
                entries.insert(low, value);
                continue;
            }
            uint high = 0;
            if (!code(high) || high < low || at >= tokens.size())
                return false;
            if (tokens.at(at) == u"[") {
                ++at;
                for (uint each = low; each <= high; ++each) {
                    if (!target(value))
                        return false;
                    entries.insert(each, value);
                }
                if (at >= tokens.size() || tokens.at(at++) != u"]")
                    return false;
            } else {
                if (!target(value) || value.isEmpty())
                    return false;
                for (uint each = low; each <= high; ++each) {
                    QString shifted = value;
                    shifted.back() = QChar(char16_t(value.back().unicode() + (each - low)));
                    entries.insert(each, shifted);
                }
            }
        }
    }
    return true;
}

QByteArray WriteTextMap(const QMap<uint, QString> &entries)
{
    constexpr int kEntriesPerBlock = 100;
    QByteArray cmap = "/CIDInit /ProcSet findresource begin\n"
                      "12 dict begin\n"
                      "begincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n"
                      "/CMapType 2 def\n"
                      "1 begincodespacerange\n"
                      "<0000> <FFFF>\n"
                      "endcodespacerange\n";
    const QList<uint> codes = entries.keys();
    for (qsizetype first = 0; first < codes.size(); first += kEntriesPerBlock) {
        const qsizetype count = qMin<qsizetype>(kEntriesPerBlock, codes.size() - first);
        cmap += QByteArray::number(count) + " beginbfchar\n";
        for (qsizetype i = first; i < first + count; ++i) {
            cmap += '<' + QByteArray::number(codes.at(i), 16).rightJustified(4, '0').toUpper() + "> <" +
                    Utf16Hex(entries.value(codes.at(i))) + ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\n"
            "CMapName currentdict /CMap defineresource pop\n"
            "end\n"
            "end\n";
    return cmap;
}

// The cross-reference table at the end of the file: where it starts, where
// its entries start, and each object's offset (-1 when free).
struct CrossReference
{
    qsizetype tableAt = -1;
    qsizetype entriesAt = -1;
    qsizetype numberAt = -1; // the offset written after "startxref"
    QList<qint64> offsets;
};

constexpr qsizetype kEntrySize = 20; // "0000001234 00000 n \n"

bool ReadCrossReference(const QByteArray &pdf, CrossReference &xref)
{
    const qsizetype keyword = pdf.lastIndexOf("startxref");
    if (keyword < 0)
        return false;
    xref.numberAt = keyword + 9;
    while (xref.numberAt < pdf.size() && (pdf.at(xref.numberAt) == '\n' || pdf.at(xref.numberAt) == '\r'))
        ++xref.numberAt;
    qsizetype end = xref.numberAt;
    while (end < pdf.size() && std::isdigit(uchar(pdf.at(end))))
        ++end;
    bool ok = false;
    xref.tableAt = pdf.mid(xref.numberAt, end - xref.numberAt).toLongLong(&ok);
    if (!ok || xref.tableAt < 0 || xref.tableAt > pdf.size() ||
        !QByteArrayView(pdf).sliced(xref.tableAt).startsWith("xref\n0 "))
        return false;
    const qsizetype countAt = xref.tableAt + 7;
    const qsizetype countEnd = pdf.indexOf('\n', countAt);
    const int count = countEnd < 0 ? 0 : pdf.mid(countAt, countEnd - countAt).trimmed().toInt(&ok);
    if (!ok || count <= 0)
        return false;
    xref.entriesAt = countEnd + 1;
    if (xref.entriesAt + count * kEntrySize > pdf.size())
        return false;
    for (int i = 0; i < count; ++i) {
        const QByteArray entry = pdf.mid(xref.entriesAt + i * kEntrySize, kEntrySize);
        const qint64 offset = entry.left(10).toLongLong(&ok);
        if (!ok || (entry.at(17) != 'n' && entry.at(17) != 'f'))
            return false;
        xref.offsets << (entry.at(17) == 'n' ? offset : -1);
    }
    return true;
}

// Object `number` from its offset to the end of its "endobj" line.
bool ObjectSpan(const QByteArray &pdf, const CrossReference &xref, int number, qsizetype &start, qsizetype &end)
{
    if (number <= 0 || number >= xref.offsets.size() || xref.offsets.at(number) < 0)
        return false;
    start = xref.offsets.at(number);
    // Views, not copies: a copy of the rest of the file for each object
    // made the repair grow with the square of the sheet's size.
    if (start > pdf.size() ||
        !QByteArrayView(pdf).sliced(start).startsWith(QByteArray(QByteArray::number(number) + " 0 obj")))
        return false;
    end = pdf.indexOf("endobj", start);
    if (end < 0)
        return false;
    end += 6;
    if (end < pdf.size() && pdf.at(end) == '\n')
        ++end;
    return true;
}

struct Splice
{
    qsizetype start;
    qsizetype length;
    QByteArray bytes;
};

// The text-map object `number` rewritten with `fixes`; false when it needs none.
bool MendedTextMapObject(const QByteArray &pdf, const CrossReference &xref, int number,
                         const QHash<QString, QString> &fixes, Splice &splice)
{
    qsizetype start = 0;
    qsizetype end = 0;
    if (!ObjectSpan(pdf, xref, number, start, end))
        return false;
    static const QRegularExpression lengthKey(QStringLiteral("/Length (\\d+)"));
    const qsizetype streamAt = pdf.indexOf("stream\n", start);
    if (streamAt < 0 || streamAt > end)
        return false;
    const QRegularExpressionMatch length =
        lengthKey.match(QString::fromLatin1(pdf.mid(start, streamAt - start)));
    if (!length.hasMatch())
        return false;
    const QByteArray data = pdf.mid(streamAt + 7, length.captured(1).toLongLong());
    if (streamAt + 7 + data.size() > end)
        return false;
    QMap<uint, QString> entries;
    if (!ParseTextMap(data, entries))
        return false;
    bool changed = false;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        const auto fix = fixes.constFind(entry.value());
        if (fix != fixes.constEnd()) {
            entry.value() = fix.value();
            changed = true;
        }
    }
    if (!changed)
        return false;
    const QByteArray cmap = WriteTextMap(entries);
    splice.start = start;
    splice.length = end - start;
    splice.bytes = QByteArray::number(number) + " 0 obj\n<< /Length " + QByteArray::number(cmap.size()) +
                   " >>\nstream\n" + cmap + "\nendstream\nendobj\n";
    return true;
}

QByteArray ApplySplices(const QByteArray &pdf, const CrossReference &xref, QList<Splice> splices)
{
    std::sort(splices.begin(), splices.end(), [](const Splice &a, const Splice &b) { return a.start < b.start; });
    auto shifted = [&splices](qint64 offset) {
        qint64 moved = offset;
        for (const Splice &splice : splices) {
            if (splice.start < offset)
                moved += splice.bytes.size() - splice.length;
        }
        return moved;
    };
    QByteArray out;
    qsizetype copied = 0;
    for (const Splice &splice : splices) {
        out += pdf.mid(copied, splice.start - copied);
        out += splice.bytes;
        copied = splice.start + splice.length;
    }
    out += pdf.mid(copied, xref.entriesAt - copied);
    for (const qint64 offset : xref.offsets) {
        const QByteArray entry = offset < 0 ? QByteArray("0000000000 65535 f \n")
                                            : QByteArray::number(shifted(offset)).rightJustified(10, '0') +
                                                  " 00000 n \n";
        out += entry;
    }
    const qsizetype afterEntries = xref.entriesAt + xref.offsets.size() * kEntrySize;
    out += pdf.mid(afterEntries, xref.numberAt - afterEntries);
    out += QByteArray::number(shifted(xref.tableAt));
    qsizetype numberEnd = xref.numberAt;
    while (numberEnd < pdf.size() && std::isdigit(uchar(pdf.at(numberEnd))))
        ++numberEnd;
    out += pdf.mid(numberEnd);
    return out;
}

} // namespace

QList<PdfTextFix> PdfTextFixes(const QList<ReportPage> &pages)
{
    // Each character drawn is looked at once: the face that draws it does
    // not depend on the size or on the text around it, and a sheet of many
    // rooms draws the same few hundred characters thousands of times.
    QStringList characters;
    QSet<char32_t> seenCharacters; // a lone surrogate stands for itself
    for (const ReportPage &page : pages) {
        for (const ReportItem &item : page.items) {
            if ((item.kind != ReportItemKind::FixedText && item.kind != ReportItemKind::Field) || item.text.isEmpty())
                continue;
            const QString &text = item.text;
            for (qsizetype i = 0; i < text.size();) {
                const bool pair =
                    text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
                const char32_t code = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
                if (!seenCharacters.contains(code)) {
                    seenCharacters.insert(code);
                    characters.append(text.mid(i, pair ? 2 : 1));
                }
                i += pair ? 2 : 1;
            }
        }
    }

    QHash<QByteArray, QHash<quint32, char16_t>> lowestByFace;
    QSet<QString> seen;
    QList<PdfTextFix> fixes;
    const QFont font = ReportFont(10);
    for (const QString &drawn : characters) {
        QTextLayout layout(drawn, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1)
            continue;
        const QRawFont raw = runs.first().rawFont();
        const QByteArray face = PostScriptName(raw);
        auto lowest = lowestByFace.find(face);
        if (lowest == lowestByFace.end())
            lowest = lowestByFace.insert(face, LowestCodePoints(raw));
        const char16_t recorded = lowest->value(runs.first().glyphIndexes().first());
        const QString recordedText = recorded ? QString(QChar(recorded)) : QString();
        if (recordedText.isEmpty() || recordedText == drawn)
            continue;
        const QString key = QString::fromLatin1(face) + u'\n' + recordedText;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        fixes << PdfTextFix{face, recordedText, drawn};
    }
    return fixes;
}

QByteArray MendPdfText(const QByteArray &pdf, const QList<PdfTextFix> &fixes)
{
    if (fixes.isEmpty())
        return pdf;
    QHash<QByteArray, QHash<QString, QString>> byFace;
    for (const PdfTextFix &fix : fixes)
        byFace[fix.face].insert(fix.recorded, fix.drawn);
    CrossReference xref;
    if (!ReadCrossReference(pdf, xref))
        return pdf;

    static const QRegularExpression baseFont(QStringLiteral("/BaseFont /([^\\s/<>\\[\\]()]+)"));
    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode (\\d+) 0 R"));
    QList<Splice> splices;
    for (int number = 1; number < xref.offsets.size(); ++number) {
        qsizetype start = 0;
        qsizetype end = 0;
        if (!ObjectSpan(pdf, xref, number, start, end))
            continue;
        // Only the few composite-font objects are read as text; the font
        // files and page contents are passed over where they lie.
        if (!QByteArrayView(pdf).sliced(start, end - start).contains("/Subtype /Type0"))
            continue;
        const QString object = QString::fromLatin1(pdf.mid(start, end - start));
        const QRegularExpressionMatch face = baseFont.match(object);
        const QRegularExpressionMatch map = toUnicode.match(object);
        if (!face.hasMatch() || !map.hasMatch())
            continue;
        const auto fixesOfFace = byFace.constFind(face.captured(1).toLatin1());
        if (fixesOfFace == byFace.constEnd())
            continue;
        Splice splice;
        if (MendedTextMapObject(pdf, xref, map.captured(1).toInt(), fixesOfFace.value(), splice))
            splices << splice;
    }
    if (splices.isEmpty())
        return pdf;
    return ApplySplices(pdf, xref, splices);
}

QByteArray AddPdfInfo(const QByteArray &pdf, const QList<std::pair<QByteArray, QString>> &entries)
{
    QByteArray added;
    for (const auto &[key, text] : entries) {
        if (text.isEmpty())
            continue;
        // A hex string of UTF-16BE with its mark: no byte of it needs escaping.
        QByteArray utf16("\xFE\xFF");
        for (const QChar c : text) {
            utf16 += char(c.unicode() >> 8);
            utf16 += char(c.unicode() & 0xFF);
        }
        added += '/' + key + " <" + utf16.toHex().toUpper() + ">\n";
    }
    CrossReference xref;
    if (added.isEmpty() || !ReadCrossReference(pdf, xref))
        return pdf;
    static const QRegularExpression infoKey(QStringLiteral("/Info (\\d+) 0 R"));
    const qsizetype afterEntries = xref.entriesAt + xref.offsets.size() * kEntrySize;
    const QRegularExpressionMatch info = infoKey.match(QString::fromLatin1(pdf.mid(afterEntries)));
    qsizetype start = 0;
    qsizetype end = 0;
    if (!info.hasMatch() || !ObjectSpan(pdf, xref, info.captured(1).toInt(), start, end))
        return pdf;
    const qsizetype close = pdf.lastIndexOf(">>", end);
    if (close <= start)
        return pdf;
    return ApplySplices(pdf, xref, {Splice{close, 0, added}});
}

} // namespace sorami
