#include "modal_watch.h"

#include <QApplication>
#include <QDialog>

namespace {

constexpr int kPollMs = 20;
constexpr int kMaxPolls = 250;

} // namespace

ModalWatch::ModalWatch(std::function<void(QWidget *)> act) : m_act(std::move(act))
{
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &ModalWatch::Poll);
    m_timer.start();
}

void ModalWatch::Poll()
{
    ++m_polls;
    QWidget *modal = QApplication::activeModalWidget();
    if (!m_handled) {
        if (modal && modal->isVisible()) {
            m_handled = true;
            m_dialog = modal;
            m_polls = 0;
            m_act(modal);
        } else if (m_polls > kMaxPolls) {
            m_timer.stop();
        }
        return;
    }
    if (!m_dialog || !m_dialog->isVisible()) {
        m_timer.stop();
    } else if (m_polls > kMaxPolls) {
        m_stuck = true;
        m_timer.stop();
        if (auto *dialog = qobject_cast<QDialog *>(m_dialog.data()))
            dialog->reject();
        else
            m_dialog->close();
    }
}
