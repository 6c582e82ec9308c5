#include "app/widgets/spaced_label.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <cmath>
#include <utility>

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

// The advance of `word` in `font`. The window's spaced labels share a few
// dozen words among them (the row marks, "×", the headings), and shaping a
// word costs far more than looking it up: each distinct word is measured
// once per font. Only fonts sized in pixels are kept, whose advances do not
// depend on the device's resolution.
qreal WordAdvance(const QFont &font, const QFontMetricsF &metrics, const QString &word)
{
    if (font.pixelSize() <= 0)
        return metrics.horizontalAdvance(word);
    thread_local QList<std::pair<QFont, QHash<QString, qreal>>> measured;
    QHash<QString, qreal> *advances = nullptr;
    for (auto &[known, words] : measured) {
        if (known == font) {
            advances = &words;
            break;
        }
    }
    if (!advances)
        advances = &measured.emplace_back(font, QHash<QString, qreal>()).second;
    if (const auto found = advances->constFind(word); found != advances->constEnd())
        return *found;
    const qreal advance = metrics.horizontalAdvance(word);
    advances->insert(word, advance);
    return advance;
}

} // namespace

TSpacedLabel::TSpacedLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

QList<qreal> TSpacedLabel::WordStarts(const QFont &font, const QString &text, qreal *end)
{
    const QFontMetricsF metrics(font);
    QList<qreal> starts;
    qreal x = 0;
    for (const Word &word : Words(text)) {
        x += word.blanksBefore * kBlankWidth;
        starts.append(x);
        x += WordAdvance(font, metrics, word.text);
    }
    if (end)
        *end = x;
    return starts;
}

QSize TSpacedLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    qreal end = 0;
    WordStarts(font(), text(), &end);
    return QSize(static_cast<int>(std::ceil(end)) + 1, static_cast<int>(std::ceil(metrics.height())));
}

void TSpacedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF metrics(font());
    const QList<qreal> starts = WordStarts(font(), text());
    const QList<Word> words = Words(text());
    for (int i = 0; i < words.size(); ++i)
        painter.drawText(QPointF(starts.at(i), metrics.ascent()), words.at(i).text);
}

} // namespace sorami
