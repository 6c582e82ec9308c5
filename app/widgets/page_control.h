#pragma once

#include <QTabWidget>

namespace sorami {

// PageControl1: the three tab pages. Its tab row turns the pages with the
// wheel only while it has the keyboard focus, as every input of the window
// does, so a wheel turned to scroll past it leaves the page as it is.
class TPageControl final : public QTabWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TPageControl)

public:
    explicit TPageControl(QWidget *parent = nullptr);
};

} // namespace sorami
