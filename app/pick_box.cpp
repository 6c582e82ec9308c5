#include "app/pick_box.h"

#include "app/single_line_validator.h"

#include <QCompleter>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace sorami {

TPickBox::TPickBox(QWidget *parent) : QComboBox(parent)
{
    // A line edit that already has a completer keeps QComboBox from building
    // its own (a model proxy per box, forty boxes at start-up); the box
    // completes nothing, so that one goes too.
    // (The line edit owns the placeholder and deletes it when it is unset.)
    auto *edit = new QLineEdit(this);
    edit->setCompleter(new QCompleter(edit));
    setLineEdit(edit);
    edit->setCompleter(nullptr);
    edit->setValidator(new TSingleLineValidator(edit));
    setInsertPolicy(QComboBox::NoInsert);
    // A wheel turned to scroll past the box must neither take the focus nor
    // change the choice.
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(8);
    // QComboBox selects the item whose text was typed when editing ends;
    // here a typed text never selects.
    QObject::disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TPickBox::onTextEdited);
}

int TPickBox::selection() const
{
    return currentIndex();
}

QString TPickBox::text() const
{
    return lineEdit()->text();
}

void TPickBox::setState(int index, const QString &text)
{
    const int target = index >= 0 && index < count() ? index : -1;
    if (currentIndex() != target)
        setCurrentIndex(target);
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

QStringList TPickBox::entries() const
{
    QStringList result;
    result.reserve(count());
    for (int i = 0; i < count(); ++i)
        result.append(itemText(i));
    return result;
}

void TPickBox::setEntries(const QStringList &entries)
{
    const QString shown = lineEdit()->text();
    {
        const QSignalBlocker blocker(this);
        clear();
        addItems(entries);
        setCurrentIndex(-1);
    }
    lineEdit()->setText(shown);
}

void TPickBox::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void TPickBox::onTextEdited(const QString &text)
{
    const int index = currentIndex();
    if (index < 0 || itemText(index) == text)
        return;
    const int cursor = lineEdit()->cursorPosition();
    setCurrentIndex(-1);
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(cursor);
}

} // namespace sorami
