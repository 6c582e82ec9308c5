// The floor program's source from a live window; see floor_gen.cpp.
#include "floor_source.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItem>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

#include <cstdio>

namespace bench {
namespace {

QString Lit(const QString &text)
{
    QString out = QStringLiteral("QStringLiteral(\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\%1").arg(c.unicode(), 3, 8, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QStringLiteral("\")");
}

QString Bool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// An enum or flag value as source: scope::Key, scope::A | scope::B.
template <typename E>
QString Enum(E value, const char *scope)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    const int raw = int(value);
    const QByteArray keys = meta.isFlag() ? meta.valueToKeys(raw) : QByteArray(meta.valueToKey(raw));
    if (keys.isEmpty() || (meta.isFlag() && meta.keysToValue(keys.constData()) != raw))
        return QStringLiteral("%1::%2(%3)")
            .arg(QLatin1String(scope), QLatin1String(meta.isFlag() ? meta.name() : meta.enumName()))
            .arg(raw);
    QStringList parts;
    for (const QByteArray &key : keys.split('|'))
        parts << QLatin1String(scope) + QStringLiteral("::") + QLatin1String(key);
    if (meta.isFlag())
        return QStringLiteral("%1::%2(%3)")
            .arg(QLatin1String(scope), QLatin1String(meta.name()), parts.join(QStringLiteral(" | ")));
    return parts.join(QStringLiteral(" | "));
}

QString Colour(const QColor &c)
{
    const QColor rgb = c.toRgb();
    if (rgb.alpha() == 255)
        return QStringLiteral("QColor(%1, %2, %3)").arg(rgb.red()).arg(rgb.green()).arg(rgb.blue());
    return QStringLiteral("QColor(%1, %2, %3, %4)").arg(rgb.red()).arg(rgb.green()).arg(rgb.blue()).arg(rgb.alpha());
}

// The stock Qt class an object is made of: its own class, or for a class
// of the program (all live in a namespace) the nearest base class of Qt.
const QMetaObject *StockClass(const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    while (meta && QByteArray(meta->className()).contains("::"))
        meta = meta->superClass();
    return meta;
}

QString StockName(const QObject *object)
{
    return QLatin1String(StockClass(object)->className());
}

class Generator final
{
public:
    explicit Generator(QWidget &window) : m_window(window) {}

    QString Source();

private:
    QString Var(const QObject *object) const { return m_vars.value(object); }
    QString NewVar(const QObject *object)
    {
        const QString name = QStringLiteral("w%1").arg(m_vars.size());
        m_vars.insert(object, name);
        return name;
    }
    void Line(const QString &line) { m_out += QStringLiteral("    ") + line + QLatin1Char('\n'); }
    void Warn(const QString &what)
    {
        std::fprintf(stderr, "floor_gen: %s\n", qPrintable(what));
        m_out += QStringLiteral("    // not rebuilt: ") + what + QLatin1Char('\n');
    }

    void EmitActionsAndMenus();
    void EmitMenu(const QMenu *menu);
    void EmitChildren(const QWidget *parent);
    void EmitWidget(const QWidget *widget, const QString &parentVar);
    void EmitCommon(const QWidget *widget, const QString &v, bool withGeometry);
    void EmitFont(const QWidget *widget, const QString &v);
    void EmitPalette(const QWidget *widget, const QString &v);
    void EmitFrame(const QFrame *frame, const QString &v, int defaultStyle);
    void EmitScrollArea(const QAbstractScrollArea *area, const QString &v);
    void EmitButton(const QAbstractButton *button, const QString &v);
    void EmitComboBox(const QComboBox *box, const QString &v);
    void EmitTabWidget(const QTabWidget *tabs, const QString &v);
    void EmitTableView(const QTableView *view, const QString &v);
    void EmitHeader(const QHeaderView *header, const QString &v, const QString &name);
    void EmitButtonGroups(const QWidget *parent);

