#include "app/window/document_binding.h"

#include "app/widgets/fitting_grid.h"
#include "app/widgets/fitting_grid_model.h"
#include "app/widgets/pick_box.h"
#include "app/widgets/radio_group.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>

namespace sorami {
namespace {

// Whether `control` is the widget a field of `kind` is shown in.
bool FitsKind(TFieldKind kind, QObject *control)
{
    switch (kind) {
    case TFieldKind::FittingRows:
        return qobject_cast<TFittingGrid *>(control);
    case TFieldKind::EditText:
        return qobject_cast<QLineEdit *>(control);
    case TFieldKind::PanelText:
        return qobject_cast<QLabel *>(control);
    case TFieldKind::Tick:
        return qobject_cast<QCheckBox *>(control);
    case TFieldKind::Radio:
        return qobject_cast<TRadioGroup *>(control);
    case TFieldKind::SymbolBox:
    case TFieldKind::ItemBox:
        return qobject_cast<TPickBox *>(control);
    }
    return false;
}

// The widget behind a bound control, whose type FitsKind has checked.
template <typename T>
T *As(QObject *control)
{
    return static_cast<T *>(control);
}

template <typename T>
void SetText(T *control, const QString &text)
{
    if (control->text() != text)
        control->setText(text);
}

} // namespace

TDocumentBinding::TDocumentBinding(const TControlIndex &controls)
{
    for (const TDocumentField &field : DocumentFields()) {
        for (size_t r = 0; r < field.rows(); ++r) {
            const QLatin1String name = field.control(r);
            QObject *control = controls.value(name);
            if (!FitsKind(field.kind, control))
                qFatal("The window has no control %s of the kind its field needs", name.data());
            m_controls.push_back({&field, r, control});
        }
    }
    // The thirty symbol boxes offer one list: one model, replaced once
    // when the pick list changes, instead of thirty copies rebuilt and
    // compared on every write.
    m_pickModel = new QStringListModel(As<QWidget>(m_controls.front().control)->window());
    for (const TBoundControl &bound : m_controls) {
        if (bound.field->kind == TFieldKind::SymbolBox)
            As<TPickBox>(bound.control)->shareEntries(m_pickModel);
    }
}

TRoomProject TDocumentBinding::Read() const
{
    TRoomProject doc;
    for (const TBoundControl &bound : m_controls)
        ReadControl(bound, doc);
    return doc;
}

void TDocumentBinding::Write(const TRoomProject &doc)
{
    // The grid and the pick entries first: a box's selection is a position
    // among its entries.
    const auto isGrid = [](const TBoundControl &bound) { return bound.field->kind == TFieldKind::FittingRows; };
    for (const TBoundControl &bound : m_controls) {
        if (isGrid(bound))
            WriteControl(bound, doc);
    }
    for (const TBoundControl &bound : m_controls) {
        if (!isGrid(bound))
            WriteControl(bound, doc);
    }
}

void TDocumentBinding::WatchEdits(QObject *context, const std::function<void()> &edited) const
{
    const auto call = [edited] { edited(); };
    for (const TBoundControl &bound : m_controls) {
        switch (bound.field->kind) {
        case TFieldKind::FittingRows: {
            const TFittingGridModel *model = As<TFittingGrid>(bound.control)->gridModel();
            QObject::connect(model, &QAbstractItemModel::dataChanged, context, call);
            QObject::connect(model, &QAbstractItemModel::rowsInserted, context, call);
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, context, call);
            QObject::connect(model, &QAbstractItemModel::modelReset, context, call);
            QObject::connect(model, &TFittingGridModel::rowsReplaced, context, call);
            break;
        }
        case TFieldKind::EditText:
            QObject::connect(As<QLineEdit>(bound.control), &QLineEdit::textChanged, context, call);
            break;
        case TFieldKind::PanelText:
            break;
        case TFieldKind::Tick:
            QObject::connect(As<QCheckBox>(bound.control), &QCheckBox::toggled, context, call);
            break;
        case TFieldKind::Radio:
            for (const QAbstractButton *item : As<TRadioGroup>(bound.control)->findChildren<QAbstractButton *>())
                QObject::connect(item, &QAbstractButton::toggled, context, call);
            break;
        case TFieldKind::SymbolBox:
        case TFieldKind::ItemBox: {
            const TPickBox *box = As<TPickBox>(bound.control);
            QObject::connect(box, &QComboBox::currentIndexChanged, context, call);
            QObject::connect(box, &QComboBox::editTextChanged, context, call);
            break;
        }
        }
    }
}

void TDocumentBinding::ReadControl(const TBoundControl &bound, TRoomProject &doc) const
{
    const TDocumentField &field = *bound.field;
    const size_t row = bound.row;
    switch (field.kind) {
    case TFieldKind::FittingRows:
        field.list.at(doc, row) = As<TFittingGrid>(bound.control)->gridModel()->list();
        break;
    case TFieldKind::EditText:
        field.text.at(doc, row) = As<QLineEdit>(bound.control)->text();
        break;
    case TFieldKind::PanelText:
        field.text.at(doc, row) = As<QLabel>(bound.control)->text();
        break;
    case TFieldKind::Tick:
        field.tick.at(doc, row) = As<QCheckBox>(bound.control)->isChecked();
        break;
    case TFieldKind::Radio:
        field.index.at(doc, row) = As<TRadioGroup>(bound.control)->itemIndex();
        break;
    case TFieldKind::SymbolBox:
    case TFieldKind::ItemBox: {
        const TPickBox *box = As<TPickBox>(bound.control);
        field.index.at(doc, row) = box->selection();
        field.text.at(doc, row) = box->text();
        break;
    }
    }
}

void TDocumentBinding::WriteControl(const TBoundControl &bound, const TRoomProject &doc)
{
    const TDocumentField &field = *bound.field;
    const size_t row = bound.row;
    switch (field.kind) {
    case TFieldKind::FittingRows: {
        const TFittingList &list = field.list.of(doc, row);
        As<TFittingGrid>(bound.control)->gridModel()->setList(list);
        if (m_pickModel->stringList() != list.pickList)
            m_pickModel->setStringList(list.pickList);
        break;
    }
    case TFieldKind::EditText:
        SetText(As<QLineEdit>(bound.control), field.text.of(doc, row));
        break;
    case TFieldKind::PanelText:
        SetText(As<QLabel>(bound.control), field.text.of(doc, row));
        break;
    case TFieldKind::Tick:
        As<QCheckBox>(bound.control)->setChecked(field.tick.of(doc, row));
        break;
    case TFieldKind::Radio:
        As<TRadioGroup>(bound.control)->setItemIndex(field.index.of(doc, row));
        break;
    case TFieldKind::SymbolBox:
        // Its entries are the shared pick model.
        As<TPickBox>(bound.control)->setState(field.index.of(doc, row), field.text.of(doc, row));
        break;
    case TFieldKind::ItemBox: {
        TPickBox *box = As<TPickBox>(bound.control);
        const QStringList items = field.boxItems(doc);
        if (box->entries() != items)
            box->setEntries(items);
        box->setState(field.index.of(doc, row), field.text.of(doc, row));
        break;
    }
    }
}

} // namespace sorami
