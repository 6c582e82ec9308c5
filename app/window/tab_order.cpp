#include "app/window/tab_order.h"

#include "app/window/control_names.h"
#include "project/document_fields.h"
#include "app/widgets/radio_group.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace sorami {
namespace {

class TTabChain
{
public:
    explicit TTabChain(QWidget *window) : m_window(window) {}

    void Add(QWidget *widget)
    {
        if (!widget)
            return;
        if (m_last)
            QWidget::setTabOrder(m_last, widget);
        m_last = widget;
    }

    // `widget` already stands where the chain has got to.
    void ContinueAfter(QWidget *widget) { m_last = widget; }

    void Add(QLatin1String name) { Add(m_window->findChild<QWidget *>(name)); }

    // Every item of a radio group, so that whichever is the group's one
    // stop stands in the group's place.
    void AddGroup(QLatin1String name)
    {
        if (auto *group = m_window->findChild<TRadioGroup *>(QLatin1String(name)))
            for (QAbstractButton *item : group->findChildren<QAbstractButton *>())
                Add(item);
    }

private:
    QWidget *m_window;
    QWidget *m_last = nullptr;
};

} // namespace

void OrderTabStops(QWidget *window)
{
    TTabChain chain(window);
    // The tool bar's buttons left to right, however many it has.
    if (auto *bar = window->findChild<QWidget *>(names::kToolBar)) {
        QList<QToolButton *> buttons = bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
        std::stable_sort(buttons.begin(), buttons.end(),
                         [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
        for (QToolButton *button : buttons)
            chain.Add(button);
    }
    for (QLatin1String name : {names::kBuildingNameEdit, names::kRoomNameEdit, names::kFloorAreaEdit,
                               names::kSelectDaylightBox, names::kSelectVentilationBox, names::kSelectSmokeBox,
                               names::kClearAllButton})
        chain.Add(name);
    if (auto *pages = window->findChild<QTabWidget *>(names::kPages)) {
        // The page control hands its focus to its tab row, so it counts as a
        // stop wherever it stands: it goes right before the row, which Qt
        // moves along with it, and the pages' controls follow the row.
        chain.Add(pages);
        chain.ContinueAfter(pages->tabBar());
    }

    chain.AddGroup(names::kZoningGroup);
    chain.AddGroup(names::kRatioGroup);
    for (size_t k = 0; k < kTabRows; ++k)
        for (QLatin1String name : {names::kDaylightSymbolBoxes[k], names::kHorizontalDistanceEdits[k],
                                   names::kVerticalDistanceEdits[k], names::kSpecBoxes[k], names::kRoadBoxes[k],
                                   names::kDaylightQuantityEdits[k]})
            chain.Add(name);
    for (QLatin1String name : {names::kDaylightClearButton, names::kDaylightCalculateButton, names::kHandOverButton,
                               names::kDaylightCommitButton})
        chain.Add(name);

    chain.Add(names::kFireRoomBox);
    for (size_t k = 0; k < kTabRows; ++k) {
        chain.Add(names::kVentSymbolBoxes[k]);
        chain.Add(names::kVentQuantityEdits[k]);
    }
    for (QLatin1String name : {names::kVentClearButton, names::kVentCalculateButton, names::kVentCommitButton})
        chain.Add(name);

    for (size_t k = 0; k < kTabRows; ++k) {
        chain.Add(names::kSmokeSymbolBoxes[k]);
        chain.Add(names::kEffectiveHeightEdits[k]);
        chain.Add(names::kSmokeQuantityEdits[k]);
    }
    for (QLatin1String name : {names::kSmokeClearButton, names::kSmokeCalculateButton, names::kSmokeCommitButton})
        chain.Add(name);

    for (QLatin1String name : {names::kFittingGrid, names::kFittingUndoButton, names::kFittingClearButton,
                               names::kInsertRowButton, names::kDeleteRowButton, names::kFittingCommitButton,
                               names::kLog, names::kLogClearButton})
        chain.Add(name);
}

} // namespace sorami
