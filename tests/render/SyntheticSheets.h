#pragma once

#include <QImage>
#include <ostream>

#include "board/WorldBoard.h"
#include "render/SpriteSheets.h"

namespace hexwright::testing {

enum SheetId {
    NoSheet = 0,
    Frame,
    FrameStrips,
    LargeFrame,
    FrameExtensions,
    Tiles,
    Numbers,
    Ports
};

// Where a canvas pixel was copied from: every pixel of the synthetic sheets
// is opaque and encodes its sheet and position in its colour.
struct SheetPixel {
    int sheet = NoSheet;
    int x = 0;
    int y = 0;
    friend bool operator==(const SheetPixel&, const SheetPixel&) = default;
};
void PrintTo(const SheetPixel& pixel, std::ostream* out);

// Sheets of the real sizes whose pixels are all SheetPixel-encoded.
const SpriteSheets& SyntheticSheets();

// Decodes a pixel; a colour the sheets never use (the background) gives NoSheet.
SheetPixel SheetPixelAt(const QImage& canvas, int x, int y);
inline SheetPixel SheetPixelAt(const QImage& canvas, QPoint point) {
    return SheetPixelAt(canvas, point.x(), point.y());
}

// The background the tests draw onto: its blue channel decodes as no sheet.
inline const QColor kMarker(1, 2, 3);

// The board drawn with the synthetic sheets onto a canvas of its size filled
// with the marker colour.
QImage DrawOnMarker(const CWorldBoard& board, bool withSeaFrame = true);

}  // namespace hexwright::testing
