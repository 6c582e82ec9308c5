#pragma once

#include <QPointer>
#include <QWidget>

namespace sorami {

// A ring drawn around whichever control of the window has the focus, in one
// dark colour that stands out from every background and control face of the
// window; the controls' own faint focus marks vanish on the light greens.
class TFocusRing final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFocusRing)

public:
    explicit TFocusRing(QWidget *window);

    static constexpr int kWidth = 2;
    static constexpr int kGap = 1; // between the ring and the control
    static QColor colour();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *focus);
    void place();

    QPointer<QWidget> m_target;
};

} // namespace sorami
