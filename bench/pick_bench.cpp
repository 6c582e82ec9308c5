// The window with a large catalogue: how long 確　定, 元に戻す and opening a
// symbol box's drop-down list take. Run it in a folder holding te.txt;
// prints milliseconds, the median of five runs of each.
#include "app/main_window.h"
#include "app/qt_platform.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double MedianMs(const std::function<void()> &run)
{
    std::vector<double> ms;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    sorami::TForm1 window(std::make_unique<sorami::QtPlatform>());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "pick_bench: the window was never shown\n");
        return 2;
    }
    auto *confirm = window.findChild<QPushButton *>(QStringLiteral("Button17"));
    auto *restore = window.findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *box = window.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    if (!confirm || !restore || !box)
        return 1;
    std::printf("entries %d\n", box->count());
    std::printf("確　定 %.1f ms\n", MedianMs([&] { confirm->click(); }));
    std::printf("元に戻す %.1f ms\n", MedianMs([&] { restore->click(); }));
    std::printf("drop-down %.1f ms\n", MedianMs([&] {
                    box->showPopup();
                    QApplication::processEvents();
                    box->hidePopup();
                    QApplication::processEvents();
                }));
    std::fflush(stdout);
    std::_Exit(0);
}
