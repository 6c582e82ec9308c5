#include "fittings/fitting_list.h"
#include "platform/text_codec.h"
#include "project/document_fields.h"
#include "project/project_file.h"
#include "project/room_project.h"

#include <QSet>
#include <QtTest>

#include <optional>

using namespace sorami;
using namespace Qt::StringLiterals;

namespace {

// The field of one row that holds line N + `line`, and which of its lines it is.
struct TClaim
{
    TFieldSlot slot;
    int part; // 0 the first line (a box's selection), 1 a box's text
};

std::optional<TClaim> ClaimOf(int line)
{
    for (const TFieldSlot &slot : FieldSlotsInFileOrder()) {
        if (slot.field->kind != TFieldKind::FittingRows && line >= slot.line
            && line < slot.line + slot.field->linesPerRow())
            return TClaim{slot, line - slot.line};
    }
    return std::nullopt;
}

bool IsIntegerLine(const TClaim &claim)
{
    const TFieldKind kind = claim.slot.field->kind;
    return kind == TFieldKind::Radio
           || ((kind == TFieldKind::SymbolBox || kind == TFieldKind::ItemBox) && claim.part == 0);
}

TRoomProject LoadedProject()
{
    TRoomProject doc = StartupProject();
    FillFromCatalogueLines(doc.fittings, {u"W1,1.8,1.69,1"_s, u"W2,0.9,1.2,1"_s, u"T1,0.6,0.6,1"_s});
    return doc;
}

// Every text holds the number of its line, every selection the number of
// its own line, every tick is off: each line's marker tells its field.
TRoomProject MarkedProject()
{
    TRoomProject doc = LoadedProject();
    for (const TFieldSlot &slot : FieldSlotsInFileOrder()) {
        const TDocumentField &field = *slot.field;
        switch (field.kind) {
        case TFieldKind::FittingRows:
            break;
        case TFieldKind::EditText:
        case TFieldKind::PanelText:
            field.text.at(doc, slot.row) = u"t"_s + QString::number(slot.line);
            break;
        case TFieldKind::Tick:
            field.tick.at(doc, slot.row) = false;
            break;
        case TFieldKind::Radio:
            field.index.at(doc, slot.row) = slot.line;
            break;
        case TFieldKind::SymbolBox:
        case TFieldKind::ItemBox:
            field.index.at(doc, slot.row) = slot.line;
            field.text.at(doc, slot.row) = u"t"_s + QString::number(slot.line + 1);
            break;
        }
    }
    return doc;
}

// As a file can hold it: each box and radio group with item 0 selected,
// which the reader keeps, each text marked with its line, every tick off.
TRoomProject ReadableProject()
{
    TRoomProject doc = MarkedProject();
    for (const TFieldSlot &slot : FieldSlotsInFileOrder()) {
        const TDocumentField &field = *slot.field;
        if (field.kind == TFieldKind::Radio)
            field.index.at(doc, slot.row) = 0;
        if (field.kind == TFieldKind::SymbolBox || field.kind == TFieldKind::ItemBox) {
            field.index.at(doc, slot.row) = 0;
            field.text.at(doc, slot.row) = field.boxItems(doc).at(0);
        }
    }
    return doc;
}

// Copies what one line of the claimed field holds from `from`.
void CopyClaimed(const TClaim &claim, const TRoomProject &from, TRoomProject &to)
{
    const TDocumentField &field = *claim.slot.field;
    const size_t row = claim.slot.row;
    if (field.text)
        field.text.at(to, row) = field.text.of(from, row);
    if (field.index)
        field.index.at(to, row) = field.index.of(from, row);
    if (field.tick)
        field.tick.at(to, row) = field.tick.of(from, row);
}

QStringList Lines(const TRoomProject &doc)
{
    return SplitLines(DecodeAnsi(ProjectFileBytes(doc)));
}

} // namespace

class TestDocumentFields final : public QObject
{
    Q_OBJECT

private slots:
    void tableTakesEveryLineOnce()
    {
        const std::span<const TDocumentField> fields = DocumentFields();
        QCOMPARE(fields.front().kind, TFieldKind::FittingRows);
        QCOMPARE(fields.front().line, 0);
        for (size_t i = 1; i < fields.size(); ++i) {
            QVERIFY2(fields[i].kind != TFieldKind::FittingRows, "one fitting-row block");
            QVERIFY2(fields[i - 1].line < fields[i].line, qPrintable(u"field %1 is out of file order"_s.arg(i)));
        }

        // The file's 195 lines after the fitting rows, each taken by one field of one row.
        constexpr int kFieldLines = 195;
        QCOMPARE(FieldLineCount(), kFieldLines);
        QList<int> takers(kFieldLines + 1, 0);
        for (const TFieldSlot &slot : FieldSlotsInFileOrder()) {
            if (slot.field->kind == TFieldKind::FittingRows)
                continue;
            for (int line = slot.line; line < slot.line + slot.field->linesPerRow(); ++line) {
                QVERIFY2(line >= 1 && line <= kFieldLines, qPrintable(u"line N+%1 is past the layout"_s.arg(line)));
                ++takers[line];
            }
        }
        for (int line = 1; line <= kFieldLines; ++line)
            QVERIFY2(takers.at(line) == 1, qPrintable(u"line N+%1 is taken %2 times"_s.arg(line).arg(takers.at(line))));
    }

