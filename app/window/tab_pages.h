#pragma once

#include "app/window/tab_frame.h"

class QPushButton;
class QWidget;

namespace sorami {

// Fill the three tab pages with every control at its designed place. The
// pages are already in the tab widget: filling a page before adding it
// would send every control a font change when it is reparented.
struct TDaylightButtons
{
    TTabButtons tab;
    QPushButton *handOver = nullptr; // 換気排煙
};
TDaylightButtons BuildDaylightTab(QWidget *page); // TabSheet1 採光算定
TTabButtons BuildVentTab(QWidget *page);          // TabSheet2 換気算定
TTabButtons BuildSmokeTab(QWidget *page);         // TabSheet3 排煙算定

} // namespace sorami
