#include "platform/window_size_rule.h"

namespace sorami {

std::optional<QSize> WindowSizeForVersion(int major, int minor)
{
    if (major == 5 && minor == 1)
        return QSize(831, 583);
    if (major == 6 && minor == 0)
        return QSize(831, 577);
    // Minor 90 and 10 match whatever the major version.
    if ((major <= 5 && minor == 0) || minor == 90 || minor == 10)
        return QSize(830, 572);
    return std::nullopt;
}

} // namespace sorami
