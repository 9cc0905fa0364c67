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

// Which sheets to draw, as bits; a sheet left out stays null.
inline constexpr unsigned kTileSheet = 1u << 0;
inline constexpr unsigned kNumberSheet = 1u << 1;
inline constexpr unsigned kPortSheet = 1u << 2;
inline constexpr unsigned kRectangleFrameSheets = 1u << 3;  // frame and strips
inline constexpr unsigned kLargeFrameSheet = 1u << 4;
inline constexpr unsigned kFrameExtensionSheet = 1u << 5;
constexpr unsigned kAllSheets = (1u << 6) - 1;

// scale draws every picture that many times larger: the same art, more pixels.
SheetSet DrawSheetSet(int scale = 1, unsigned parts = kAllSheets);

}  // namespace hexwright::art
