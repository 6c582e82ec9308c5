// The window with a large catalogue: how long 確　定, 元に戻す and opening a
// symbol box's drop-down list take, against their floors. Run it in a
// folder holding te.txt.
//
// Each round, in turn: a cell of the last row is edited and 確　定 clicked
// (te.txt is rewritten, the old one kept as a numbered backup); 確　定
// clicked again (the file holds those lines already: nothing is written);
// the floor of the write: te.txt's bytes written atomically to another
// file (a temporary file written, fsynced and renamed over it); a cell of
// the last row edited and 元に戻す clicked; 元に戻す clicked again (nothing
// to undo); the floor of the read: te.txt's bytes read; a drop-down opened
// and closed. Then, for what 確　定 and 元に戻す are made of, each part on
// its own: the file's bytes built from the list; the write that keeps the
// old file (read back to compare, temporary file, fsync, hard-linked
// numbered backup, rename, pruning, folder fsync) of ready bytes; and the
// release of a copy of the rows, which a command that replaces an edited
// list pays for the copy the edit made. Prints medians over the rounds in
// ms and, for the commands, the median of each round's ratio to its floor.
//
// A start-up that stops on a message box (a refused te.txt) ends there with
// exit code 4, the box's text on stderr.
#include "app/system/qt_platform.h"
#include "app/widgets/fitting_grid_model.h"
#include "app/window/main_window.h"
#include "fittings/catalogue_file.h"
#include "platform/file_io.h"

#include "first_paint_exit.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 11;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double MedianRatio(const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < a.size(); ++i)
        ratios.push_back(a[i] / b[i]);
    return Median(ratios);
}

double TimeMs(const std::function<void()> &run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string ReadAll(const char *path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        std::abort();
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        std::abort();
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t used = 0;
    while (used < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n <= 0)
            std::abort();
        used += static_cast<size_t>(n);
    }
    ::close(fd);
    return bytes;
}

// Write, fsync, rename: the least an atomic replacement of a file does.
void WriteAtomically(const std::string &bytes, const char *path)
{
    const std::string temp = std::string(path) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        std::abort();
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            std::abort();
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), path) != 0)
        std::abort();
}

// The program's platform, but once the window is up an information box (the
// first rewrite of a run says where the backup is) goes to stderr instead of
// waiting for a click.
class BenchPlatform final : public sorami::Platform
{
public:
    bool windowUp = false;

