#include "app/widgets/push_button.h"

#include <QKeyEvent>

namespace sorami {

TPushButton::TPushButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

void TPushButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        click();
}

} // namespace sorami
