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

// The file's lines in order, each decoded when it is reached into one
// reused buffer: reading costs the bytes and what the fields keep, not a
// decoded copy of the whole file. A line past the end reads as empty, so a
// short file fails on its first missing integer and leaves missing texts
// empty.
class LineReader final
{
public:
    explicit LineReader(const QByteArray &bytes) : m_bytes(bytes) {}

    // The next line in the reused buffer, for lines that are looked at and dropped.
    QStringView View()
    {
        Next(m_line);
        return m_line;
    }
    // The next line as a text of its own, decoded straight into it.
    QString Text()
    {
        QString text;
        Next(text);
        return text;
    }
    qsizetype LinesLeft() const
    {
        // Every LF ends a line, and so does a CR that no LF follows.
        if (m_next >= m_bytes.size())
            return 0;
        const char *begin = m_bytes.constData() + m_next;
        const char *end = m_bytes.constData() + m_bytes.size();
        qsizetype lines = std::count(begin, end, '\n');
        for (const char *cr = begin; (cr = static_cast<const char *>(std::memchr(cr, '\r', end - cr))); ++cr) {
            if (cr + 1 == end || cr[1] != '\n')
                ++lines;
        }
        const qsizetype n = m_bytes.size();
        return lines + (n > 0 && m_next < n && m_bytes.at(n - 1) != '\r' && m_bytes.at(n - 1) != '\n' ? 1 : 0);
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
    void Next(QString &out)
    {
        const qsizetype n = m_bytes.size();
        if (m_next >= n) {
            out.resize(0);
            return;
        }
        // CR and LF are never the second byte of a code page 932 character.
        // Lines end in CR LF, so the LF is looked for first and a lone CR
        // before it afterwards.
        const char *data = m_bytes.constData();
        const char *lf = static_cast<const char *>(std::memchr(data + m_next, '\n', n - m_next));
        const char *stop = lf ? lf : data + n;
        const char *cr = static_cast<const char *>(std::memchr(data + m_next, '\r', stop - (data + m_next)));
        const qsizetype end = (cr ? cr : stop) - data;
        DecodeAnsiInto(QByteArrayView(m_bytes).sliced(m_next, end - m_next), out);
        m_next = end + 1;
        if (end + 1 < n && m_bytes.at(end) == '\r' && m_bytes.at(end + 1) == '\n')
            ++m_next;
    }

    const QByteArray &m_bytes;
    qsizetype m_next = 0;
    QString m_line;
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
