#pragma once

#include <QImage>

namespace hexwright::art {

// The number sheet: chips 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, each 24 x 24
// times scale.
QImage DrawNumberSheet(int scale = 1);

// One round chip of the given size showing value (with its probability dots).
QImage DrawChip(int value, int size);

}  // namespace hexwright::art
