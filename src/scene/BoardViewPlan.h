#pragma once

#include <optional>
#include <vector>

#include "board/WorldState.h"
#include "scene/BoardScene.h"

namespace hexwright {

// A rectangle of one plain colour, in canvas units.
struct SceneFill {
    SceneRect rect;
    SceneColour colour;
    friend bool operator==(const SceneFill&, const SceneFill&) = default;
};

// What the board view shows for a world in its view mode, composed at
// scene.canvas size on the view's background:
// - under (the island preview's main board): drawn on a canvas of its own
//   canvas size, with the background, and scaled into underTo;
// - then the fills (the height map or land mask) and scene's sprites and
//   marks, on a layer of their own filled with the background and blended
//   over what lies under it at opacity (0..255) where opacity is below 255,
//   else straight onto the canvas.
struct BoardViewScene {
    BoardScene scene;
    std::vector<SceneFill> fills;
    std::optional<BoardScene> under;
    SceneRect underTo;
    int opacity = 255;
    friend bool operator==(const BoardViewScene&, const BoardViewScene&) = default;
};

// The grey (0 black .. 255 white) the height map shows for a height.
int HeightGrey(double height);

// The size of the canvas the view of `world` is composed at: the island
// being grown in the island preview, else the main board.
SceneSize BoardViewCanvas(const WorldState& world);

// The view of `world` by its view mode: the main board (with the marks
// asked for), the island being grown faded over the main board
// halved in the lower left quarter, or the main board over its height map or
// land mask. Any other mode shows nothing but the background.
BoardViewScene PlanBoardView(const WorldState& world, MarkOptions marks = {});

}  // namespace hexwright