    std::optional<QString> OpenFileDialog(QWidget *parent, const sorami::TFileDialogState &state) override
    {
        return m_qt.OpenFileDialog(parent, state);
    }
    std::optional<QString> SaveFileDialog(QWidget *parent, const sorami::TFileDialogState &state) override
    {
        return m_qt.SaveFileDialog(parent, state);
    }
    bool ConfirmReplace(QWidget *parent, const QString &path) override { return m_qt.ConfirmReplace(parent, path); }
    sorami::TSaveAnswer AskToSave(QWidget *parent, const QString &question) override
    {
        return m_qt.AskToSave(parent, question);
    }
    bool AskToClose(QWidget *parent, const QString &text) override { return m_qt.AskToClose(parent, text); }
    void InformationBox(QWidget *parent, const QString &text) override
    {
        if (windowUp)
            std::fprintf(stderr, "information: %s\n", qPrintable(text));
        else
            m_qt.InformationBox(parent, text);
    }
    void ErrorBox(QWidget *parent, const QString &text) override { m_qt.ErrorBox(parent, text); }
    void AboutBox(QWidget *parent) override { m_qt.AboutBox(parent); }
    bool OpenHelpPage(const QString &path) override { return m_qt.OpenHelpPage(path); }
    sorami::THtmlViewer HtmlViewer() override { return m_qt.HtmlViewer(); }
    void ClearClipboard() override { m_qt.ClearClipboard(); }
    sorami::TSystemVersion SystemVersion() override { return m_qt.SystemVersion(); }
    void Quit() override { m_qt.Quit(); }
    sorami::ReportUi &reportUi() override { return m_qt.reportUi(); }

private:
    sorami::QtPlatform m_qt;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    bench::LeaveAtMessageBox();
    auto platform = std::make_unique<BenchPlatform>();
    BenchPlatform &benchPlatform = *platform;
    sorami::TForm1 window(std::move(platform));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "pick_bench: the window was never shown\n");
        return 2;
    }
    benchPlatform.windowUp = true;
    auto *confirm = window.findChild<QPushButton *>(QStringLiteral("Button17"));
    auto *restore = window.findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *box = window.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    auto *grid = window.findChild<QTableView *>(QStringLiteral("StringGrid1"));
    if (!confirm || !restore || !box || !grid)
        return 1;
    QAbstractItemModel *cells = grid->model();
    const QModelIndex lastSymbol = cells->index(cells->rowCount() - 1, 1);
    const QString symbol = lastSymbol.data().toString();
    const auto editLastRow = [&](int round) {
        cells->setData(lastSymbol, QString(symbol + QStringLiteral("-%1").arg(round)), Qt::EditRole);
    };

    const auto *gridModel = qobject_cast<const sorami::TFittingGridModel *>(cells);
    if (!gridModel)
        return 1;

    enum Step { Confirm, ConfirmSame, FloorWrite, Restore, RestoreSame, FloorRead, DropDown, Bytes, KeptWrite,
                Release, Steps };
    std::vector<double> ms[Steps];
    std::string bytes;
    for (int round = 0; round <= kRounds; ++round) {
        double t[Steps];
        editLastRow(round);
        t[Confirm] = TimeMs([&] { confirm->click(); });
        t[ConfirmSame] = TimeMs([&] { confirm->click(); });
        bytes = ReadAll("te.txt");
        t[FloorWrite] = TimeMs([&] { WriteAtomically(bytes, "floor.txt"); });
        editLastRow(round);
        t[Restore] = TimeMs([&] { restore->click(); });
        t[RestoreSame] = TimeMs([&] { restore->click(); });
        t[FloorRead] = TimeMs([&] { bytes = ReadAll("te.txt"); });
        t[DropDown] = TimeMs([&] {
            box->showPopup();
            QApplication::processEvents();
            box->hidePopup();
            QApplication::processEvents();
        });
        std::optional<QByteArray> listBytes;
        t[Bytes] = TimeMs([&] { listBytes = sorami::CatalogueBytes(gridModel->list()); });
        if (!listBytes)
            std::abort();
        // A changed line each round, so the write always replaces the file.
        listBytes->replace(0, 1, round % 2 ? "B" : "C");
        t[KeptWrite] = TimeMs([&] {
            sorami::WriteBytesKeepingBackups(QStringLiteral("kept.txt"), *listBytes, sorami::kCatalogueBackups);
        });
        QVector<sorami::TFittingRow> copy = gridModel->list().rows;
        copy.detach();
        t[Release] = TimeMs([&] { copy = {}; });
        if (round > 0) { // the first round warms up
            for (int k = 0; k < Steps; ++k)
                ms[k].push_back(t[k]);
        }
    }
    std::printf("entries %d, te.txt %.2f MB, median of %d rounds\n", box->count(), double(bytes.size()) / 1e6,
                kRounds);
    std::printf("確　定 (rewrites te.txt, keeps a backup) %.1f ms vs writing its bytes atomically %.1f ms: x%.2f\n",
                Median(ms[Confirm]), Median(ms[FloorWrite]), MedianRatio(ms[Confirm], ms[FloorWrite]));
    std::printf("確　定 (te.txt holds these lines already) %.1f ms: x%.2f of the same write\n",
                Median(ms[ConfirmSame]), MedianRatio(ms[ConfirmSame], ms[FloorWrite]));
    std::printf("元に戻す (after an edit) %.1f ms vs reading te.txt's bytes %.2f ms: x%.2f\n", Median(ms[Restore]),
                Median(ms[FloorRead]), MedianRatio(ms[Restore], ms[FloorRead]));
    std::printf("元に戻す (nothing to undo) %.1f ms: x%.2f of the same read\n", Median(ms[RestoreSame]),
                MedianRatio(ms[RestoreSame], ms[FloorRead]));
    std::printf("drop-down %.1f ms\n", Median(ms[DropDown]));
    std::printf("parts: the file's bytes from the list %.2f ms; the write keeping a backup, of ready bytes, %.2f ms "
                "(x%.2f of the atomic write); releasing an edited copy of the rows %.2f ms\n",
                Median(ms[Bytes]), Median(ms[KeptWrite]), MedianRatio(ms[KeptWrite], ms[FloorWrite]),
                Median(ms[Release]));
    std::fflush(stdout);
    std::_Exit(0);
}
