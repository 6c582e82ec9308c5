#include "app/system/qt_platform.h"

#include "app/report_ui/report_widget_ui.h"
#include "app/system/html_viewer.h"
#include "platform/file_io.h"
#include "sorami_version.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace sorami {
namespace {

// "Sorami(*.srm)|*.srm" shows as "Sorami(*.srm)" and matches *.srm.
QString NameFilter(const QString &filter)
{
    if (filter.isEmpty())
        return QString();
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    const QString display = filter.left(bar);
    const QString pattern = filter.mid(bar + 1);
    // Qt takes the patterns from the parentheses of the shown text.
    if (display.contains(QLatin1Char('(')))
        return display;
    return display + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

std::optional<QString> RunFileDialog(QWidget *parent, const TFileDialogState &state, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // The open dialog takes a name that does not exist too; reading it fails.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The window asks itself, once, about the name it will write.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDefaultSuffix(state.defaultSuffix);
    const QString filter = NameFilter(state.filter);
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    dialog.selectFile(state.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// Room a window manager's title bar takes besides the title: the window's
// icon, its three buttons and the space between them.
constexpr int kTitleBarRoom = 150;

// A message box shows its text as it is (a path or a name with "<b>" in it
// is no markup), and is as wide as its title needs: a short text would make
// the box so narrow that the title bar cuts the title.
void PrepareBox(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const int needed = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(needed - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

QString ErrorBoxTitle(const QString &programPath)
{
    const QString name = QFileInfo(programPath).fileName();
    return name.section(QLatin1Char('.'), 0, 0);
}

QtPlatform::QtPlatform() : m_reportUi(std::make_unique<WidgetReportUi>()) {}

QtPlatform::~QtPlatform() = default;

std::optional<QString> QtPlatform::OpenFileDialog(QWidget *parent, const TFileDialogState &state)
{
    return RunFileDialog(parent, state, QFileDialog::AcceptOpen);
}

std::optional<QString> QtPlatform::SaveFileDialog(QWidget *parent, const TFileDialogState &state)
{
    return RunFileDialog(parent, state, QFileDialog::AcceptSave);
}

bool QtPlatform::ConfirmReplace(QWidget *parent, const QString &path)
{
    QMessageBox box(QMessageBox::Question, QString(),
                    QStringLiteral("%1 は既に存在します。\n置き換えますか?").arg(QDir::toNativeSeparators(FullPath(path))),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

TSaveAnswer QtPlatform::AskToSave(QWidget *parent, const QString &question)
{
    QMessageBox box(QMessageBox::Warning, QString(), question, QMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton *dontSave = box.addButton(QStringLiteral("保存しない"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    PrepareBox(box);
    box.exec();
    if (box.clickedButton() == save)
        return TSaveAnswer::Save;
    if (box.clickedButton() == dontSave)
        return TSaveAnswer::DontSave;
    return TSaveAnswer::Cancel;
}

bool QtPlatform::AskToClose(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::NoButton, parent);
    QPushButton *close = box.addButton(QStringLiteral("閉じる"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    // A slip of Enter keeps the window.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    PrepareBox(box);
    box.exec();
    return box.clickedButton() == close;
}

void QtPlatform::InformationBox(QWidget *, const QString &text)
{
    // Centred on the screen rather than on the window.
    QMessageBox box(QMessageBox::Information, QStringLiteral("情報"), text, QMessageBox::Ok);
    PrepareBox(box);
    box.exec();
}

void QtPlatform::ErrorBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, ErrorBoxTitle(QCoreApplication::applicationFilePath()), text,
                    QMessageBox::Ok, parent);
    PrepareBox(box);
    box.exec();
}

void QtPlatform::AboutBox(QWidget *parent)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("バージョン情報"), QStringLiteral("Sorami　ver") + QLatin1String(kVersionText),
                    QMessageBox::Ok, parent);
    PrepareBox(box);
    box.exec();
}

bool QtPlatform::OpenHelpPage(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

THtmlViewer QtPlatform::HtmlViewer()
{
    return QueryHtmlViewer();
}

void QtPlatform::ClearClipboard()
{
    QGuiApplication::clipboard()->clear();
}

TSystemVersion QtPlatform::SystemVersion()
{
    // Only Windows reports the versions the window size rule knows; every
    // other system keeps the designed client area.
    return TSystemVersion{10, 0};
}

void QtPlatform::Quit()
{
    QCoreApplication::exit(0);
}

ReportUi &QtPlatform::reportUi()
{
    return *m_reportUi;
}

} // namespace sorami
