#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "board/WorldState.h"
#include "render/SpriteSheets.h"
#include "scene/BoardScene.h"

namespace hexwright {

// The picture of the board view for the world's BoardViewMode: the board, the
// island preview, the height map or the land mask, composed at canvas size and
// fitted into the destination (aspect kept, anchored top left, background in
// the remaining band). Any other mode shows only the background. The canvas
// is composed at the sheets' scale. The balance marks go on the finished
// board only.
void DrawBoardView(QPainter& target, QRect destination, const WorldState& world,
                   const SpriteSheets& sheets, QColor background, MarkOptions marks = {});

// The largest scale the view is composed at (a 4K screen's worth of board).
constexpr int kMaxViewScale = 4;

// The scale to compose the view at so that a destination of the given size
// in device pixels shows it sharp: the canvas is at least as large as the
// picture on the screen and only ever scaled down.
int ViewDrawingScale(const WorldState& world, QSizeF deviceDestination);

// The same as an image of the given size.
QImage PaintBoardView(const WorldState& world, QSize size, const SpriteSheets& sheets,
                      QColor background, MarkOptions marks = {});

}  // namespace hexwright
