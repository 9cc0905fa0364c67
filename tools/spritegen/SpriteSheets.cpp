#include "SpriteSheets.h"

#include <QPainter>

#include "ChipArt.h"
#include "FrameArt.h"
#include "HexGeometry.h"
#include "Paint.h"
#include "PortArt.h"
#include "TileArt.h"

namespace hexwright::spritegen {
namespace {

// Where the sheets cut their pieces from the whole frames, in canvas pixels.
constexpr int kStripSourceX = 230;  // any multiple of 74 further right is the same
constexpr int kBottomStripY = 489;
constexpr int kLargeFrameX = 37;
constexpr int kLargeFrameY = 15;

QImage DrawTileSheet() {
    QImage sheet = NewLayer(kTileWidth * 10, kTileHeight);
    QPainter painter(&sheet);
    for (int kind = 0; kind < kTerrainKinds; ++kind) {
        painter.drawImage(kind * kTileWidth, 0, DrawTile(kind));
    }
    // The two-hex sea patch: its hexes sit one pixel in from the left, so that
    // placed at (525, 234) or (562, 298) they land on the hex boxes at 526 and 563.
    painter.drawImage(kTerrainKinds * kTileWidth + 1, 0, DrawTile(0, 1));
    painter.drawImage(kTerrainKinds * kTileWidth + 1 + 2 * kStepX, 0, DrawTile(0, 2));
    return sheet;
}

}  // namespace

SpriteSheets DrawSpriteSheets() {
    SpriteSheets sheets;
    sheets.tiles = DrawTileSheet();
    sheets.numbers = DrawNumberSheet();
    sheets.ports = DrawPortSheet();
    sheets.frame = DrawSeaFrame(RectangleFrameShape(0));

    const QImage wide = DrawSeaFrame(RectangleFrameShape(5));
    sheets.strips = NewLayer(222, 128);
    {
        QPainter painter(&sheets.strips);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint{0, 0}, wide, QRect(kStripSourceX, 0, 74, 64));
        painter.drawImage(QPoint{0, 64}, wide, QRect(kStripSourceX, kBottomStripY, 74, 64));
        painter.drawImage(QPoint{74, 0}, wide, QRect(kStripSourceX, 0, 148, 64));
        painter.drawImage(QPoint{74, 64}, wide, QRect(kStripSourceX, kBottomStripY, 148, 64));
    }

    sheets.largeFrame =
        DrawSeaFrame(HexagonFrameShape(false)).copy(kLargeFrameX, kLargeFrameY, 682, 524);

    const QImage nineRows = DrawSeaFrame(HexagonFrameShape(true));
    sheets.extensions = NewLayer(324, 160);
    {
        QPainter painter(&sheets.extensions);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint{0, 0}, nineRows, QRect(0, 277, 83, 129));
        painter.drawImage(QPoint{84, 0}, nineRows, QRect(563, 95, 120, 160));
        painter.drawImage(QPoint{204, 0}, nineRows, QRect(562, 427, 120, 160));
        // The left point piece's last row and the lower right piece's first
        // column are also drawn by the lower half of the large frame; clear
        // them so that the soft edge pixels there are not blended twice.
        painter.fillRect(QRect(kLargeFrameX, 128, 83 - kLargeFrameX, 1), Qt::transparent);
        painter.fillRect(QRect(204, 0, 1, 160), Qt::transparent);
    }
    return sheets;
}

}  // namespace hexwright::spritegen
