// The window's binding: every field of the field table goes to the control
// the table names and comes back from it.
#include "gui_fixture.h"

#include "app/widgets/fitting_grid.h"
#include "app/widgets/fitting_grid_model.h"
#include "app/widgets/pick_box.h"
#include "app/widgets/radio_group.h"
#include "fittings/fitting_list.h"
#include "project/document_fields.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

// Each text names its line, each tick is the opposite of what it was,
// each box selects an entry by its row and each radio group its last item.
TRoomProject Marked(TRoomProject doc)
{
    for (const TFieldSlot &slot : FieldSlotsInFileOrder()) {
        const TDocumentField &field = *slot.field;
        switch (field.kind) {
        case TFieldKind::FittingRows:
            field.list.at(doc, slot.row).rows[0].symbol = u"Z9"_s;
            RebuildPickList(field.list.at(doc, slot.row));
            break;
        case TFieldKind::EditText:
        case TFieldKind::PanelText:
            field.text.at(doc, slot.row) = u"N+"_s + QString::number(slot.line);
            break;
        case TFieldKind::Tick:
            field.tick.at(doc, slot.row) = !field.tick.of(doc, slot.row);
            break;
        case TFieldKind::Radio:
            field.index.at(doc, slot.row) = static_cast<int>(field.items().size()) - 1;
            break;
        case TFieldKind::SymbolBox:
        case TFieldKind::ItemBox:
            break;
        }
    }
    // The boxes after the pick list, which the fitting rows rebuild.
    for (const TFieldSlot &slot : FieldSlotsInFileOrder()) {
        const TDocumentField &field = *slot.field;
        if (field.kind == TFieldKind::SymbolBox || field.kind == TFieldKind::ItemBox) {
            const QStringList items = field.boxItems(doc);
            const int index = static_cast<int>(slot.row % static_cast<size_t>(items.size()));
            field.index.at(doc, slot.row) = index;
            field.text.at(doc, slot.row) = items.at(index);
        }
    }
    return doc;
}

} // namespace

class TestDocumentBinding final : public QObject
{
    Q_OBJECT

private slots:
    void everyFieldShowsInItsControl()
    {
        WindowRun run(SampleCatalogue());
        const TForm1 &w = run.window();
        const TRoomProject doc = Marked(run.window().ReadDocument());
        run.window().WriteDocument(doc);

        for (const TFieldSlot &slot : FieldSlotsInFileOrder()) {
            const TDocumentField &field = *slot.field;
            const QString name = field.control(slot.row);
            const size_t row = slot.row;
            switch (field.kind) {
            case TFieldKind::FittingRows:
                QCOMPARE(Control<TFittingGrid>(w, name)->gridModel()->list().rows.at(0).symbol, u"Z9"_s);
                break;
            case TFieldKind::EditText:
                QCOMPARE(Control<QLineEdit>(w, name)->text(), field.text.of(doc, row));
                break;
            case TFieldKind::PanelText:
                QCOMPARE(Control<QLabel>(w, name)->text(), field.text.of(doc, row));
                break;
            case TFieldKind::Tick:
                QCOMPARE(Control<QCheckBox>(w, name)->isChecked(), field.tick.of(doc, row));
                break;
            case TFieldKind::Radio:
                QCOMPARE(Control<TRadioGroup>(w, name)->itemIndex(), field.index.of(doc, row));
                break;
            case TFieldKind::SymbolBox:
            case TFieldKind::ItemBox: {
                const TPickBox *box = Control<TPickBox>(w, name);
                QCOMPARE(box->entries(), field.boxItems(doc));
                QCOMPARE(box->selection(), field.index.of(doc, row));
                QCOMPARE(box->text(), field.text.of(doc, row));
                break;
            }
            }
        }
        QVERIFY(run.window().ReadDocument() == doc);
        QVERIFY2(run.failures().isEmpty(), qPrintable(run.failures()));
    }
};

QTEST_MAIN(TestDocumentBinding)
#include "tst_document_binding.moc"
