#include "project/project_file.h"

#include "fittings/fitting_line_reader.h"
#include "fittings/fitting_list.h"
#include "numeric/number_rules.h"
#include "platform/file_io.h"
#include "platform/sorami_error.h"
#include "platform/text_codec.h"
#include "project/combo_rules.h"
#include "project/document_fields.h"
#include "project/project_reset.h"

#include <algorithm>
#include <cstring>

namespace sorami {
namespace {

// The file's lines in order, from the file decoded once: a line that is
// looked at and dropped is a view, and only a text that is kept is copied.
// A line past the end reads as empty, so a short file fails on its first
// missing integer and leaves missing texts empty.
class LineReader final
{
public:
    explicit LineReader(const QByteArray &bytes) : m_text(DecodeAnsiLines(bytes)) {}

    // The next line, for lines that are looked at and dropped.
    QStringView View() { return Next(); }
    // The next line as a text of its own.
    QString Text() { return Next().toString(); }
    qsizetype LinesLeft() const
    {
        // Every LF ends a line, and so does a CR that no LF follows.
        const qsizetype n = m_text.size();
        if (m_next >= n)
            return 0;
        const QChar *data = m_text.constData();
        qsizetype lines = 0;
        for (qsizetype i = m_next; i < n; ++i) {
            if (data[i] == u'\n' || (data[i] == u'\r' && (i + 1 == n || data[i + 1] != u'\n')))
                ++lines;
        }
        return lines + (data[n - 1] != u'\r' && data[n - 1] != u'\n' ? 1 : 0);
    }
    int Integer() { return ParseInteger(Text()); }
    bool Boolean() { return View() == u"TRUE"; }

    // A combo box: its saved position is selected among `items`, then its
    // saved text is set, so the box always shows what was saved.
    void Combo(int &index, QString &text, const QStringList &items)
    {
        SelectPosition(index, text, Integer(), items);
        SetBoxText(index, text, Text(), items);
    }

    int Radio(int itemCount) { return std::clamp(Integer(), -1, itemCount - 1); }

private:
    QStringView Next()
    {
        const qsizetype n = m_text.size();
        if (m_next >= n)
            return {};
        // Decoding keeps every CR and LF where its byte was and makes no
        // other, so the lines are the file's lines.
        const char16_t *data = reinterpret_cast<const char16_t *>(m_text.constData());
        qsizetype end = m_next;
        while (end < n && data[end] != u'\n' && data[end] != u'\r')
            ++end;
        const QStringView line(data + m_next, end - m_next);
        m_next = end + 1;
        if (end + 1 < n && data[end] == u'\r' && data[end + 1] == u'\n')
            ++m_next;
        return line;
    }

    const QString m_text;
    qsizetype m_next = 0;
};

// Rows are read one at a time, so a first line promising more rows than
// the file holds fails on the first missing line, not on an allocation.
QVector<TFittingRow> ReadFittingRows(LineReader &in, int rowCount, const QVector<TFittingRow> &currentRows)
{
    TFittingLineReader lineReader;
    QVector<TFittingRow> rows;
    // Reserved only for the lines that exist: the count on line 1 is not trusted.
    rows.reserve(std::min<qsizetype>(rowCount, in.LinesLeft()));
    for (int r = 0; r < rowCount; ++r) {
        TFittingRow &row = rows.emplace_back();
        // Open leaves the number column alone: a row keeps what it showed.
        if (r < currentRows.size())
            row.number = currentRows.at(r).number;
        const int fields = lineReader.Read(in.View(), row);
        if (fields < 4)
            throw SoramiError(QStringLiteral("リストのインデックスが範囲を超えています (%1)").arg(fields));
    }
    return rows;
}

// One field of one row from its lines.
void ReadField(LineReader &in, const TDocumentField &field, size_t row, TRoomProject &doc, const TRoomProject &current)
{
    switch (field.kind) {
    case TFieldKind::FittingRows: {
        const int gridRows = std::max(in.Integer(), 1);
        TFittingList &list = field.list.at(doc, row);
        list.rows = ReadFittingRows(in, gridRows - 1, field.list.of(current, row).rows);
        RebuildPickList(list);
        // Emptying the entry lists takes every selection away; the texts stay.
        DropPicks(doc, false);
        break;
    }
    case TFieldKind::EditText:
    case TFieldKind::PanelText:
        field.text.at(doc, row) = in.Text();
        break;
    case TFieldKind::Tick:
        field.tick.at(doc, row) = in.Boolean();
        break;
    case TFieldKind::Radio:
        field.index.at(doc, row) = in.Radio(static_cast<int>(field.items().size()));
        break;
    case TFieldKind::SymbolBox:
    case TFieldKind::ItemBox:
        in.Combo(field.index.at(doc, row), field.text.at(doc, row), field.boxItems(doc));
        break;
    }
}

} // namespace

TRoomProject ParseProjectFile(const QByteArray &bytes, const TRoomProject &current)
{
    LineReader in(bytes);
    TRoomProject doc = current;
    for (const TFieldSlot &slot : FieldSlotsInFileOrder())
        ReadField(in, *slot.field, slot.row, doc, current);
    return doc;
}

void ReadProjectFile(TRoomProject &doc, const QString &path)
{
    doc = ParseProjectFile(ReadFileBytes(path), doc);
}

} // namespace sorami
