#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// Watches for modal dialogs, so that a test fails instead of blocking on one.
class ModalWatch final : public QObject
{
public:
    // Hands the next modal dialog to `act` as soon as it is shown, so a test
    // can look at it and close it. A dialog that `act` leaves open is closed
    // by the watch, and `stuck()` says so.
    explicit ModalWatch(std::function<void(QWidget *)> act);
    // Closes every modal dialog that opens while the watch lives and
    // describes it in `blocked()`: for tests in which none may open.
    ModalWatch();

    bool handled() const { return m_handled; }
    bool stuck() const { return m_stuck; }
    // Class, title, and a message box's icon and text or a file dialog's
    // filters, default suffix and overwrite question, one line per dialog.
    const QStringList &blocked() const { return m_blocked; }

private:
    void Poll();

    std::function<void(QWidget *)> m_act; // empty: every dialog is blocked
    QTimer m_timer;
    QPointer<QWidget> m_dialog;
    int m_polls = 0;
    bool m_handled = false;
    bool m_stuck = false;
    QStringList m_blocked;
};
