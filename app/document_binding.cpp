#include "app/document_binding.h"

#include "app/control_index.h"

#include "app/control_names.h"
#include "app/fitting_grid.h"
#include "app/fitting_grid_model.h"
#include "app/pick_box.h"
#include "app/radio_group.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>

namespace sorami {
namespace {

template <typename T>
T *Find(const TControlIndex &index, const char *name)
{
    T *control = qobject_cast<T *>(index.value(QLatin1String(name)));
    if (!control)
        qFatal("The window has no control %s", name);
    return control;
}

void SetText(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

void SetText(QLabel *panel, const QString &text)
{
    if (panel->text() != text)
        panel->setText(text);
}

void SetBox(TPickBox *box, const QStringList &entries, int index, const QString &text)
{
    if (box->entries() != entries)
        box->setEntries(entries);
    box->setState(index, text);
}

} // namespace

TDocumentBinding::TDocumentBinding(const TControlIndex &controls)
    : m_buildingName(Find<QLineEdit>(controls, "Edit1")),
      m_roomName(Find<QLineEdit>(controls, "Edit63")),
      m_floorArea(Find<QLineEdit>(controls, "Edit2")),
      m_selectDaylight(Find<QCheckBox>(controls, "CheckBox1")),
      m_selectVentilation(Find<QCheckBox>(controls, "CheckBox2")),
      m_selectSmoke(Find<QCheckBox>(controls, "CheckBox3")),
      m_zoning(Find<TRadioGroup>(controls, "RadioGroup1")),
      m_ratio(Find<TRadioGroup>(controls, "RadioGroup2")),
      m_daylight(),
      m_daylightVerdict(Find<QLabel>(controls, "Panel1")),
      m_daylightSum(Find<QLabel>(controls, "Panel15")),
      m_fireRoom(Find<QCheckBox>(controls, "CheckBox14")),
      m_vent(),
      m_ventVerdict(Find<QLabel>(controls, "Panel2")),
      m_ventSum(Find<QLabel>(controls, "Panel26")),
      m_smoke(),
      m_smokeVerdict(Find<QLabel>(controls, "Panel3")),
      m_smokeSum(Find<QLabel>(controls, "Panel37")),
      m_fittings(Find<TFittingGrid>(controls, "StringGrid1")->gridModel())
{
    for (size_t k = 0; k < kTabRows; ++k) {
        const TDaylightRowNames &d = kDaylightRowNames.at(k);
        m_daylight[k] = {Find<TPickBox>(controls, d.symbol),    Find<QLineEdit>(controls, d.horizontal),
                         Find<QLineEdit>(controls, d.vertical), Find<TPickBox>(controls, d.spec),
                         Find<QCheckBox>(controls, d.road),     Find<QLineEdit>(controls, d.quantity),
                         Find<QLabel>(controls, d.result)};
        const TVentRowNames &v = kVentRowNames.at(k);
        m_vent[k] = {Find<TPickBox>(controls, v.symbol), Find<QLineEdit>(controls, v.quantity),
                     Find<QLabel>(controls, v.result)};
        const TSmokeRowNames &s = kSmokeRowNames.at(k);
        m_smoke[k] = {Find<TPickBox>(controls, s.symbol), Find<QLineEdit>(controls, s.effectiveHeight),
                      Find<QLineEdit>(controls, s.quantity), Find<QLabel>(controls, s.result)};
    }
    // The thirty symbol boxes offer one list: one model, replaced once
    // when the pick list changes, instead of thirty copies rebuilt and
    // compared on every write.
    m_pickModel = new QStringListModel(m_buildingName->window());
    for (size_t k = 0; k < kTabRows; ++k) {
        for (TPickBox *box : {m_daylight[k].symbol, m_vent[k].symbol, m_smoke[k].symbol})
            box->shareEntries(m_pickModel);
    }
}

TRoomProject TDocumentBinding::Read() const
{
    TRoomProject doc;
    doc.buildingName = m_buildingName->text();
    doc.roomName = m_roomName->text();
    doc.floorAreaText = m_floorArea->text();
    doc.selectDaylight = m_selectDaylight->isChecked();
    doc.selectVentilation = m_selectVentilation->isChecked();
    doc.selectSmoke = m_selectSmoke->isChecked();
    doc.zoningIndex = m_zoning->itemIndex();
    doc.ratioIndex = m_ratio->itemIndex();
    for (size_t k = 0; k < kTabRows; ++k) {
        const DaylightRow &c = m_daylight[k];
        TDaylightInputRow &row = doc.daylightRows[k];
        row.fittingIndex = c.symbol->selection();
        row.symbol = c.symbol->text();
        row.horizontalDistanceText = c.horizontal->text();
        row.verticalDistanceText = c.vertical->text();
        row.specIndex = c.spec->selection();
        row.specText = c.spec->text();
        row.roadFacing = c.road->isChecked();
        row.quantityText = c.quantity->text();
        row.resultText = c.result->text();
    }
    doc.daylightVerdictText = m_daylightVerdict->text();
    doc.daylightSumText = m_daylightSum->text();
    doc.fireRoom = m_fireRoom->isChecked();
    for (size_t k = 0; k < kTabRows; ++k) {
        const VentRow &c = m_vent[k];
        TVentInputRow &row = doc.ventRows[k];
        row.fittingIndex = c.symbol->selection();
        row.symbol = c.symbol->text();
        row.quantityText = c.quantity->text();
        row.resultText = c.result->text();
    }
    doc.ventVerdictText = m_ventVerdict->text();
    doc.ventSumText = m_ventSum->text();
    for (size_t k = 0; k < kTabRows; ++k) {
        const SmokeRow &c = m_smoke[k];
        TSmokeInputRow &row = doc.smokeRows[k];
        row.fittingIndex = c.symbol->selection();
        row.symbol = c.symbol->text();
        row.effectiveHeightText = c.effectiveHeight->text();
        row.quantityText = c.quantity->text();
        row.resultText = c.result->text();
    }
    doc.smokeVerdictText = m_smokeVerdict->text();
    doc.smokeSumText = m_smokeSum->text();
    doc.fittings = m_fittings->list();
    return doc;
}

void TDocumentBinding::Write(const TRoomProject &doc)
{
    // The grid and the pick entries first: a box's selection is a position
    // among its entries.
    m_fittings->setList(doc.fittings);
    const QStringList &picks = doc.fittings.pickList;
    if (m_pickModel->stringList() != picks)
        m_pickModel->setStringList(picks);
    const QStringList specs = SpecItems();

    SetText(m_buildingName, doc.buildingName);
    SetText(m_roomName, doc.roomName);
    SetText(m_floorArea, doc.floorAreaText);
    m_selectDaylight->setChecked(doc.selectDaylight);
    m_selectVentilation->setChecked(doc.selectVentilation);
    m_selectSmoke->setChecked(doc.selectSmoke);
    m_zoning->setItemIndex(doc.zoningIndex);
    m_ratio->setItemIndex(doc.ratioIndex);
    for (size_t k = 0; k < kTabRows; ++k) {
        const DaylightRow &c = m_daylight[k];
        const TDaylightInputRow &row = doc.daylightRows[k];
        c.symbol->setState(row.fittingIndex, row.symbol);
        SetText(c.horizontal, row.horizontalDistanceText);
        SetText(c.vertical, row.verticalDistanceText);
        SetBox(c.spec, specs, row.specIndex, row.specText);
        c.road->setChecked(row.roadFacing);
        SetText(c.quantity, row.quantityText);
        SetText(c.result, row.resultText);
    }
    SetText(m_daylightVerdict, doc.daylightVerdictText);
    SetText(m_daylightSum, doc.daylightSumText);
    m_fireRoom->setChecked(doc.fireRoom);
    for (size_t k = 0; k < kTabRows; ++k) {
        const VentRow &c = m_vent[k];
        const TVentInputRow &row = doc.ventRows[k];
        c.symbol->setState(row.fittingIndex, row.symbol);
        SetText(c.quantity, row.quantityText);
        SetText(c.result, row.resultText);
    }
    SetText(m_ventVerdict, doc.ventVerdictText);
    SetText(m_ventSum, doc.ventSumText);
    for (size_t k = 0; k < kTabRows; ++k) {
        const SmokeRow &c = m_smoke[k];
        const TSmokeInputRow &row = doc.smokeRows[k];
        c.symbol->setState(row.fittingIndex, row.symbol);
        SetText(c.effectiveHeight, row.effectiveHeightText);
        SetText(c.quantity, row.quantityText);
        SetText(c.result, row.resultText);
    }
    SetText(m_smokeVerdict, doc.smokeVerdictText);
    SetText(m_smokeSum, doc.smokeSumText);
}

} // namespace sorami
