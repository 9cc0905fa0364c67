#pragma once

class QWidget;

namespace hexwright {

// Moves a top-level window to the centre of its screen's available area (the
// screen less its panels); a window larger than that area keeps its top left
// corner inside it.
void CentreOnScreen(QWidget& window);

}  // namespace hexwright
