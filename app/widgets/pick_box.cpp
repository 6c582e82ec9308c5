#include "app/widgets/pick_box.h"

#include "app/widgets/single_line_validator.h"

#include <QAccessibleWidget>
#include <QCompleter>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>

namespace sorami {
namespace {

const QString kPickHint = QStringLiteral("一覧から選択してください");
// The same on two lines, where one would not fit.
const QString kPickHintNarrow = QStringLiteral("一覧から\n選択してください");
constexpr int kHintGap = 4;

// A control the user works with, or a group of them.
bool TakesInput(const QWidget *widget)
{
    if (widget->focusPolicy() != Qt::NoFocus)
        return true;
    const QList<QWidget *> inside = widget->findChildren<QWidget *>();
    return std::any_of(inside.begin(), inside.end(),
                       [](const QWidget *child) { return child->focusPolicy() != Qt::NoFocus; });
}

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
        // Shown as the hint below, not by Qt; assistive technology reads it.
        setToolTip(kPickHint);
    } else {
        // An empty palette inherits the box's colours again.
        lineEdit()->setPalette(QPalette());
        setToolTip(QString());
        hideHint();
    }
}

bool TPickBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        // Qt's tip would stand under the pointer, over the next row's box,
        // and swallow the click meant for it.
        if (!m_unpickedShown)
            break;
        showHint();
        return true;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        hideHint();
        break;
    default:
        break;
    }
    return QComboBox::event(event);
}

void TPickBox::showHint()
{
    QWidget *area = parentWidget();
    if (!area)
        return;
    if (!m_hint) {
        m_hint = new QLabel(area);
        m_hint->setObjectName(QStringLiteral("PickHint"));
        m_hint->setTextFormat(Qt::PlainText);
        m_hint->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_hint->setFocusPolicy(Qt::NoFocus);
        m_hint->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_hint->setMargin(2);
        m_hint->setForegroundRole(QPalette::ToolTipText);
        m_hint->setBackgroundRole(QPalette::ToolTipBase);
        m_hint->setAutoFillBackground(true);
    }
    // Right of the last input of the box's row, on one line when it fits.
    const QRect row = geometry();
    QList<QRect> inputs;
    int left = row.right() + 1;
    for (QWidget *sibling : area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (sibling == m_hint || sibling->isHidden() || !TakesInput(sibling))
            continue;
        inputs.append(sibling->geometry());
        if (sibling->geometry().top() <= row.bottom() && sibling->geometry().bottom() >= row.top())
            left = std::max(left, sibling->geometry().right() + 1);
    }
    left += kHintGap;
    m_hint->setText(kPickHint);
    if (left + m_hint->sizeHint().width() > area->width())
        m_hint->setText(kPickHintNarrow);
    const QSize size = m_hint->sizeHint();
    const int top = std::clamp(row.center().y() - size.height() / 2, 0, std::max(0, area->height() - size.height()));
    const QRect place(QPoint(left, top), size);
    // A place that would cover an input (a layout other than the designed
    // one) shows nothing rather than hide what the user works on.
    for (const QRect &input : inputs) {
        if (input.intersects(place)) {
            hideHint();
            return;
        }
    }
    m_hint->setGeometry(place);
    m_hint->raise();
    m_hint->show();
}

void TPickBox::hideHint()
{
    if (m_hint)
        m_hint->hide();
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
