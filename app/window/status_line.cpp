#include "app/window/status_line.h"

#include "app/widgets/control_kit.h"
#include "app/window/control_names.h"

#include <QFontMetrics>

namespace sorami {
namespace {

// Red that still reads well on the button face (contrast above 4.5:1).
const QColor kNoticeRed(192, 0, 0);

} // namespace

TStatusLine::TStatusLine(QWidget *window) : QLabel(window)
{
    setObjectName(names::kStatusLine);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setContentsMargins(6, 0, 6, 0);
    setGeometry(0, kDesignedClientHeight, window->width(), kStatusLineHeight);
    QPalette ink = palette();
    ink.setColor(QPalette::WindowText, kNoticeRed);
    setPalette(ink);
    setAccessibleName(QStringLiteral("法令の規定どおりの判定"));
}

void TStatusLine::setNotice(const QString &notice)
{
    m_notice = notice;
    setAccessibleDescription(notice);
    Fit();
}

void TStatusLine::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    Fit();
}

bool TStatusLine::Fits() const
{
    // A word too long for the line (a long input quoted) would run out of
    // it sideways.
    const QRect room = contentsRect();
    const QRect needed =
        fontMetrics().boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void TStatusLine::Fit()
{
    // An empty font takes the window's again.
    setFont(QFont());
    setText(m_notice);
    if (!Fits())
        setFont(CompactFont());
    if (Fits()) {
        setToolTip(QString());
        return;
    }
    // The longest beginning that fits with "…" after it.
    qsizetype fitting = 0;
    qsizetype beyond = m_notice.size();
    while (beyond - fitting > 1) {
        const qsizetype middle = fitting + (beyond - fitting) / 2;
        setText(m_notice.left(middle) + u'…');
        (Fits() ? fitting : beyond) = middle;
    }
    setText(m_notice.left(fitting) + u'…');
    setToolTip(m_notice);
}

} // namespace sorami
