#include "app/report_ui/report_widget_ui.h"

#include "print/report_engine.h"
#include "app/report_ui/report_preview.h"
#include "platform/file_io.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace sorami {
namespace {

QPushButton *Button(const QString &text, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

// A file dialog that adds the chosen format's extension to a name typed
// without one before it checks for a file to replace, as the file is then
// written under that name.
void AddExtensionOfFilter(QFileDialog &dialog)
{
    auto follow = [&dialog](const QString &filter) {
        for (ReportFileFormat format : kReportFileFormats) {
            if (FileFormatFilter(format) == filter)
                dialog.setDefaultSuffix(FileFormatExtension(format).mid(2)); // "*.txt" -> "txt"
        }
    };
    follow(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
}

// The output options dialog. It edits a copy of the setup and hands it back
// only when the user presses OK.
class SetupDialog final : public QDialog
{
public:
    SetupDialog(const ReportSetup &setup, QPrinter &printer, QWidget *parent)
        : QDialog(parent), m_printer(printer), m_zoomPercent(setup.previewZoomPercent)
    {
        setObjectName(QStringLiteral("ReportSetupDialog"));
        setWindowTitle(kSetupDialogTitle.toString());
        auto *layout = new QVBoxLayout(this);

        auto *destinationBox = new QGroupBox(QStringLiteral("出力先"), this);
        auto *destinationLayout = new QVBoxLayout(destinationBox);
        m_destinations = new QButtonGroup(this);
        const struct
        {
            ReportDestination destination;
            const char16_t *text;
            const char *name;
        } choices[] = {
            {ReportDestination::Preview, u"プレビュー", "previewDestination"},
            {ReportDestination::Printer, u"プリンタ", "printerDestination"},
            {ReportDestination::File, u"ファイル", "fileDestination"},
        };
        for (const auto &choice : choices) {
            auto *radio = new QRadioButton(QString::fromUtf16(choice.text), destinationBox);
            radio->setObjectName(QLatin1String(choice.name));
            m_destinations->addButton(radio, static_cast<int>(choice.destination));
            destinationLayout->addWidget(radio);
        }
        m_noPrinter = new QLabel(QStringLiteral("プリンタがインストールされていません。"), destinationBox);
        m_noPrinter->setObjectName(QStringLiteral("noPrinter"));
        m_noPrinter->setIndent(20);
        destinationLayout->insertWidget(2, m_noPrinter);
        m_destinations->button(static_cast<int>(setup.destination))->setChecked(true);

        auto *fileLayout = new QFormLayout;
        m_format = new QComboBox(destinationBox);
        m_format->setObjectName(QStringLiteral("fileFormat"));
        for (ReportFileFormat format : kReportFileFormats)
            m_format->addItem(FileFormatName(format), static_cast<int>(format));
        m_format->setCurrentIndex(m_format->findData(static_cast<int>(setup.fileFormat)));
        fileLayout->addRow(QStringLiteral("形式"), m_format);
        auto *nameRow = new QHBoxLayout;
        m_fileName = new QLineEdit(setup.filePath, destinationBox);
        m_fileName->setObjectName(QStringLiteral("fileName"));
        m_browse = Button(QStringLiteral("参照..."), "browseFile", destinationBox);
        nameRow->addWidget(m_fileName);
        nameRow->addWidget(m_browse);
        fileLayout->addRow(QStringLiteral("ファイル名"), nameRow);
        destinationLayout->addLayout(fileLayout);
        layout->addWidget(destinationBox);

        auto *printBox = new QGroupBox(QStringLiteral("印刷"), this);
        auto *printLayout = new QFormLayout(printBox);
        m_copies = new QSpinBox(printBox);
        m_copies->setObjectName(QStringLiteral("copies"));
        m_copies->setRange(1, 999);
        m_copies->setValue(qMax(1, setup.copies));
        printLayout->addRow(QStringLiteral("部数"), m_copies);
        m_collate = new QCheckBox(QStringLiteral("部単位で印刷"), printBox);
        m_collate->setObjectName(QStringLiteral("collate"));
        m_collate->setChecked(setup.collate);
        printLayout->addRow(m_collate);
        m_duplex = new QComboBox(printBox);
        m_duplex->setObjectName(QStringLiteral("duplex"));
        m_duplex->addItem(QStringLiteral("片面"), static_cast<int>(QPrinter::DuplexNone));
        m_duplex->addItem(QStringLiteral("両面 (長辺とじ)"), static_cast<int>(QPrinter::DuplexLongSide));
        m_duplex->addItem(QStringLiteral("両面 (短辺とじ)"), static_cast<int>(QPrinter::DuplexShortSide));
        SelectDuplex(setup.duplex);
        printLayout->addRow(QStringLiteral("両面印刷"), m_duplex);
        layout->addWidget(printBox);

        auto *setupRow = new QHBoxLayout;
        auto *printerSetup = Button(QStringLiteral("プリンタの設定..."), "printerSetup", this);
        auto *previewSetup = Button(QStringLiteral("プレビューの設定..."), "previewSetup", this);
        setupRow->addWidget(printerSetup);
        setupRow->addWidget(previewSetup);
        setupRow->addStretch();
        layout->addLayout(setupRow);

        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
        buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
        layout->addWidget(buttons);

        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(m_destinations, &QButtonGroup::idToggled, this, [this](int, bool) { UpdateEnabled(); });
        connect(m_browse, &QPushButton::clicked, this, [this] { Browse(); });
        connect(printerSetup, &QPushButton::clicked, this, [this] { SetUpPrinter(); });
        connect(previewSetup, &QPushButton::clicked, this, [this] { SetUpPreview(); });
        UpdateEnabled();
    }

    void accept() override
    {
        if (m_destinations->checkedId() == static_cast<int>(ReportDestination::File) && !TypedFileNameTaken())
            return;
        QDialog::accept();
    }

    ReportSetup Result() const
    {
        ReportSetup setup;
        setup.destination = static_cast<ReportDestination>(m_destinations->checkedId());
        setup.copies = m_copies->value();
        setup.collate = m_collate->isChecked();
        setup.duplex = static_cast<QPrinter::DuplexMode>(m_duplex->currentData().toInt());
        setup.previewZoomPercent = m_zoomPercent;
        setup.fileFormat = static_cast<ReportFileFormat>(m_format->currentData().toInt());
        setup.filePath = m_fileName->text().trimmed();
        return setup;
    }

private:
    void SelectDuplex(QPrinter::DuplexMode duplex)
    {
        const int index = m_duplex->findData(static_cast<int>(duplex));
        m_duplex->setCurrentIndex(index >= 0 ? index : 0);
    }

    // A typed name is the file the report is written to, with the format's
    // extension added when it has none: a folder is refused, and an existing
    // file is replaced only when the user says so, as the file dialog asks.
    bool TypedFileNameTaken()
    {
        const QString typed = m_fileName->text().trimmed();
        if (typed.isEmpty())
            return true; // asked for after this dialog
        const auto format = static_cast<ReportFileFormat>(m_format->currentData().toInt());
        const QString path = WithFormatExtension(typed, format);
        const bool typedFolder =
            typed.endsWith(u'/') || typed.endsWith(QDir::separator()) || QFileInfo(typed).isDir();
        if (typedFolder || QFileInfo(path).isDir()) {
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("\"%1\" はフォルダです。ファイル名を指定してください。")
                                     .arg(QDir::cleanPath(FullPath(typedFolder ? typed : path))));
            m_fileName->setFocus();
            return false;
        }
        if (!QFileInfo::exists(path) || FullPath(path) == m_confirmedPath)
            return true;
        const auto answer = QMessageBox::question(
            this, windowTitle(), QStringLiteral("%1 は既に存在します。\n置き換えますか?").arg(FullPath(path)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes)
            return true;
        m_fileName->setFocus();
        return false;
    }

    void UpdateEnabled()
    {
        // No printer to print to: the choice is not offered until the printer
        // setup sends the printer to a file.
        const bool canPrint = HasPrinterToUse(m_printer);
        QAbstractButton *printer = m_destinations->button(static_cast<int>(ReportDestination::Printer));
        if (!canPrint && printer->isChecked())
            m_destinations->button(static_cast<int>(ReportDestination::Preview))->setChecked(true);
        printer->setEnabled(canPrint);
        m_noPrinter->setVisible(!canPrint);
        const bool toFile = m_destinations->checkedId() == static_cast<int>(ReportDestination::File);
        m_format->setEnabled(toFile);
        m_fileName->setEnabled(toFile);
        m_browse->setEnabled(toFile);
    }

    void Browse()
    {
        QStringList filters;
        for (ReportFileFormat format : kReportFileFormats)
            filters << FileFormatFilter(format);
        QFileDialog dialog(this, QStringLiteral("ファイル名"), m_fileName->text());
        dialog.setObjectName(QStringLiteral("BrowseFileDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(FileFormatFilter(static_cast<ReportFileFormat>(m_format->currentData().toInt())));
        AddExtensionOfFilter(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        const QString path = dialog.selectedFiles().constFirst();
        const QString selected = dialog.selectedNameFilter();
        // The file dialog has asked about replacing this one already.
        m_confirmedPath = FullPath(path);
        m_fileName->setText(path);
        for (ReportFileFormat format : kReportFileFormats) {
            if (FileFormatFilter(format) == selected)
                m_format->setCurrentIndex(m_format->findData(static_cast<int>(format)));
        }
    }

    void SetUpPrinter()
    {
        m_printer.setCopyCount(m_copies->value());
        m_printer.setCollateCopies(m_collate->isChecked());
        m_printer.setDuplex(static_cast<QPrinter::DuplexMode>(m_duplex->currentData().toInt()));
        QPrintDialog dialog(&m_printer, this);
        dialog.setWindowTitle(QStringLiteral("プリンタの設定"));
        const int accepted = dialog.exec();
        UpdateEnabled();
        if (accepted != QDialog::Accepted)
            return;
        m_copies->setValue(qMax(1, m_printer.copyCount()));
        m_collate->setChecked(m_printer.collateCopies());
        SelectDuplex(m_printer.duplex());
    }

    void SetUpPreview()
    {
        bool ok = false;
        const int zoom = QInputDialog::getInt(this, QStringLiteral("プレビューの設定"), QStringLiteral("倍率 (%)"),
                                              m_zoomPercent, 10, 400, 10, &ok);
        if (ok)
            m_zoomPercent = zoom;
    }

    QPrinter &m_printer;
    int m_zoomPercent;
    QButtonGroup *m_destinations = nullptr;
    QComboBox *m_format = nullptr;
    QLineEdit *m_fileName = nullptr;
    QPushButton *m_browse = nullptr;
    QLabel *m_noPrinter = nullptr;
    QString m_confirmedPath;
    QSpinBox *m_copies = nullptr;
    QCheckBox *m_collate = nullptr;
    QComboBox *m_duplex = nullptr;
};

} // namespace

WidgetReportUi::WidgetReportUi(QWidget *parent) : m_parent(parent) {}

WidgetReportUi::~WidgetReportUi()
{
    delete m_status;
}

bool WidgetReportUi::RunSetupDialog(ReportSetup &setup, QPrinter &printer)
{
    SetupDialog dialog(setup, printer, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    setup = dialog.Result();
    return true;
}

bool WidgetReportUi::ChooseOutputFile(ReportFileFormat &format, QString &path)
{
    QFileDialog dialog(m_parent, QStringLiteral("名前を付けて保存"));
    dialog.setObjectName(QStringLiteral("ReportFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (ReportFileFormat each : kReportFileFormats)
        filters << FileFormatFilter(each);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(FileFormatFilter(format));
    AddExtensionOfFilter(dialog);
    if (!path.isEmpty())
        dialog.selectFile(path);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    for (ReportFileFormat each : kReportFileFormats) {
        if (FileFormatFilter(each) == dialog.selectedNameFilter())
            format = each;
    }
    path = dialog.selectedFiles().constFirst();
    return true;
}

bool WidgetReportUi::RunPrintDialog(QPrinter &printer)
{
    QPrintDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

bool WidgetReportUi::ShowStatus(const QString &text)
{
    if (!m_status) {
        m_cancelRequested = false;
        m_status = new QDialog(m_parent);
        m_status->setObjectName(QStringLiteral("ReportStatus"));
        m_status->setWindowTitle(kStatusWindowTitle.toString());
        m_status->setWindowModality(Qt::ApplicationModal);
        auto *layout = new QVBoxLayout(m_status);
        m_statusText = new QLabel(m_status);
        m_statusText->setObjectName(QStringLiteral("statusText"));
        m_statusText->setMinimumWidth(240);
        layout->addWidget(m_statusText);
        auto *cancel = Button(QStringLiteral("キャンセル"), "cancelStatus", m_status);
        layout->addWidget(cancel, 0, Qt::AlignHCenter);
        QObject::connect(cancel, &QPushButton::clicked, m_status, &QDialog::reject);
        QObject::connect(m_status, &QDialog::rejected, m_status, [this] { m_cancelRequested = true; });
    }
    m_statusText->setText(text);
    m_status->show();
    m_status->raise();
    // Paints the window and lets its cancel button be pressed; the window is
    // application-modal, so nothing else can be reached meanwhile.
    QCoreApplication::processEvents();
    return !m_cancelRequested;
}

void WidgetReportUi::HideStatus()
{
    delete m_status;
    m_cancelRequested = false;
}

void WidgetReportUi::RunPreview(ReportPreviewHost &host, int zoomPercent)
{
    ReportPreviewDialog dialog(host, zoomPercent, m_parent);
    dialog.exec();
}

void WidgetReportUi::ShowError(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, kStatusWindowTitle.toString(), message, QMessageBox::Ok, m_parent);
    box.exec();
}

} // namespace sorami
