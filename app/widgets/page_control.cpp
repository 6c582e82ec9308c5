#include "app/widgets/page_control.h"

#include <QTabBar>
#include <QWheelEvent>

namespace sorami {
namespace {

class TTabRow final : public QTabBar
{
public:
    explicit TTabRow(QWidget *parent) : QTabBar(parent) {}

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        if (!hasFocus()) {
            event->ignore();
            return;
        }
        QTabBar::wheelEvent(event);
    }
};

} // namespace

TPageControl::TPageControl(QWidget *parent) : QTabWidget(parent)
{
    auto *row = new TTabRow(this);
    // The name Qt gives its own tab row.
    row->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    setTabBar(row);
}

} // namespace sorami
