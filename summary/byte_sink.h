#pragma once

#include <QByteArray>

#include <functional>

namespace sorami {

// Where a writer hands its output, piece by piece and in order, so a large
// summary need not be held whole before it is written.
using TByteSink = std::function<void(const QByteArray &)>;

} // namespace sorami
