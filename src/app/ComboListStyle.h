#pragma once

class QStyle;

namespace hexwright {

// The style of the program's drop-down lists: the desktop's style, except that
// a dropped list always opens below the control and shows at most the
// control's maxVisibleItems entries with a scroll bar. Some styles (Fusion
// among them) otherwise open every entry at once over the control, so a
// 20-entry list runs down the screen.
QStyle* ComboListStyle();

}  // namespace hexwright
