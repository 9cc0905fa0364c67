#pragma once

#include <QImage>

namespace hexwright::spritegen {

// The seven sheets of the board view, premultiplied.
struct SpriteSheets {
    QImage tiles;       // 750 x 86
    QImage numbers;     // 240 x 24
    QImage ports;       // 1692 x 52
    QImage frame;       // 461 x 553
    QImage strips;      // 222 x 128
    QImage largeFrame;  // 682 x 524
    QImage extensions;  // 324 x 160
};

SpriteSheets DrawSpriteSheets();

}  // namespace hexwright::spritegen
