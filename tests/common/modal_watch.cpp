#include "modal_watch.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {

constexpr int kPollMs = 20;
constexpr int kMaxPolls = 250;

void Close(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

QString Describe(const QWidget *modal)
{
    QString what = QLatin1String(modal->metaObject()->className()) + QStringLiteral(" \"") + modal->windowTitle()
                   + QLatin1Char('"');
    if (auto *box = qobject_cast<const QMessageBox *>(modal))
        what += QStringLiteral(" icon ") + QString::number(box->icon()) + QStringLiteral(": ") + box->text();
    if (auto *files = qobject_cast<const QFileDialog *>(modal)) {
        what += QStringLiteral(" filters ") + files->nameFilters().join(QLatin1Char(';'))
                + QStringLiteral(" suffix \"") + files->defaultSuffix() + QLatin1Char('"')
                + (files->testOption(QFileDialog::DontConfirmOverwrite) ? QStringLiteral(" no overwrite question")
                                                                        : QString());
    }
    return what;
}

} // namespace

ModalWatch::ModalWatch(std::function<void(QWidget *)> act) : m_act(std::move(act))
{
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &ModalWatch::Poll);
    m_timer.start();
}

ModalWatch::ModalWatch() : ModalWatch(std::function<void(QWidget *)>()) {}

void ModalWatch::Poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!m_act) {
        if (modal) {
            m_blocked.append(Describe(modal));
            Close(modal);
        }
        return;
    }
    ++m_polls;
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
        Close(m_dialog.data());
    }
}
