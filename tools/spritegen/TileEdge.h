#pragma once

#include <QImage>
#include <QPointF>

namespace hexwright::spritegen {

// Cuts a tile picture to the hex around centre (half a pixel larger than the
// exact hex, so that neighbouring tiles cover their shared edge without a
// see-through seam) and gives it the look of a cardboard tile: a thin dark
// cut edge and a bevel lit from the upper left.
void FinishHexEdge(QImage& image, QPointF centre);

}  // namespace hexwright::spritegen