    QWidget &m_window;
    QHash<const QObject *, QString> m_vars;
    QString m_out;
    int m_widgets = 0;
};

QString Generator::Source()
{
    const QString v = NewVar(&m_window);
    Line(QStringLiteral("QApplication app(argc, argv);"));
    Line(StockName(&m_window) + QStringLiteral(" window;"));
    Line(QStringLiteral("auto *%1 = &window;").arg(v));
    ++m_widgets;
    if (!m_window.objectName().isEmpty())
        Line(QStringLiteral("%1->setObjectName(%2);").arg(v, Lit(m_window.objectName())));
    Line(QStringLiteral("%1->setWindowTitle(%2);").arg(v, Lit(m_window.windowTitle())));
    EmitFont(&m_window, v);
    Line(QStringLiteral("%1->resize(%2, %3);").arg(v).arg(m_window.width()).arg(m_window.height()));
    EmitCommon(&m_window, v, false);
    EmitActionsAndMenus();
    EmitChildren(&m_window);
    Line(QStringLiteral("%1->move(%2, %3);").arg(v).arg(m_window.x()).arg(m_window.y()));
    Line(QStringLiteral("bench::ExitAfterFirstPaint(window);"));
    Line(QStringLiteral("window.show();"));
    Line(QStringLiteral("return app.exec();"));

    return QStringLiteral("// Generated by floor_gen from sorami's window as shown at start-up: the same\n"
                          "// %1 stock widgets, no program logic. Regenerated at every bench run.\n"
                          "#include \"first_paint_exit.h\"\n\n"
                          "#include <QtWidgets>\n\n"
                          "int main(int argc, char *argv[])\n{\n%2}\n")
        .arg(m_widgets)
        .arg(m_out);
}

void Generator::EmitActionsAndMenus()
{
    // Actions first (the menus list them), then the menus, as a window
    // built by hand would.
    for (const QAction *action : m_window.findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
        if (action->isSeparator() || action->menu())
            continue;
        const QString v = NewVar(action);
        Line(QStringLiteral("auto *%1 = new QAction(%2, %3);").arg(v, Lit(action->text()), Var(&m_window)));
        if (!action->objectName().isEmpty())
            Line(QStringLiteral("%1->setObjectName(%2);").arg(v, Lit(action->objectName())));
        if (!action->shortcut().isEmpty())
            Line(QStringLiteral("%1->setShortcut(QKeySequence(%2));")
                     .arg(v, Lit(action->shortcut().toString(QKeySequence::PortableText))));
        if (action->isCheckable())
            Line(QStringLiteral("%1->setCheckable(true);").arg(v));
        if (action->isChecked())
            Line(QStringLiteral("%1->setChecked(true);").arg(v));
        if (!action->isEnabled())
            Line(QStringLiteral("%1->setEnabled(false);").arg(v));
    }
    for (const QObject *child : m_window.children()) {
        if (const auto *menu = qobject_cast<const QMenu *>(child))
            EmitMenu(menu);
    }
}

void Generator::EmitMenu(const QMenu *menu)
{
    const QString v = NewVar(menu);
    ++m_widgets;
    Line(QStringLiteral("auto *%1 = new QMenu(%2);").arg(v, Var(menu->parent())));
    if (!menu->objectName().isEmpty())
        Line(QStringLiteral("%1->setObjectName(%2);").arg(v, Lit(menu->objectName())));
    if (!menu->title().isEmpty())
        Line(QStringLiteral("%1->setTitle(%2);").arg(v, Lit(menu->title())));
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            Line(QStringLiteral("%1->addSeparator();").arg(v));
        else if (action->menu())
            Warn(QStringLiteral("submenu %1").arg(action->text()));
        else if (!Var(action).isEmpty())
            Line(QStringLiteral("%1->addAction(%2);").arg(v, Var(action)));
        else
            Line(QStringLiteral("%1->addAction(%2);").arg(v, Lit(action->text())));
    }
}

void Generator::EmitChildren(const QWidget *parent)
{
    for (const QObject *child : parent->children()) {
        const auto *widget = qobject_cast<const QWidget *>(child);
        if (!widget || widget->isWindow())
            continue; // menus are built above, other objects are the program's
        EmitWidget(widget, Var(parent));
    }
    EmitButtonGroups(parent);
}

// The parts every widget has: name, place, font, colours, visibility.
void Generator::EmitCommon(const QWidget *widget, const QString &v, bool withGeometry)
{
    if (withGeometry) {
        const QRect g = widget->geometry();
        Line(QStringLiteral("%1->setGeometry(%2, %3, %4, %5);").arg(v).arg(g.x()).arg(g.y()).arg(g.width()).arg(
            g.height()));
    }
    if (withGeometry)
        EmitFont(widget, v);
    EmitPalette(widget, v);
    if (widget->autoFillBackground())
        Line(QStringLiteral("%1->setAutoFillBackground(true);").arg(v));
    if (!widget->styleSheet().isEmpty())
        Line(QStringLiteral("%1->setStyleSheet(%2);").arg(v, Lit(widget->styleSheet())));
    if (!widget->toolTip().isEmpty())
        Line(QStringLiteral("%1->setToolTip(%2);").arg(v, Lit(widget->toolTip())));
    if (widget->minimumSize() != QSize(0, 0))
        Line(QStringLiteral("%1->setMinimumSize(%2, %3);").arg(v).arg(widget->minimumWidth()).arg(
            widget->minimumHeight()));
    if (widget->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        Line(QStringLiteral("%1->setMaximumSize(%2, %3);").arg(v).arg(widget->maximumWidth()).arg(
            widget->maximumHeight()));
    if (widget->testAttribute(Qt::WA_ForceDisabled))
        Line(QStringLiteral("%1->setEnabled(false);").arg(v));
    if (!widget->isWindow() && widget->isHidden())
        Line(QStringLiteral("%1->hide();").arg(v));
}

void Generator::EmitFont(const QWidget *widget, const QString &v)
{
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    const QFont f = widget->font();
    Line(QStringLiteral("{"));
    // The whole family list: a font of several families has Qt look up the
    // fallback fonts of each script it draws, which one family does not.
    const QStringList families = f.families();
    if (families.size() > 1) {
        QStringList items;
        for (const QString &family : families)
            items.append(Lit(family));
        Line(QStringLiteral("    QFont f(QStringList{%1});").arg(items.join(QStringLiteral(", "))));
    } else {
        Line(QStringLiteral("    QFont f(%1);").arg(Lit(f.family())));
    }
    if (f.pixelSize() > 0)
        Line(QStringLiteral("    f.setPixelSize(%1);").arg(f.pixelSize()));
    else
        Line(QStringLiteral("    f.setPointSizeF(%1);").arg(f.pointSizeF()));
    if (f.styleHint() != QFont::AnyStyle)
        Line(QStringLiteral("    f.setStyleHint(%1);").arg(Enum(f.styleHint(), "QFont")));
    if (f.weight() != QFont::Normal)
        Line(QStringLiteral("    f.setWeight(QFont::Weight(%1));").arg(int(f.weight())));
    if (f.italic())
        Line(QStringLiteral("    f.setItalic(true);"));
    if (f.underline())
        Line(QStringLiteral("    f.setUnderline(true);"));
    Line(QStringLiteral("    %1->setFont(f);").arg(v));
    Line(QStringLiteral("}"));
}

// The colours the widget sets itself: those it holds other than its parent's,
// and those it set to the parent's value.
void Generator::EmitPalette(const QWidget *widget, const QString &v)
{
    if (!widget->testAttribute(Qt::WA_SetPalette))
        return;
    // Under a style sheet the palette is the sheet's doing.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->styleSheet().isEmpty())
            return;
    }
    const QPalette own = widget->palette();
    const QPalette inherited = widget->parentWidget() ? widget->parentWidget()->palette() : QApplication::palette();
    const QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    QStringList lines;
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto role = QPalette::ColorRole(r);
        bool set[3] = {};
        for (int g = 0; g < 3; ++g) {
            QPalette bit;
            bit.setColor(groups[g], role, Qt::red);
            const bool ownBit = own.resolveMask() & bit.resolveMask();
            const bool parentBit = inherited.resolveMask() & bit.resolveMask();
            set[g] = (ownBit && !parentBit) || own.color(groups[g], role) != inherited.color(groups[g], role);
        }
        const QString roleName = Enum(role, "QPalette");
        if (set[0] && set[1] && set[2] && own.color(QPalette::Active, role) == own.color(QPalette::Inactive, role)
            && own.color(QPalette::Active, role) == own.color(QPalette::Disabled, role)) {
            lines << QStringLiteral("    p.setColor(%1, %2);").arg(roleName, Colour(own.color(QPalette::Active, role)));
            continue;
        }
        for (int g = 0; g < 3; ++g) {
            if (set[g])
                lines << QStringLiteral("    p.setColor(%1, %2, %3);")
                             .arg(Enum(groups[g], "QPalette"), roleName, Colour(own.color(groups[g], role)));
        }
    }
    if (lines.isEmpty())
        return;
    Line(QStringLiteral("{"));
    Line(QStringLiteral("    QPalette p = %1->palette();").arg(v));
    for (const QString &line : lines)
        Line(line);
    Line(QStringLiteral("    %1->setPalette(p);").arg(v));
    Line(QStringLiteral("}"));
}

