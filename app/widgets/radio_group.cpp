#include "app/widgets/radio_group.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <qdrawutil.h>

#include <algorithm>

namespace sorami {
namespace {

// Room between the frame's left edge and the caption, and around the
// caption where the frame line is left open.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionPadding = 2;
// The etched frame is two lines wide.
constexpr int kFrameWidth = 2;
constexpr int kItemIndent = 6;

} // namespace

TRadioGroup::TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent), m_buttons(new QButtonGroup(this))
{
    m_buttons->setExclusive(true);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), this);
        m_buttons->addButton(button, i);
    }
    connect(m_buttons, &QButtonGroup::idToggled, this, &TRadioGroup::updateTabStop);
    updateTabStop();
}

void TRadioGroup::updateTabStop()
{
    const QList<QAbstractButton *> buttons = m_buttons->buttons();
    QAbstractButton *stop = m_buttons->checkedButton();
    if (!stop && !buttons.isEmpty())
        stop = buttons.first();
    for (QAbstractButton *button : buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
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

QRect TRadioGroup::captionRect() const
{
    const int width = fontMetrics().horizontalAdvance(title());
    return QRect(kCaptionIndent - kCaptionPadding, 0, width + 2 * kCaptionPadding, fontMetrics().height());
}

void TRadioGroup::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        layOutItems();
}

void TRadioGroup::paintEvent(QPaintEvent *)
{
    // Drawn here rather than by the style: the platform style puts the
    // caption above the frame, which leaves the items too little height.
    QPainter painter(this);
    const QRect caption = captionRect();
    const int frameTop = caption.center().y();
    painter.save();
    if (!title().isEmpty())
        painter.setClipRegion(QRegion(rect()).subtracted(QRegion(caption)));
    qDrawShadeRect(&painter, QRect(0, frameTop, width(), height() - frameTop), palette(), true, 1, 0);
    painter.restore();
    style()->drawItemText(&painter, caption.adjusted(kCaptionPadding, 0, -kCaptionPadding, 0),
                          Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), title(), QPalette::WindowText);
}

void TRadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    layOutItems();
}

void TRadioGroup::layOutItems()
{
    // The items share the space from the caption's foot to the frame's
    // bottom line evenly; the first one may start on the caption's blank
    // lowest line, so that four lines of the window font fit.
    const QList<QAbstractButton *> buttons = m_buttons->buttons();
    if (buttons.isEmpty())
        return;
    const int top = captionRect().bottom() - 1;
    const int bottom = height() - kFrameWidth;
    const int count = static_cast<int>(buttons.size());
    for (int i = 0; i < count; ++i) {
        const int itemTop = top + (bottom - top) * i / count;
        const int itemBottom = top + (bottom - top) * (i + 1) / count;
        buttons.at(i)->setGeometry(kItemIndent, itemTop, width() - kItemIndent - kFrameWidth, itemBottom - itemTop);
    }
}

} // namespace sorami
