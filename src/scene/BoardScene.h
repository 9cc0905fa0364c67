#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "balance/WorldStatistics.h"
#include "board/WorldBoard.h"
#include "scene/SceneGeometry.h"

namespace hexwright {

// The sprite sheets a board picture is copied from. A sheet drawn at scale k
// holds the same pictures with k times as many pixels across; every place and
// size in a plan stays in canvas units.
enum class SceneSheet : int {
    Frame,            // standard sea frame, 461 x 553
    FrameStrips,      // top and bottom border strips, 222 x 128
    LargeFrame,       // hexagon sea frame, 682 x 524
    FrameExtensions,  // pieces that stretch the hexagon frame by two rows, 324 x 160
    Tiles,            // ten pictures of 75 x 86
    Numbers,          // ten chips of 24 x 24
    Ports,            // 36 pictures of 47 x 52
};
inline constexpr int kSceneSheetCount = 7;

// The sheet's file name without ".png" ("frame", "frame_strips", ...).
std::string_view SceneSheetName(SceneSheet sheet);
// The sheet's size in canvas units (its pixels at scale 1).
SceneSize SceneSheetSize(SceneSheet sheet);

// One copy of a sheet's rectangle, unscaled, to a point of the canvas.
struct SpriteDraw {
    SceneSheet sheet = SceneSheet::Tiles;
    SceneRect source;
    ScenePoint to;
    friend bool operator==(const SpriteDraw&, const SpriteDraw&) = default;
};

struct SceneColour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    friend bool operator==(const SceneColour&, const SceneColour&) = default;
};

// A mark drawn over the sprites, antialiased: an ellipse inside box, outlined
// with its centre line on the box's edge, filled when filled is set, and its
// label (if any) centred in the box.
struct MarkShape {
    SceneRectF box;
    SceneColour outline;
    double outlineWidth = 1.0;
    bool filled = false;
    SceneColour fill;
    std::string label;
    SceneColour labelColour;
    int labelPixelSize = 14;
    bool labelBold = true;
    friend bool operator==(const MarkShape&, const MarkShape&) = default;
};

// What one board picture is made of, in drawing order: every sprite copied
// source-over in list order onto a white canvas, then every mark in list
// order on top.
struct BoardScene {
    SceneSize canvas;
    std::vector<SpriteDraw> sprites;
    std::vector<MarkShape> marks;
    friend bool operator==(const BoardScene&, const BoardScene&) = default;
};

struct SceneOptions {
    bool seaFrame = true;
    bool balanceMarks = false;
    // The seats the opening's badges number; 0 for the board's own count.
    int markSeats = 0;
};

// A picture's balance marks: whether they are drawn, and for how many seats
// (0 for the board's own count).
struct MarkOptions {
    bool shown = false;
    int seats = 0;
};

// The plan of a board's picture: the sea frame if asked for, then tiles,
// chips and ports, each layer in board order so that a lower row overlaps the
// row above; the balance marks last when asked for. Cells holding values out
// of range draw nothing.
BoardScene PlanBoardScene(const CWorldBoard& board, SceneOptions options = {});

// Appends the sea frame of the board's size type: the rectangles from the
// standard frame widened by border strips, the hexagons from the large frame
// (stretched by two rows where needed) plus the sea tiles between frame and
// board. The full grid has no frame.
void PlanSeaFrame(const CWorldBoard& board, std::vector<SpriteDraw>& sprites);

// The fairness figures as marks: a ring with its value on each of the best
// corners (the bolder and yellow for the best value), the weaker first so the
// best lie on top where corners crowd, and a red ring round every unfair
// harbour.
std::vector<MarkShape> PlanBalanceMarks(const CWorldBoard& board,
                                        const WorldStatistics& statistics);

}  // namespace hexwright