void Generator::EmitFrame(const QFrame *frame, const QString &v, int defaultStyle)
{
    if (frame->frameStyle() != defaultStyle)
        Line(QStringLiteral("%1->setFrameStyle(%2 | %3);")
                 .arg(v, Enum(frame->frameShape(), "QFrame"), Enum(frame->frameShadow(), "QFrame")));
    if (frame->lineWidth() != 1)
        Line(QStringLiteral("%1->setLineWidth(%2);").arg(v).arg(frame->lineWidth()));
    if (frame->midLineWidth() != 0)
        Line(QStringLiteral("%1->setMidLineWidth(%2);").arg(v).arg(frame->midLineWidth()));
}

void Generator::EmitScrollArea(const QAbstractScrollArea *area, const QString &v)
{
    if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAsNeeded)
        Line(QStringLiteral("%1->setHorizontalScrollBarPolicy(%2);")
                 .arg(v, Enum(area->horizontalScrollBarPolicy(), "Qt")));
    if (area->verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded)
        Line(QStringLiteral("%1->setVerticalScrollBarPolicy(%2);").arg(v, Enum(area->verticalScrollBarPolicy(), "Qt")));
}

void Generator::EmitButton(const QAbstractButton *button, const QString &v)
{
    if (!button->text().isEmpty())
        Line(QStringLiteral("%1->setText(%2);").arg(v, Lit(button->text())));
    const bool checkableByDefault = qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button);
    if (button->isCheckable() != checkableByDefault)
        Line(QStringLiteral("%1->setCheckable(%2);").arg(v, Bool(button->isCheckable())));
    if (button->isChecked())
        Line(QStringLiteral("%1->setChecked(true);").arg(v));
    if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        QPushButton plain;
        if (push->autoDefault() != plain.autoDefault())
            Line(QStringLiteral("%1->setAutoDefault(%2);").arg(v, Bool(push->autoDefault())));
        if (push->isDefault())
            Line(QStringLiteral("%1->setDefault(true);").arg(v));
        if (push->isFlat())
            Line(QStringLiteral("%1->setFlat(true);").arg(v));
    }
    if (const auto *tool = qobject_cast<const QToolButton *>(button)) {
        if (tool->autoRaise())
            Line(QStringLiteral("%1->setAutoRaise(true);").arg(v));
        if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
            Line(QStringLiteral("%1->setToolButtonStyle(%2);").arg(v, Enum(tool->toolButtonStyle(), "Qt")));
        if (tool->popupMode() != QToolButton::DelayedPopup)
            Line(QStringLiteral("%1->setPopupMode(%2);").arg(v, Enum(tool->popupMode(), "QToolButton")));
        if (tool->arrowType() != Qt::NoArrow)
            Line(QStringLiteral("%1->setArrowType(%2);").arg(v, Enum(tool->arrowType(), "Qt")));
        if (tool->menu()) {
            if (Var(tool->menu()).isEmpty())
                Warn(QStringLiteral("menu of %1 is not a child of the window").arg(tool->objectName()));
            else
                Line(QStringLiteral("%1->setMenu(%2);").arg(v, Var(tool->menu())));
        }
    }
}

