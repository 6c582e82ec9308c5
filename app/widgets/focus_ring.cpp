#include "app/widgets/focus_ring.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPainter>

namespace sorami {

TFocusRing::TFocusRing(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

QColor TFocusRing::colour()
{
    // Navy: at least 4:1 against the gray log area, more against the rest.
    return QColor(0, 0, 128);
}

void TFocusRing::follow(QWidget *focus)
{
    // An editable drop-down box's text field stands for the whole box.
    for (QWidget *up = focus; up; up = up->parentWidget()) {
        if (qobject_cast<QComboBox *>(up) || qobject_cast<QAbstractSpinBox *>(up)) {
            focus = up;
            break;
        }
    }
    if (focus && (focus == this || focus->window() != window() || focus == window()))
        focus = nullptr;
    if (m_target == focus)
        return;
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = focus;
    if (m_target)
        m_target->installEventFilter(this);
    place();
}

void TFocusRing::place()
{
    if (!m_target || !m_target->isVisible()) {
        hide();
        return;
    }
    const int margin = kWidth + kGap;
    const QRect area(m_target->mapTo(parentWidget(), QPoint(0, 0)), m_target->size());
    setGeometry(area.adjusted(-margin, -margin, margin, margin));
    raise();
    show();
    update();
}

bool TFocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor ring = colour();
    painter.fillRect(0, 0, width(), kWidth, ring);
    painter.fillRect(0, height() - kWidth, width(), kWidth, ring);
    painter.fillRect(0, 0, kWidth, height(), ring);
    painter.fillRect(width() - kWidth, 0, kWidth, height(), ring);
}

} // namespace sorami
