#include "print/report_text.h"

#include "platform/text_codec.h"

#include <cmath>
#include <vector>

namespace sorami {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kCellWidthMm = kMmPerInch / kTextCharactersPerInch;
constexpr double kLineHeightMm = kMmPerInch / kTextLinesPerInch;

// A cell holds one character; the right half of a two-cell character is an
// empty string.
using TextRow = std::vector<QString>;

int NearestCell(double cells)
{
    return static_cast<int>(std::floor(cells + 0.5));
}

// The characters of a text, a surrogate pair kept together; control
// characters would break the grid and print as blanks.
QStringList Characters(const QString &text)
{
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            characters << text.mid(i, 2);
            ++i;
        } else if (text.at(i).unicode() < 0x20 || text.at(i).unicode() == 0x7F) {
            characters << QStringLiteral(" ");
        } else {
            characters << QString(text.at(i));
        }
    }
    return characters;
}

int CharacterCells(const QString &character)
{
    return EncodeAnsi(character).size() >= 2 ? 2 : 1;
}

// Puts one character into `row` at `column`, blanking what is left of any
// two-cell character it lands on.
void PutCharacter(TextRow &row, int column, const QString &character, int cells)
{
    const int last = column + cells - 1;
    if (row[column].isEmpty() && column > 0)
        row[column - 1] = QStringLiteral(" ");
    if (last + 1 < static_cast<int>(row.size()) && row[last + 1].isEmpty())
        row[last + 1] = QStringLiteral(" ");
    row[column] = character;
    if (cells == 2)
        row[last] = QString();
}

void PlaceText(std::vector<TextRow> &rows, const ReportItem &item)
{
    const int line = NearestCell(item.top / kLineHeightMm);
    if (line < 0 || line >= static_cast<int>(rows.size()))
        return;
    TextRow &row = rows[static_cast<size_t>(line)];
    const QStringList characters = Characters(item.text);
    std::vector<int> widths;
    int textCells = 0;
    for (const QString &character : characters) {
        widths.push_back(CharacterCells(character));
        textCells += widths.back();
    }

    double leftMm = item.left;
    const double spareMm = item.width - textCells * kCellWidthMm;
    if (item.align == ReportAlign::Right)
        leftMm += spareMm;
    else if (item.align == ReportAlign::Centre)
        leftMm += spareMm / 2;

    int column = NearestCell(leftMm / kCellWidthMm);
    const int columns = static_cast<int>(row.size());
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const int cells = widths[static_cast<size_t>(i)];
        if (column + cells > columns)
            break;
        if (column >= 0)
            PutCharacter(row, column, characters.at(i), cells);
        column += cells;
    }
}

} // namespace

int TextCells(const QString &text)
{
    int cells = 0;
    for (const QString &character : Characters(text))
        cells += CharacterCells(character);
    return cells;
}

QStringList PageTextLines(const ReportPage &page, const QSizeF &pageSizeMm)
{
    const auto columns = static_cast<size_t>(std::floor(pageSizeMm.width() / kCellWidthMm));
    const auto lines = static_cast<size_t>(std::floor(pageSizeMm.height() / kLineHeightMm));
    std::vector<TextRow> rows(lines, TextRow(columns, QStringLiteral(" ")));
    for (const ReportItem &item : page.items) {
        if ((item.kind == ReportItemKind::FixedText || item.kind == ReportItemKind::Field) && !item.text.isEmpty())
            PlaceText(rows, item);
    }

    QStringList result;
    for (const TextRow &row : rows) {
        QString text;
        for (const QString &cell : row)
            text += cell;
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1) == u' ')
            --end;
        text.truncate(end);
        result << text;
    }
    return result;
}

QStringList ReportTextLines(const QList<ReportPage> &pages, const QSizeF &pageSizeMm)
{
    QStringList lines;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        QStringList page = PageTextLines(pages.at(i), pageSizeMm);
        if (i > 0 && !page.isEmpty())
            page.first().prepend(u'\f');
        lines << page;
    }
    return lines;
}

QByteArray ReportTextFile(const QList<ReportPage> &pages, const QSizeF &pageSizeMm)
{
    return EncodeLines(ReportTextLines(pages, pageSizeMm));
}

} // namespace sorami