void Generator::EmitComboBox(const QComboBox *box, const QString &v)
{
    if (box->isEditable()) {
        if (box->lineEdit()->completer()) {
            Line(QStringLiteral("%1->setEditable(true);").arg(v));
        } else {
            // The window's box has no completer; setEditable would build one.
            Line(QStringLiteral("{"));
            Line(QStringLiteral("    auto *edit = new QLineEdit(%1);").arg(v));
            Line(QStringLiteral("    edit->setCompleter(new QCompleter(edit));"));
            Line(QStringLiteral("    %1->setLineEdit(edit);").arg(v));
            Line(QStringLiteral("    edit->setCompleter(nullptr);"));
            Line(QStringLiteral("}"));
        }
    }
    if (box->insertPolicy() != QComboBox::InsertAtBottom)
        Line(QStringLiteral("%1->setInsertPolicy(%2);").arg(v, Enum(box->insertPolicy(), "QComboBox")));
    if (box->maxVisibleItems() != 10)
        Line(QStringLiteral("%1->setMaxVisibleItems(%2);").arg(v).arg(box->maxVisibleItems()));
    if (box->sizeAdjustPolicy() != QComboBox::AdjustToContentsOnFirstShow)
        Line(QStringLiteral("%1->setSizeAdjustPolicy(%2);").arg(v, Enum(box->sizeAdjustPolicy(), "QComboBox")));
    if (box->count() > 0) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << Lit(box->itemText(i));
        Line(QStringLiteral("%1->addItems({%2});").arg(v, items.join(QStringLiteral(", "))));
    }
    const int natural = box->count() > 0 ? 0 : -1;
    if (box->currentIndex() != natural)
        Line(QStringLiteral("%1->setCurrentIndex(%2);").arg(v).arg(box->currentIndex()));
    if (box->isEditable() && box->lineEdit()->text() != box->itemText(box->currentIndex()))
        Line(QStringLiteral("%1->lineEdit()->setText(%2);").arg(v, Lit(box->lineEdit()->text())));
}

