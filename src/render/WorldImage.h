#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include "board/WorldBoard.h"
#include "render/SpriteSheets.h"

namespace hexwright {

// The finished board (with the balance marks when asked for) with its sea frame at canvas size, one
// pixel per canvas pixel, 24 bits without alpha, white wherever the frame does not reach.
QImage RenderWorldImage(const CWorldBoard& board, const SpriteSheets& sheets,
                        bool withBalanceMarks = false);

// The finished board fitted into a rectangle of any painter (a printer page,
// a PDF), white background, aspect kept, anchored top left.
void DrawWorldFitted(QPainter& target, QRect destination, const CWorldBoard& board,
                     const SpriteSheets& sheets, bool withBalanceMarks = false);

}  // namespace hexwright
