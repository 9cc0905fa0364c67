#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "board/WorldState.h"
#include "render/SpriteSheets.h"

namespace hexwright {

// The picture of the board view for the world's BoardViewMode: the board, the
// island preview, the height map or the land mask, composed at canvas size and
// fitted into the destination (aspect kept, anchored top left, background in
// the remaining band). Any other mode shows only the background.
// The balance marks go on the finished board only.
void DrawBoardView(QPainter& target, QRect destination, const WorldState& world,
                   const SpriteSheets& sheets, QColor background, bool withBalanceMarks = false);

// The same as an image of the given size.
QImage PaintBoardView(const WorldState& world, QSize size, const SpriteSheets& sheets,
                      QColor background, bool withBalanceMarks = false);

}  // namespace hexwright
