#pragma once

class QStyle;

namespace hexwright {

// The style of the program's sliders: the desktop's style, with the tick
// marks drawn in the palette's text colour, so that they stay as clear as
// the labels with a dark palette too. Some styles (Fusion among them) draw
// them in a fixed grey that all but vanishes on a dark window.
QStyle* SliderTickStyle();

}  // namespace hexwright
