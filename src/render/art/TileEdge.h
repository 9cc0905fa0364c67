#pragma once

#include <QImage>
#include <QPointF>

namespace hexwright::art {

// Cuts a tile picture to the hex around centre (half a pixel larger than the
// exact hex, so that neighbouring tiles cover their shared edge without a
// see-through seam) and gives it the look of a cardboard tile: a thin dark
// cut edge and a bevel lit from the upper left. The image is drawn at the
// given scale; centre is in the art's units.
void FinishHexEdge(QImage& image, QPointF centre, int scale = 1);

}  // namespace hexwright::art
