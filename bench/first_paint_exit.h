#pragma once

// How every window probe ends: once the top-level window has been painted
// for the first time and the event loop is idle again. A zero timer posted
// right after show() would run before the window system's expose event,
// that is before anything is drawn, so the probe waits for the window's own
// paint event, then posts a zero timer behind it (it runs once the paint,
// its children's paints and the flush have returned), and leaves there with
// _Exit: tearing down is not part of start-up.
//
// With BENCH_PAINT_REPORT set to a file name, the probe also counts the
// paint events of the whole tree until it leaves and appends one line to
// that file, so a run can show that a paint really happened and that two
// probes paint the same number of widgets; with BENCH_TREE set to a file
// name it writes one line per widget of the tree (stock class, name,
// geometry, visibility), so two probes' trees can be compared line by line;
// with BENCH_GRAB set to a .png name it saves what the window shows.
// Measured runs leave all three unset.
//
// A window whose start-up stops on a message box (a refused or unclean
// te.txt) is never painted while the box waits for a click: a probe that
// calls LeaveAtMessageBox() before it builds the window leaves once the box
// has been painted, with exit code kMessageBoxExit and the box's text on
// standard error (and in the file BENCH_MESSAGE names, when set), so such a
// start-up is measured up to the message instead of hanging.
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

inline constexpr int kMessageBoxExit = 4;

// A window that is never painted must not hang the run that waits for it.
inline void ArmWatchdog(QObject *owner)
{
    QTimer::singleShot(20000, owner, [] {
        std::fputs("no paint of the window within 20 s\n", stderr);
        std::fflush(nullptr);
        std::_Exit(3);
    });
}

class MessageBoxExit final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_box)
            return false;
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            m_box = box;
            QTimer::singleShot(0, this, [this] { Leave(); });
        }
        return false;
    }

private:
    void Leave()
    {
        const QByteArray text = m_box->text().toUtf8();
        std::fprintf(stderr, "message box: %s\n", text.constData());
        if (const char *path = std::getenv("BENCH_MESSAGE"); path && *path) {
            if (std::FILE *out = std::fopen(path, "w")) {
                std::fprintf(out, "%s\n", text.constData());
                std::fclose(out);
            }
        }
        std::fflush(nullptr);
        std::_Exit(kMessageBoxExit);
    }

    QMessageBox *m_box = nullptr;
};

// Call right after the application object is made, before the window.
inline void LeaveAtMessageBox()
{
    auto *watcher = new MessageBoxExit(qApp);
    qApp->installEventFilter(watcher);
    ArmWatchdog(watcher);
}

class PaintCounter final : public QObject
{
public:
    using QObject::QObject;

    int events = 0;
    QSet<const QObject *> widgets;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            ++events;
            widgets.insert(watched);
        }
        return false;
    }
};

class FirstPaintExit final : public QObject
{
public:
    explicit FirstPaintExit(QWidget &window) : QObject(&window), m_window(window)
    {
        if (const char *path = std::getenv("BENCH_PAINT_REPORT"); path && *path) {
            m_reportPath = path;
            m_counter = new PaintCounter(this);
            qApp->installEventFilter(m_counter);
        }
        window.installEventFilter(this);
        ArmWatchdog(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [this] { Leave(); });
        }
        return false;
    }

private:
    void Leave()
    {
        if (m_counter) {
            if (std::FILE *out = std::fopen(m_reportPath, "a")) {
                const int tree = static_cast<int>(m_window.findChildren<QWidget *>().size()) + 1;
                int shown = 0;
                for (const QWidget *w : m_window.findChildren<QWidget *>())
                    shown += w->isVisible() ? 1 : 0;
                std::fprintf(out, "%s: %s, %d widgets (%d visible), %d painted in %d paint events, window %dx%d\n",
                             qPrintable(QApplication::applicationName()), qPrintable(QApplication::platformName()),
                             tree, shown + 1, static_cast<int>(m_counter->widgets.size()), m_counter->events,
                             m_window.width(), m_window.height());
                std::fclose(out);
            }
        }
        if (const char *tree = std::getenv("BENCH_TREE"); tree && *tree)
            WriteTree(tree);
        if (const char *grab = std::getenv("BENCH_GRAB"); grab && *grab)
            m_window.grab().save(QString::fromLocal8Bit(grab));
        std::fflush(nullptr);
        std::_Exit(0);
    }

    // A class of the program (they live in a namespace) counts as the
    // nearest stock class it derives from.
    static const char *StockClassName(const QObject *object)
    {
        const QMetaObject *meta = object->metaObject();
        while (meta->superClass() && std::strstr(meta->className(), "::"))
            meta = meta->superClass();
        return meta->className();
    }

    void WriteTree(const char *path) const
    {
        std::FILE *out = std::fopen(path, "w");
        if (!out)
            return;
        QList<QWidget *> widgets = m_window.findChildren<QWidget *>();
        widgets.prepend(&m_window);
        for (const QWidget *w : widgets) {
            const QRect g = w->geometry();
            std::fprintf(out, "%s %s %d,%d %dx%d %s\n", StockClassName(w), qPrintable(w->objectName()), g.x(), g.y(),
                         g.width(), g.height(), w->isVisible() ? "visible" : "hidden");
        }
        std::fclose(out);
    }

    QWidget &m_window;
    bool m_painted = false;
    const char *m_reportPath = nullptr;
    PaintCounter *m_counter = nullptr;
};

// Call before window.show(): a platform that delivers the expose at once
// paints inside show().
inline void ExitAfterFirstPaint(QWidget &window)
{
    new FirstPaintExit(window);
}

} // namespace bench
