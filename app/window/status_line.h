#pragma once

#include <QLabel>
#include <QString>

class QWidget;

namespace sorami {

// The status line below the designed client area: the window is this much
// taller than designed, and nothing above the line moves.
inline constexpr int kDesignedClientHeight = 540;
inline constexpr int kStatusLineHeight = 34;

// StatusLine1: one notice in red, two lines of the window font high, named
// for screen readers, who get the notice as its description. A notice that
// does not fit takes the smaller font; one that fits in neither is cut
// with "…" and shown whole in its tool tip (screen readers get it whole).
class TStatusLine final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TStatusLine)

public:
    explicit TStatusLine(QWidget *window);

    const QString &notice() const { return m_notice; }
    void setNotice(const QString &notice);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool Fits() const;
    void Fit();

    QString m_notice;
};

} // namespace sorami
