#pragma once

#include <QSize>

#include <optional>

namespace sorami {

// The outer window size for a reported system version; no value means the
// window keeps its designed client area of 815 x 540.
std::optional<QSize> WindowSizeForVersion(int major, int minor);

} // namespace sorami
