#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace hexwright {

// Moves a top-level window to the centre of its screen's available area (the
// screen less its panels); a window larger than that area keeps its top left
// corner inside it.
void CentreOnScreen(QWidget& window);

// The first size of a window that asks for `wanted`: no larger than the
// screen's available area less the window's frame, and no smaller than its
// minimum (a screen too small for that gets the minimum).
QSize FirstWindowSize(QSize wanted, QSize minimum, QRect available, QMargins frame);

// Shrinks a window not yet shown to its first size on its screen. The frame
// the window manager adds is not known before the window is shown: a title
// bar and thin borders are assumed.
void FitToScreen(QWidget& window);

// Moves a shown window, and shrinks it if it must, so that its frame lies
// inside its screen's available area.
void KeepFrameOnScreen(QWidget& window);

// The window manager's frame is known only once a window is on screen: for a
// moment after it is first shown the window is kept inside its screen.
void KeepFirstFrameOnScreen(QWidget& window);

}  // namespace hexwright
