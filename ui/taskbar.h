// Private to ui/.
#pragma once

class QWindow;

namespace ui {

/// Call before the window is first shown. Qt has no word for this, and some taskbars list even its
/// tool windows, so under X11 the window manager is told directly.
void keepOffTaskbar(const QWindow& window);

}  // namespace ui