void Generator::EmitTabWidget(const QTabWidget *tabs, const QString &v)
{
    if (tabs->tabPosition() != QTabWidget::North)
        Line(QStringLiteral("%1->setTabPosition(%2);").arg(v, Enum(tabs->tabPosition(), "QTabWidget")));
    if (tabs->documentMode())
        Line(QStringLiteral("%1->setDocumentMode(true);").arg(v));
    for (int i = 0; i < tabs->count(); ++i) {
        const QWidget *page = tabs->widget(i);
        const QString p = NewVar(page);
        ++m_widgets;
        // Filled once it is in the tab widget, so its controls are not
        // reparented and restyled afterwards.
        Line(QStringLiteral("auto *%1 = new %2;").arg(p, StockName(page)));
        Line(QStringLiteral("%1->addTab(%2, %3);").arg(v, p, Lit(tabs->tabText(i))));
        if (!page->objectName().isEmpty())
            Line(QStringLiteral("%1->setObjectName(%2);").arg(p, Lit(page->objectName())));
        EmitFont(page, p);
        EmitCommon(page, p, false);
        EmitChildren(page);
    }
    if (tabs->currentIndex() != 0)
        Line(QStringLiteral("%1->setCurrentIndex(%2);").arg(v).arg(tabs->currentIndex()));
}

