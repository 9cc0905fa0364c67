/*
 * Assembles the sea around a board from pieces of the sprite sheets, all at fixed canvas
 * positions. DrawSeaFrame chooses by size type: rectangles get a left and a right part with strips
 * between them, hexagons a large frame in one piece or cut apart for nine rows. Sea tiles then go
 * over the hexagon frame where a smaller board leaves room, so the frame has to be drawn first.
 */
#include "render/SeaFrame.h"

#include <span>

#include "render/BoardGeometry.h"

namespace hexwright {

namespace {

constexpr int kFrameHeight = 553;
constexpr int kFrameLeftWidth = 230;
constexpr int kFrameRightWidth = 231;
constexpr int kStripHeight = 64;
constexpr int kBottomStripY = kFrameHeight - kStripHeight;
constexpr int kOneHexStrip = 74;
constexpr int kTwoHexStrip = 148;

void Blit(QPainter& painter, QPoint to, const SpriteSheets& sheets, const QImage& sheet,
          QRect from) {
    DrawSprite(painter, to, sheet, from, sheets.scale);
}

// Returns the x where the next piece starts.
int DrawStripPair(QPainter& painter, const SpriteSheets& sheets, int p, int sourceX, int width) {
    Blit(painter, {p, 0}, sheets, sheets.frameStrips, {sourceX, 0, width, kStripHeight});
    // The strip sheet holds the top edge in its first 64 rows and the matching bottom edge in the
    // next 64, so both share the same source x.
    Blit(painter, {p, kBottomStripY}, sheets, sheets.frameStrips,
         {sourceX, kStripHeight, width, kStripHeight});
    return p + width;
}

// The cursor p moves right with each strip, and the right part closes the frame wherever it ends.
// Width 13 gives 230 + 148 + 231 = 609 pixels, 15 adds a 74 strip for 683, and 19 takes both long
// strips and the short one for 831. Every two columns thus add 74 pixels.
void DrawRectangleFrame(QPainter& painter, const CWorldBoard& board, const SpriteSheets& sheets) {
    Blit(painter, {0, 0}, sheets, sheets.frame, {0, 0, kFrameLeftWidth, kFrameHeight});
    int p = kFrameLeftWidth;
    if (board.width >= 13)
        p = DrawStripPair(painter, sheets, p, kOneHexStrip, kTwoHexStrip);
    if (board.width >= 17)
        p = DrawStripPair(painter, sheets, p, kOneHexStrip, kTwoHexStrip);
    if (board.width % 4 == 3)
        p = DrawStripPair(painter, sheets, p, 0, kOneHexStrip);
    Blit(painter, {p, 0}, sheets, sheets.frame,
         {kFrameLeftWidth, 0, kFrameRightWidth, kFrameHeight});
}

// The large frame is cut at row 262 and its lower half moved down by 128 pixels, from y 277 to
// 405. The left extension fills that gap with one row of overlap. On the right, the extensions and
// the frame's corner piece stack without gaps: 95 to 255, 255 to 427 and 427 to 587.
void DrawNineRowHexagonFrame(QPainter& painter, const SpriteSheets& sheets) {
    Blit(painter, {37, 15}, sheets, sheets.largeFrame, {0, 0, 526, 262});
    Blit(painter, {37, 405}, sheets, sheets.largeFrame, {0, 262, 526, 262});
    Blit(painter, {599, 255}, sheets, sheets.largeFrame, {525, 176, 157, 172});
    Blit(painter, {0, 277}, sheets, sheets.frameExtensions, {0, 0, 83, 129});
    Blit(painter, {563, 95}, sheets, sheets.frameExtensions, {84, 0, 120, 160});
    Blit(painter, {562, 427}, sheets, sheets.frameExtensions, {204, 0, 120, 160});
}

void DrawLargeFrame(QPainter& painter, const SpriteSheets& sheets) {
    Blit(painter, {37, 15}, sheets, sheets.largeFrame, {0, 0, 682, 524});
}

void DrawSeaTile(QPainter& painter, const SpriteSheets& sheets, QPoint to) {
    Blit(painter, to, sheets, sheets.tiles, {0, 0, kTileSize.width(), kTileSize.height()});
}

// Pictures 8 and 9 of the tile sheet: two sea hexes side by side.
void DrawSeaPatch(QPainter& painter, const SpriteSheets& sheets, QPoint to) {
    Blit(painter, to, sheets, sheets.tiles,
         {8 * kTileSize.width(), 0, 2 * kTileSize.width(), kTileSize.height()});
}

// The sea between the large frame and the smaller hexagons lies on the
// frame's grid, whatever the board's own origin.
void DrawSeaTilesAt(QPainter& painter, const SpriteSheets& sheets, std::span<const QPoint> points) {
    for (const QPoint& point : points) {
        // Points are grid columns and rows, not pixels; they become pixels through the hex steps.
        DrawSeaTile(painter, sheets,
                    kFrameGridOrigin + QPoint(kHexStepX * point.x(), kHexStepY * point.y()));
    }
}

// In both lists column plus row is even: hexes in a row are two columns apart, and odd rows are
// shifted by one. A new point has to keep to this or its tile will straddle its neighbours.
constexpr QPoint kSizeType6SeaPoints[] = {
    {4, 0},  {6, 0}, {8, 0},  {10, 0}, {3, 1},  {11, 1}, {2, 2}, {12, 2}, {1, 3}, {13, 3},
    {15, 3}, {2, 4}, {12, 4}, {3, 5},  {11, 5}, {4, 6},  {6, 6}, {8, 6},  {10, 6}};
constexpr QPoint kSizeType7SeaPoints[] = {{4, 0},  {6, 0},  {8, 0},  {10, 0}, {3, 1},  {11, 1},
                                          {2, 2},  {12, 2}, {1, 3},  {13, 3}, {0, 4},  {14, 4},
                                          {16, 4}, {1, 5},  {13, 5}, {2, 6},  {12, 6}, {3, 7},
                                          {11, 7}, {4, 8},  {6, 8},  {8, 8},  {10, 8}};

void DrawHexagonFrame(QPainter& painter, const CWorldBoard& board, const SpriteSheets& sheets) {
    const int type = board.sizeType;
    if (HasNineRowFrame(type)) {
        DrawNineRowHexagonFrame(painter, sheets);
    } else {
        DrawLargeFrame(painter, sheets);
    }
    switch (type) {
        case 6:
            DrawSeaTilesAt(painter, sheets, kSizeType6SeaPoints);
            break;
        case 7:
            DrawSeaTilesAt(painter, sheets, kSizeType7SeaPoints);
            break;
        case 8:
            // Patches and single tiles in this switch are placed in canvas pixels, unlike the
            // point lists, which go through the frame's grid.
            DrawSeaPatch(painter, sheets, {525, 234});
            break;
        case 9:
            DrawSeaTile(painter, sheets, {600, 234});
            break;
        case 11:
            DrawSeaPatch(painter, sheets, {562, 298});
            break;
        case 12:
            DrawSeaTile(painter, sheets, {637, 298});
            break;
        default:
            break;  // 10 and 13 fill their frames completely
    }
}

}  // namespace

// A size type that is neither rectangle nor hexagon gets no frame at all.
void DrawSeaFrame(QPainter& painter, const CWorldBoard& board, const SpriteSheets& sheets) {
    if (IsRectangleSize(board.sizeType)) {
        DrawRectangleFrame(painter, board, sheets);
    } else if (IsHexagonSize(board.sizeType)) {
        DrawHexagonFrame(painter, board, sheets);
    }
}

}  // namespace hexwright
