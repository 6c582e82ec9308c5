#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Hands the next modal dialog to `act` as soon as it is shown, so a test can
// look at it and close it. A dialog that `act` leaves open is closed by the
// watch, and `stuck()` says so; a test then fails instead of blocking.
class ModalWatch final : public QObject
{
public:
    explicit ModalWatch(std::function<void(QWidget *)> act);

    bool handled() const { return m_handled; }
    bool stuck() const { return m_stuck; }

private:
    void Poll();

    std::function<void(QWidget *)> m_act;
    QTimer m_timer;
    QPointer<QWidget> m_dialog;
    int m_polls = 0;
    bool m_handled = false;
    bool m_stuck = false;
};
