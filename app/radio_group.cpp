#include "app/radio_group.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace sorami {

TRadioGroup::TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent), m_buttons(new QButtonGroup(this))
{
    m_buttons->setExclusive(true);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), this);
        m_buttons->addButton(button, i);
    }
}

int TRadioGroup::itemCount() const
{
    return static_cast<int>(m_buttons->buttons().size());
}

int TRadioGroup::itemIndex() const
{
    return m_buttons->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    const int target = std::clamp(index, -1, itemCount() - 1);
    if (target == itemIndex())
        return;
    if (target >= 0) {
        m_buttons->button(target)->setChecked(true);
        return;
    }
    // An exclusive group will not uncheck its last checked button.
    m_buttons->setExclusive(false);
    m_buttons->checkedButton()->setChecked(false);
    m_buttons->setExclusive(true);
}

void TRadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    // The items share the space below the caption evenly, one per line.
    const QList<QAbstractButton *> buttons = m_buttons->buttons();
    if (buttons.isEmpty())
        return;
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect area = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const int itemHeight = area.height() / static_cast<int>(buttons.size());
    for (int i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setGeometry(area.left() + 6, area.top() + i * itemHeight, area.width() - 8, itemHeight);
}

} // namespace sorami