void Generator::EmitHeader(const QHeaderView *header, const QString &v, const QString &name)
{
    const QString h = QStringLiteral("%1->%2()").arg(v, name);
    if (header->isHidden()) {
        Line(h + QStringLiteral("->hide();"));
        return;
    }
    // Against the header a stock table view makes for itself.
    const QTableView table;
    const QHeaderView &plain =
        *(header->orientation() == Qt::Horizontal ? table.horizontalHeader() : table.verticalHeader());
    if (header->highlightSections() != plain.highlightSections())
        Line(QStringLiteral("%1->setHighlightSections(%2);").arg(h, Bool(header->highlightSections())));
    if (header->sectionsClickable() != plain.sectionsClickable())
        Line(QStringLiteral("%1->setSectionsClickable(%2);").arg(h, Bool(header->sectionsClickable())));
    if (header->minimumHeight() == header->maximumHeight() && header->orientation() == Qt::Horizontal)
        Line(QStringLiteral("%1->setFixedHeight(%2);").arg(h).arg(header->height()));
    if (header->count() > 0 && header->sectionResizeMode(0) != QHeaderView::Interactive)
        Line(QStringLiteral("%1->setSectionResizeMode(%2);").arg(h, Enum(header->sectionResizeMode(0), "QHeaderView")));
}

void Generator::EmitTableView(const QTableView *view, const QString &v)
{
    const QAbstractItemModel *model = view->model();
    const int rows = model ? model->rowCount() : 0;
    const int columns = model ? model->columnCount() : 0;
    const QString m = v + QStringLiteral("m");
    Line(QStringLiteral("auto *%1 = new QStandardItemModel(%2, %3, %4);").arg(m).arg(rows).arg(columns).arg(v));
    QStringList heading;
    for (int c = 0; c < columns; ++c)
        heading << Lit(model->headerData(c, Qt::Horizontal).toString());
    if (columns > 0)
        Line(QStringLiteral("%1->setHorizontalHeaderLabels({%2});").arg(m, heading.join(QStringLiteral(", "))));
    const Qt::ItemFlags stockFlags = QStandardItem().flags();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = model->index(r, c);
            const QString text = index.data(Qt::DisplayRole).toString();
            const Qt::ItemFlags flags = model->flags(index);
            const QVariant background = index.data(Qt::BackgroundRole);
            const QVariant alignment = index.data(Qt::TextAlignmentRole);
            if (text.isEmpty() && flags == stockFlags && !background.isValid() && !alignment.isValid())
                continue;
            Line(QStringLiteral("{"));
            Line(QStringLiteral("    auto *item = new QStandardItem(%1);").arg(Lit(text)));
            if (flags != stockFlags)
                Line(QStringLiteral("    item->setFlags(Qt::ItemFlags::fromInt(%1));").arg(flags.toInt()));
            if (background.isValid())
                Line(QStringLiteral("    item->setBackground(QBrush(%1));").arg(Colour(background.value<QBrush>().color())));
            if (alignment.isValid())
                Line(QStringLiteral("    item->setTextAlignment(Qt::Alignment::fromInt(%1));").arg(alignment.toInt()));
            Line(QStringLiteral("    %1->setItem(%2, %3, item);").arg(m).arg(r).arg(c));
            Line(QStringLiteral("}"));
        }
    }
    Line(QStringLiteral("%1->setModel(%2);").arg(v, m));
    if (view->selectionMode() != QAbstractItemView::ExtendedSelection)
        Line(QStringLiteral("%1->setSelectionMode(%2);").arg(v, Enum(view->selectionMode(), "QAbstractItemView")));
    if (view->selectionBehavior() != QAbstractItemView::SelectItems)
        Line(QStringLiteral("%1->setSelectionBehavior(%2);")
                 .arg(v, Enum(view->selectionBehavior(), "QAbstractItemView")));
    EmitScrollArea(view, v);
    const QTableView plain;
    if (view->editTriggers() != plain.editTriggers())
        Line(QStringLiteral("%1->setEditTriggers(QAbstractItemView::EditTriggers::fromInt(%2));")
                 .arg(v)
                 .arg(view->editTriggers().toInt()));
    if (!view->isCornerButtonEnabled())
        Line(QStringLiteral("%1->setCornerButtonEnabled(false);").arg(v));
    if (!view->showGrid())
        Line(QStringLiteral("%1->setShowGrid(false);").arg(v));
    if (view->wordWrap() != plain.wordWrap())
        Line(QStringLiteral("%1->setWordWrap(%2);").arg(v, Bool(view->wordWrap())));
    if (view->alternatingRowColors())
        Line(QStringLiteral("%1->setAlternatingRowColors(true);").arg(v));
    EmitHeader(view->verticalHeader(), v, QStringLiteral("verticalHeader"));
    EmitHeader(view->horizontalHeader(), v, QStringLiteral("horizontalHeader"));
    const QHeaderView *across = view->horizontalHeader();
    if (across->minimumSectionSize() != plain.horizontalHeader()->minimumSectionSize())
        Line(QStringLiteral("%1->horizontalHeader()->setMinimumSectionSize(%2);").arg(v).arg(across->minimumSectionSize()));
    const QHeaderView *down = view->verticalHeader();
    if (down->minimumSectionSize() != plain.verticalHeader()->minimumSectionSize())
        Line(QStringLiteral("%1->verticalHeader()->setMinimumSectionSize(%2);").arg(v).arg(down->minimumSectionSize()));
    for (int c = 0; c < columns; ++c) {
        if (across->sectionSize(c) != across->defaultSectionSize())
            Line(QStringLiteral("%1->horizontalHeader()->resizeSection(%2, %3);").arg(v).arg(c).arg(across->sectionSize(c)));
    }
    if (down->defaultSectionSize() != plain.verticalHeader()->defaultSectionSize())
        Line(QStringLiteral("%1->verticalHeader()->setDefaultSectionSize(%2);").arg(v).arg(down->defaultSectionSize()));
    for (int r = 0; r < rows; ++r) {
        if (down->sectionSize(r) != down->defaultSectionSize())
            Line(QStringLiteral("%1->verticalHeader()->resizeSection(%2, %3);").arg(v).arg(r).arg(down->sectionSize(r)));
    }
    if (view->currentIndex().isValid())
        Line(QStringLiteral("%1->setCurrentIndex(%2->index(%3, %4));")
                 .arg(v, m)
                 .arg(view->currentIndex().row())
                 .arg(view->currentIndex().column()));
}

