#include "app/widgets/spaced_label.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace sorami {
namespace {

// The words of a line and the blanks before each.
struct Word
{
    int blanksBefore;
    QString text;
};

QList<Word> Words(const QString &text)
{
    QList<Word> words;
    int blanks = 0;
    QString current;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ')) {
            if (!current.isEmpty()) {
                words.append({blanks, current});
                current.clear();
                blanks = 0;
            }
            ++blanks;
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty() || blanks > 0)
        words.append({blanks, current});
    return words;
}

} // namespace

TSpacedLabel::TSpacedLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

QList<qreal> TSpacedLabel::WordStarts(const QFontMetricsF &metrics, const QString &text, qreal *end)
{
    QList<qreal> starts;
    qreal x = 0;
    for (const Word &word : Words(text)) {
        x += word.blanksBefore * kBlankWidth;
        starts.append(x);
        x += metrics.horizontalAdvance(word.text);
    }
    if (end)
        *end = x;
    return starts;
}

QSize TSpacedLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    qreal end = 0;
    WordStarts(metrics, text(), &end);
    return QSize(static_cast<int>(std::ceil(end)) + 1, static_cast<int>(std::ceil(metrics.height())));
}

void TSpacedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF metrics(font());
    const QList<qreal> starts = WordStarts(metrics, text());
    const QList<Word> words = Words(text());
    for (int i = 0; i < words.size(); ++i)
        painter.drawText(QPointF(starts.at(i), metrics.ascent()), words.at(i).text);
}

} // namespace sorami
