#pragma once

#include <QImage>

namespace hexwright::art {

// The seven sheets of the board view, premultiplied.
struct SheetSet {
    QImage tiles;       // 750 x 86
    QImage numbers;     // 240 x 24
    QImage ports;       // 1692 x 52
    QImage frame;       // 461 x 553
    QImage strips;      // 222 x 128
    QImage largeFrame;  // 682 x 524
    QImage extensions;  // 324 x 160
};

// scale draws every picture that many times larger: the same art, more pixels.
SheetSet DrawSheetSet(int scale = 1);

}  // namespace hexwright::art