void Generator::EmitButtonGroups(const QWidget *parent)
{
    for (const QObject *child : parent->children()) {
        const auto *group = qobject_cast<const QButtonGroup *>(child);
        if (!group)
            continue;
        const QString g = NewVar(group);
        Line(QStringLiteral("auto *%1 = new QButtonGroup(%2);").arg(g, Var(parent)));
        if (!group->exclusive())
            Line(QStringLiteral("%1->setExclusive(false);").arg(g));
        for (QAbstractButton *button : group->buttons()) {
            if (Var(button).isEmpty())
                Warn(QStringLiteral("a button of a group outside its parent"));
            else
                Line(QStringLiteral("%1->addButton(%2, %3);").arg(g, Var(button)).arg(group->id(button)));
        }
    }
}

void Generator::EmitWidget(const QWidget *widget, const QString &parentVar)
{
    const QString v = NewVar(widget);
    const QString stock = StockName(widget);
    ++m_widgets;
    Line(QStringLiteral("auto *%1 = new %2(%3);").arg(v, stock, parentVar));
    if (!widget->objectName().isEmpty())
        Line(QStringLiteral("%1->setObjectName(%2);").arg(v, Lit(widget->objectName())));

    // What the widget shows, per stock class; compound widgets build their
    // own parts (line edit, viewport, scroll bars, tab bar), so only the
    // plain containers have their children rebuilt one by one.
    bool container = false;
    if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
        EmitTabWidget(tabs, v);
    } else if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
        EmitComboBox(box, v);
    } else if (const auto *table = qobject_cast<const QTableView *>(widget)) {
        EmitFrame(table, v, QTableView().frameStyle());
        EmitTableView(table, v);
    } else if (const auto *plainText = qobject_cast<const QPlainTextEdit *>(widget)) {
        if (!plainText->toPlainText().isEmpty())
            Line(QStringLiteral("%1->setPlainText(%2);").arg(v, Lit(plainText->toPlainText())));
        if (plainText->lineWrapMode() != QPlainTextEdit::WidgetWidth)
            Line(QStringLiteral("%1->setLineWrapMode(%2);").arg(v, Enum(plainText->lineWrapMode(), "QPlainTextEdit")));
        if (plainText->isReadOnly())
            Line(QStringLiteral("%1->setReadOnly(true);").arg(v));
        if (plainText->tabChangesFocus())
            Line(QStringLiteral("%1->setTabChangesFocus(true);").arg(v));
        EmitFrame(plainText, v, QPlainTextEdit().frameStyle());
        EmitScrollArea(plainText, v);
    } else if (const auto *richText = qobject_cast<const QTextEdit *>(widget)) {
        if (!richText->toPlainText().isEmpty())
            Line(QStringLiteral("%1->setPlainText(%2);").arg(v, Lit(richText->toPlainText())));
        if (richText->isReadOnly())
            Line(QStringLiteral("%1->setReadOnly(true);").arg(v));
        EmitFrame(richText, v, QTextEdit().frameStyle());
        EmitScrollArea(richText, v);
    } else if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
        if (!group->title().isEmpty())
            Line(QStringLiteral("%1->setTitle(%2);").arg(v, Lit(group->title())));
        if (group->isFlat())
            Line(QStringLiteral("%1->setFlat(true);").arg(v));
        if (group->isCheckable())
            Line(QStringLiteral("%1->setCheckable(true);").arg(v));
        container = true;
    } else if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->textFormat() != Qt::AutoText)
            Line(QStringLiteral("%1->setTextFormat(%2);").arg(v, Enum(label->textFormat(), "Qt")));
        if (label->alignment() != (Qt::AlignLeft | Qt::AlignVCenter))
            Line(QStringLiteral("%1->setAlignment(%2);").arg(v, Enum(label->alignment(), "Qt")));
        if (label->wordWrap())
            Line(QStringLiteral("%1->setWordWrap(true);").arg(v));
        if (label->indent() != -1)
            Line(QStringLiteral("%1->setIndent(%2);").arg(v).arg(label->indent()));
        if (label->margin() != 0)
            Line(QStringLiteral("%1->setMargin(%2);").arg(v).arg(label->margin()));
        EmitFrame(label, v, QLabel().frameStyle());
        if (!label->text().isEmpty())
            Line(QStringLiteral("%1->setText(%2);").arg(v, Lit(label->text())));
        container = !label->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty();
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        if (!edit->text().isEmpty())
            Line(QStringLiteral("%1->setText(%2);").arg(v, Lit(edit->text())));
        if (edit->isReadOnly())
            Line(QStringLiteral("%1->setReadOnly(true);").arg(v));
        if (edit->maxLength() != 32767)
            Line(QStringLiteral("%1->setMaxLength(%2);").arg(v).arg(edit->maxLength()));
        if (edit->alignment() != (Qt::AlignLeft | Qt::AlignVCenter))
            Line(QStringLiteral("%1->setAlignment(%2);").arg(v, Enum(edit->alignment(), "Qt")));
        if (!edit->placeholderText().isEmpty())
            Line(QStringLiteral("%1->setPlaceholderText(%2);").arg(v, Lit(edit->placeholderText())));
        if (edit->echoMode() != QLineEdit::Normal)
            Line(QStringLiteral("%1->setEchoMode(%2);").arg(v, Enum(edit->echoMode(), "QLineEdit")));
        if (!edit->hasFrame())
            Line(QStringLiteral("%1->setFrame(false);").arg(v));
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        EmitButton(button, v);
    } else if (const auto *frame = qobject_cast<const QFrame *>(widget); frame && stock == QLatin1String("QFrame")) {
        EmitFrame(frame, v, QFrame().frameStyle());
        container = true;
    } else if (stock == QLatin1String("QWidget")) {
        container = true;
    } else {
        Warn(QStringLiteral("%1 %2 has no rebuilt contents").arg(stock, widget->objectName()));
    }
    EmitCommon(widget, v, true);
    if (container)
        EmitChildren(widget);
}

} // namespace

QString FloorSource(QWidget &window)
{
    return Generator(window).Source();
}

} // namespace bench