    void everyFieldHasItsOwnMemberAndControl()
    {
        TRoomProject doc;
        QSet<const void *> members;
        QSet<QString> controls;
        int expectedMembers = 0;
        for (const TFieldSlot &slot : FieldSlotsInFileOrder()) {
            const TDocumentField &field = *slot.field;
            for (const void *member :
                 {field.text ? static_cast<const void *>(&field.text.at(doc, slot.row)) : nullptr,
                  field.index ? static_cast<const void *>(&field.index.at(doc, slot.row)) : nullptr,
                  field.tick ? static_cast<const void *>(&field.tick.at(doc, slot.row)) : nullptr,
                  field.list ? static_cast<const void *>(&field.list.at(doc, slot.row)) : nullptr}) {
                if (member) {
                    members.insert(member);
                    ++expectedMembers;
                }
            }
            const QString control = field.control(slot.row);
            QVERIFY2(!control.isEmpty(), qPrintable(u"no control for line N+%1"_s.arg(slot.line)));
            QVERIFY2(!controls.contains(control), qPrintable(control + u" shows two fields"_s));
            controls.insert(control);
        }
        QCOMPARE(members.size(), expectedMembers);
    }

    void everyLineIsWrittenFromItsField_data()
    {
        QTest::addColumn<int>("line");
        for (int line = 1; line <= FieldLineCount(); ++line)
            QTest::newRow(qPrintable(u"N+%1"_s.arg(line))) << line;
    }

    // The marked document's line shows the marker of the field that claims
    // it, and changing that field changes that line and no other.
    void everyLineIsWrittenFromItsField()
    {
        QFETCH(int, line);
        const std::optional<TClaim> claimed = ClaimOf(line);
        QVERIFY2(claimed, "no field claims the line");
        const TClaim &claim = *claimed;
        const TDocumentField &field = *claim.slot.field;
        const size_t row = claim.slot.row;

        const TRoomProject marked = MarkedProject();
        const QStringList lines = Lines(marked);
        const int n = lines.first().toInt();
        QCOMPARE(lines.size(), n + FieldLineCount());
        const QString expected = field.kind == TFieldKind::Tick ? u"FALSE"_s
                                 : IsIntegerLine(claim)         ? QString::number(line)
                                                                : u"t"_s + QString::number(line);
        QCOMPARE(lines.at(n + line - 1), expected);

        TRoomProject changed = marked;
        if (field.kind == TFieldKind::Tick)
            field.tick.at(changed, row) = true;
        else if (IsIntegerLine(claim))
            field.index.at(changed, row) = -7;
        else
            field.text.at(changed, row) = u"changed"_s;
        const QStringList changedLines = Lines(changed);
        QCOMPARE(changedLines.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const bool itsLine = i == n + line - 1;
            QVERIFY2((changedLines.at(i) != lines.at(i)) == itsLine,
                     qPrintable(u"file line %1 after changing the field of N+%2"_s.arg(i + 1).arg(line)));
        }
    }

    void everyLineIsReadIntoItsField_data() { everyLineIsWrittenFromItsField_data(); }

    // A changed line changes the field that claims it when read, and
    // nothing else: with that field put back, the document is the same.
    void everyLineIsReadIntoItsField()
    {
        QFETCH(int, line);
        const std::optional<TClaim> claimed = ClaimOf(line);
        QVERIFY2(claimed, "no field claims the line");
        const TClaim &claim = *claimed;
        const TRoomProject current = LoadedProject();
        const TRoomProject saved = ReadableProject();
        QStringList lines = Lines(saved);
        const int n = lines.first().toInt();
        const TRoomProject read = ParseProjectFile(EncodeLines(lines), current);
        QVERIFY(read == saved);

        lines[n + line - 1] = claim.slot.field->kind == TFieldKind::Tick ? u"TRUE"_s
                              : IsIntegerLine(claim)                     ? u"1"_s
                                                                         : u"changed"_s;
        TRoomProject changed = ParseProjectFile(EncodeLines(lines), current);
        QVERIFY2(!(changed == read), "the changed line was not read");
        CopyClaimed(claim, read, changed);
        QVERIFY2(changed == read, "the changed line was read into another field");
    }
};

QTEST_APPLESS_MAIN(TestDocumentFields)
#include "tst_document_fields.moc"
