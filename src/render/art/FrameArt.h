#pragma once

#include <QImage>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <vector>

namespace hexwright::art {

// The whole sea frame of one board outline on its canvas: sea from the board's
// edge out to a wooden rim along the outline. The sheets cut their pieces
// from these pictures; everything in them is either local to the board edge
// or periodic on the hex lattice, so a piece placed one or more lattice steps
// away continues its neighbours without a seam.
struct FrameShape {
    QSize canvas;
    QPolygonF outline;               // outer edge, clockwise
    std::vector<QPoint> boardHexes;  // the hole the tiles fill, in grid positions
};

// The rectangle board of the given size type (0..5) on its own canvas.
FrameShape RectangleFrameShape(int sizeType);
// Seven rows: the outline of the 38-hex board (size type 10), canvas 720 x 553.
// Nine rows: the outline of the 53-hex board (size type 13), canvas 757 x 681.
FrameShape HexagonFrameShape(bool nineRows);

// The frame at scale times its canvas size (the art itself larger, not an
// enlarged picture); only the part of the canvas in region when one is given.
QImage DrawSeaFrame(const FrameShape& shape, int scale = 1, QRect region = {});

}  // namespace hexwright::art
