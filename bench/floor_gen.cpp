// Writes the source of the floor program for sorami's start-up: the window
// exactly as it stands once shown and painted, rebuilt from stock Qt
// widgets with none of the program's logic.
//
//   floor_gen OUT.cpp TE_TXT
//
// It starts the real window the way the program does, in a fresh folder
// holding a copy of TE_TXT, waits for its first paint and walks its tree.
// Every widget becomes the nearest stock class it derives from, with the
// same object name, geometry, visibility, texts, items, fonts, palettes,
// style sheets and stacking order; the menus and actions are rebuilt with
// their captions, the fitting grid as a stock QTableView over a
// QStandardItemModel holding the same cells. Nothing is connected, no
// handler, binding or model of the program is built, and the generated
// program ends the way every window probe does. Regenerate it whenever the
// window changes (scripts/bench.sh does at every run).
#include "floor_source.h"

#include "app/system/qt_platform.h"
#include "app/window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: floor_gen OUT.cpp TE_TXT\n", stderr);
        return 2;
    }
    const QString outPath = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
    const QString catalogue = QString::fromLocal8Bit(argv[2]);
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid() || !QFile::copy(catalogue, folder.filePath(QStringLiteral("te.txt")))
        || !QDir::setCurrent(folder.path())) {
        std::fprintf(stderr, "floor_gen: cannot set up a folder with %s\n", qPrintable(catalogue));
        return 1;
    }

    // As app/main.cpp starts it.
    sorami::TForm1 window(std::make_unique<sorami::QtPlatform>());
    if (const QScreen *screen = window.screen()) {
        const QRect desktop = screen->availableGeometry();
        window.move(desktop.center() - window.rect().center());
    }

    class AfterFirstPaint final : public QObject
    {
    public:
        AfterFirstPaint(QWidget &window, QString outPath, QTemporaryDir &folder)
            : m_window(window), m_outPath(std::move(outPath)), m_folder(folder)
        {
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == &m_window && event->type() == QEvent::Paint && !m_done) {
                m_done = true;
                QTimer::singleShot(0, this, [this] { Write(); });
            }
            return false;
        }

    private:
        void Write()
        {
            const QString source = bench::FloorSource(m_window);
            m_folder.remove();
            QFile out(m_outPath);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(source.toUtf8()) < 0) {
                std::fprintf(stderr, "floor_gen: cannot write %s\n", qPrintable(m_outPath));
                std::_Exit(1);
            }
            out.close();
            std::fflush(nullptr);
            // The window stays as it is: closing it would write te.txt back.
            std::_Exit(0);
        }

        QWidget &m_window;
        QString m_outPath;
        QTemporaryDir &m_folder;
        bool m_done = false;
    } after(window, outPath, folder);
    window.installEventFilter(&after);
    QTimer::singleShot(20000, &app, [&folder] {
        folder.remove();
        std::fputs("floor_gen: no paint of the window within 20 s\n", stderr);
        std::fflush(nullptr);
        std::_Exit(3);
    });
    window.show();
    return app.exec();
}
