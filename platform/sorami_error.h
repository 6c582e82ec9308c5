#pragma once

#include <QString>

#include <exception>

namespace sorami {

// The one exception a failing command throws; it carries the user-visible
// message, which the window's error box (or the checker's stderr) shows.
class SoramiError final : public std::exception
{
public:
    explicit SoramiError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// An input text as a message quotes it: whole up to 200 characters, else
// its first 200 and "…", so a huge line never fills the error box.
QString InputExcerpt(QStringView text);

// The error box's text: the message, with "." appended when its last
// character's code is above that of ".".
QString ErrorBoxText(const QString &message);

} // namespace sorami
