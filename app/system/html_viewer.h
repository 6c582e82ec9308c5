#pragma once

#include "app/system/platform.h"

namespace sorami {

// The desktop's default application for text/html as `xdg-mime query
// default text/html` names it, and whether its desktop entry is a web
// browser (Categories holds WebBrowser). Unknown when there is no xdg-mime,
// no default or no entry of that name.
THtmlViewer QueryHtmlViewer();

} // namespace sorami
