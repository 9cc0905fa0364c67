#pragma once

#include <QColor>

namespace hexwright {

// The colour a resource is shown in beside the board: the average colour of
// its terrain's tile, so that a bar is recognised at once and the resources
// stay as far apart as the tiles are, for every kind of colour vision.
QColor ResourceColour(int resource);

}  // namespace hexwright
