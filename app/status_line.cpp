#include "app/status_line.h"

#include "app/control_kit.h"

#include <QLabel>

namespace sorami {
namespace {

// Red that still reads well on the button face (contrast above 4.5:1).
const QColor kNoticeRed(192, 0, 0);

} // namespace

QLabel *BuildStatusLine(QWidget *window)
{
    auto *line = new QLabel(window);
    line->setObjectName(QStringLiteral("StatusLine1"));
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->setContentsMargins(6, 0, 6, 0);
    line->setGeometry(0, kDesignedClientHeight, window->width(), kStatusLineHeight);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, kNoticeRed);
    line->setPalette(palette);
    line->setAccessibleName(QStringLiteral("法令の規定どおりの判定"));
    return line;
}

void ShowStatusText(QLabel *line, const QString &text)
{
    line->setText(text);
    line->setAccessibleDescription(text);
}

} // namespace sorami
