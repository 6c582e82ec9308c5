#include "app/pick_box.h"

#include "app/single_line_validator.h"

#include <QAccessibleWidget>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace sorami {
namespace {

// Qt names an editable drop-down box by its text on Linux and leaves the
// rest to a caption beside it; the pick and spec boxes share their row's
// caption, so each says its own name and gives its text as the value.
class TPickBoxAccessible final : public QAccessibleWidget
{
public:
    explicit TPickBoxAccessible(QWidget *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *box = static_cast<const TPickBox *>(widget());
        if (t == QAccessible::Name && !box->accessibleName().isEmpty())
            return box->accessibleName();
        if (t == QAccessible::Value)
            return box->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *PickBoxAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(TPickBox::staticMetaObject.className()) && object && object->isWidgetType())
        return new TPickBoxAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

TPickBox::TPickBox(QWidget *parent) : QComboBox(parent)
{
    // Installed before the first box exists: an interface made earlier
    // (by an accessibility event while the window is built) would stay.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&PickBoxAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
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

void TPickBox::shareEntries(QAbstractItemModel *model)
{
    const QString shown = lineEdit()->text();
    {
        const QSignalBlocker blocker(this);
        setModel(model);
        setCurrentIndex(-1);
    }
    lineEdit()->setText(shown);
}

void TPickBox::setMarksUnpickedText(bool marks)
{
    if (m_marksUnpicked == marks)
        return;
    m_marksUnpicked = marks;
    if (marks) {
        connect(lineEdit(), &QLineEdit::textChanged, this, &TPickBox::updateUnpickedMark);
        connect(this, &QComboBox::currentIndexChanged, this, &TPickBox::updateUnpickedMark);
    } else {
        disconnect(lineEdit(), &QLineEdit::textChanged, this, &TPickBox::updateUnpickedMark);
        disconnect(this, &QComboBox::currentIndexChanged, this, &TPickBox::updateUnpickedMark);
    }
    updateUnpickedMark();
}

void TPickBox::updateUnpickedMark()
{
    // The text counts only through a selection: a text that is not the
    // selected entry takes no part in a calculation, however much it looks
    // like one.
    const QString shown = lineEdit()->text();
    const int index = currentIndex();
    const bool unpicked = m_marksUnpicked && !shown.isEmpty() && (index < 0 || itemText(index) != shown);
    if (unpicked == m_unpickedShown)
        return;
    m_unpickedShown = unpicked;
    if (unpicked) {
        QPalette red;
        red.setColor(QPalette::Text, QColor(255, 0, 0));
        lineEdit()->setPalette(red);
        setToolTip(QStringLiteral("一覧から選択してください"));
    } else {
        // An empty palette inherits the box's colours again.
        lineEdit()->setPalette(QPalette());
        setToolTip(QString());
    }
}

void TPickBox::showPopup()
{
    // The list takes one row height for all entries; made here, since
    // asking for the view earlier would build forty lists at start-up.
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);
    QComboBox::showPopup();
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
