#pragma once

#include "report/report_layout.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace sorami {

// Qt writes the text map of every font it embeds in a PDF from the face's own
// character map, giving each glyph the lowest code point that maps to it. A
// CJK face draws 土 and the Kangxi radical ⼟ (U+2F1F) with one glyph, so the
// PDF would copy and search 土 as ⼟. These put back what was drawn.

// One glyph of a face (by its PostScript name): the text the PDF would give
// it and the text that was drawn with it.
struct PdfTextFix
{
    QByteArray face;
    QString recorded;
    QString drawn;
};

// The fixes that the texts of `pages` need, drawn in the report's faces.
QList<PdfTextFix> PdfTextFixes(const QList<ReportPage> &pages);

// `pdf` with the text maps of its fonts mended by `fixes`. A file that is not
// laid out as Qt writes it comes back unchanged.
QByteArray MendPdfText(const QByteArray &pdf, const QList<PdfTextFix> &fixes);

// `pdf` with the entries (a key such as "Author" and its text) added to its
// document information, which Qt's writer fills with its title and creator
// only; an empty text is left out. A file not laid out as Qt writes it
// comes back unchanged.
QByteArray AddPdfInfo(const QByteArray &pdf, const QList<std::pair<QByteArray, QString>> &entries);

} // namespace sorami
