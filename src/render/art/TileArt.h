#pragma once

#include <QImage>

class QPainter;

namespace hexwright::art {

constexpr int kTerrainKinds =
    8;  // Sea, Pasture, Mountains, Forest, Hills, Fields, Goldmine, Desert

// One finished 75 x 86 hex tile (premultiplied, transparent outside the hex).
// variant changes the scattered details, not the look; scale draws it that
// many times larger.
QImage DrawTile(int terrain, int variant = 0, int scale = 1);

// The tile's picture without the hex cut, in box coordinates, for any painter
// (the icons draw it at other scales).
void PaintTerrain(QPainter& painter, int terrain, int variant);

}  // namespace hexwright::art
