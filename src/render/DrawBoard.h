#pragma once

#include <QPainter>

#include "board/WorldBoard.h"
#include "render/SpriteSheets.h"
#include "scene/BoardScene.h"

namespace hexwright {

// Paints a plan in canvas coordinates (0, 0 is the canvas's top left): every
// sprite source-over in order, then the marks.
void DrawScene(QPainter& painter, const BoardScene& scene, const SpriteSheets& sheets);

// Paints the plan of one board: the sea frame if asked for, tiles, chips and
// ports, the balance marks on top when asked for.
void DrawBoard(QPainter& painter, const CWorldBoard& board, const SpriteSheets& sheets,
               bool withSeaFrame, MarkOptions marks = {});

}  // namespace hexwright
