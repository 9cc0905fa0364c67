#pragma once

#include <array>

#include "board/WorldBoard.h"

namespace hexwright {

// Where things sit on a board picture, in canvas units: one unit is one pixel
// of a picture drawn at scale 1. The grid itself knows no pixels; this is the
// one place that turns hexes into canvas points.

struct ScenePoint {
    int x = 0;
    int y = 0;
    friend constexpr ScenePoint operator+(ScenePoint a, ScenePoint b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend bool operator==(const ScenePoint&, const ScenePoint&) = default;
};

struct SceneSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const SceneSize&, const SceneSize&) = default;
};

struct SceneRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const SceneRect&, const SceneRect&) = default;
};

struct ScenePointF {
    double x = 0;
    double y = 0;
    friend bool operator==(const ScenePointF&, const ScenePointF&) = default;
};

struct SceneRectF {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const SceneRectF&, const SceneRectF&) = default;
};

// Boxes of neighbouring hexes sit kHexStepX apart per x step (doubled
// columns) and kHexStepY per row; a tile's box is larger than its step so
// that neighbouring tiles overlap at their edges.
inline constexpr int kHexStepX = 37;
inline constexpr int kHexStepY = 64;
inline constexpr SceneSize kTileSize{75, 86};
inline constexpr SceneSize kChipSize{24, 24};
inline constexpr SceneSize kPortSize{47, 52};
// A chip's place within its hex box.
inline constexpr ScenePoint kChipOffset{25, 31};
// The port picture's place within the hex box of its frame position, by the
// direction it faces (NE, E, SE, SW, W, NW), so that the picture's base lies
// on the side facing the land.
inline constexpr ScenePoint kPortOffsets[6] = {{25, 4}, {25, 17}, {25, 30},
                                               {3, 30}, {3, 17},  {3, 4}};
// Canvas point of the box of grid position (0, 0) of the sea frame; a board's
// own origin lies its frame margin further in.
inline constexpr ScenePoint kFrameGridOrigin{45, 42};
// Canvas beyond the frame's grid steps: the rim on either side and the part of
// the last hex box that reaches past its step.
inline constexpr SceneSize kCanvasBeyondGrid{128, 105};

// The fixed canvas a board is composed on, by its size type.
SceneSize CanvasSize(const CWorldBoard& board);

// Canvas point of hex (0, 0)'s box.
ScenePoint BoardOrigin(const CWorldBoard& board);

ScenePoint HexBoxPoint(const CWorldBoard& board, int x, int y);
ScenePoint ChipPoint(const CWorldBoard& board, int x, int y);
// A hex's own outline: the six corners of its tile, clockwise from the top.
// A tile's hex stands on a corner; its sides run straight from a quarter to
// three quarters of its height.
std::array<ScenePointF, 6> HexCorners(const CWorldBoard& board, int x, int y);
// Where the port picture of frame position (x, y) goes when it faces
// direction d (directions outside 0..5 count as NorthEast).
ScenePoint PortPoint(const CWorldBoard& board, int x, int y, int direction);

}  // namespace hexwright
