#pragma once

class QWidget;

namespace sorami {

// The three tab pages with every control at its designed place.
QWidget *BuildDaylightTab(); // TabSheet1 採光算定
QWidget *BuildVentTab();     // TabSheet2 換気算定
QWidget *BuildSmokeTab();    // TabSheet3 排煙算定

} // namespace sorami
