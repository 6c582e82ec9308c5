#include "app/tab_order.h"

#include "app/control_names.h"
#include "app/radio_group.h"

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

    void Add(const char *name) { Add(m_window->findChild<QWidget *>(QLatin1String(name))); }

    // Every item of a radio group, so that whichever is the group's one
    // stop stands in the group's place.
    void AddGroup(const char *name)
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
    if (auto *bar = window->findChild<QWidget *>(QStringLiteral("ToolBar1"))) {
        QList<QToolButton *> buttons = bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
        std::stable_sort(buttons.begin(), buttons.end(),
                         [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
        for (QToolButton *button : buttons)
            chain.Add(button);
    }
    for (const char *name : {"Edit1", "Edit63", "Edit2", "CheckBox1", "CheckBox2", "CheckBox3", "Button10"})
        chain.Add(name);
    if (auto *pages = window->findChild<QTabWidget *>(QStringLiteral("PageControl1"))) {
        // The page control hands its focus to its tab row, so it counts as a
        // stop wherever it stands: it goes right before the row, which Qt
        // moves along with it, and the pages' controls follow the row.
        chain.Add(pages);
        chain.ContinueAfter(pages->tabBar());
    }

    chain.AddGroup("RadioGroup1");
    chain.AddGroup("RadioGroup2");
    for (const TDaylightRowNames &row : kDaylightRowNames)
        for (const char *name : {row.symbol, row.horizontal, row.vertical, row.spec, row.road, row.quantity})
            chain.Add(name);
    for (const char *name : {"Button8", "Button7", "Button16", "Button9"})
        chain.Add(name);

    chain.Add("CheckBox14");
    for (const TVentRowNames &row : kVentRowNames) {
        chain.Add(row.symbol);
        chain.Add(row.quantity);
    }
    for (const char *name : {"Button12", "Button2", "Button11"})
        chain.Add(name);

    for (const TSmokeRowNames &row : kSmokeRowNames) {
        chain.Add(row.symbol);
        chain.Add(row.effectiveHeight);
        chain.Add(row.quantity);
    }
    for (const char *name : {"Button15", "Button13", "Button14"})
        chain.Add(name);

    for (const char *name : {"StringGrid1", "Button1", "Button5", "Button3", "Button4", "Button17", "Memo1", "Button6"})
        chain.Add(name);
}

} // namespace sorami
