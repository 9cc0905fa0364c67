#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include "board/WorldBoard.h"
#include "render/SpriteSheets.h"
#include "scene/BoardScene.h"

namespace hexwright {

// The finished board with its sea frame (and the balance marks when asked
// for) at canvas size times the sheets' scale, 24 bits without alpha, white
// wherever the frame does not reach.
QImage RenderWorldImage(const CWorldBoard& board, const SpriteSheets& sheets,
                        MarkOptions marks = {});

// The largest scale a print is composed at: four times the canvas is about
// 360 dots per inch across an A4 page, and the canvas stays within about
// 30 million pixels at any printer resolution.
constexpr int kMaxPrintScale = 4;

// The finished board fitted into a rectangle of any painter (a printer page,
// a PDF), white background, aspect kept, anchored top left, composed at the
// sheets' scale.
void DrawWorldFitted(QPainter& target, QRect destination, const CWorldBoard& board,
                     const SpriteSheets& sheets, MarkOptions marks = {});

}  // namespace hexwright
