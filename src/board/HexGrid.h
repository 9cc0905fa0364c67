#pragma once

#include <cstdint>

// The hex grid: positions, directions, steps to neighbours and turns.

namespace hexwright {

// Doubled-column hex coordinates: neighbours in a row differ by 2 in x, and a
// hex exists only where x + y is even. Directions run clockwise from the
// upper right.
//
// Directions, like the board's kinds, are a namespace around a plain enum
// rather than an enum class: they are kept as ints and counted round.
namespace HexDirection {
enum : int {
    NorthEast = 0,
    East = 1,
    SouthEast = 2,
    SouthWest = 3,
    West = 4,
    NorthWest = 5,
};
}  // namespace HexDirection

struct HexPosition {
    int x;
    int y;
    friend bool operator==(const HexPosition&, const HexPosition&) = default;
};

inline constexpr int kDirectionDx[6] = {1, 2, 1, -1, -2, -1};
inline constexpr int kDirectionDy[6] = {-1, 0, 1, 1, 0, -1};

// Moves (x, y) one hex in direction d; directions outside 0..5 step as NorthEast.
inline constexpr void StepInDirection(int& x, int& y, int d) {
    if (d < 0 || d > 5)
        d = HexDirection::NorthEast;
    x += kDirectionDx[d];
    y += kDirectionDy[d];
}

// The hex one step from hex in direction d, stepped as above.
inline constexpr HexPosition Neighbour(HexPosition hex, int d) {
    StepInDirection(hex.x, hex.y, d);
    return hex;
}

// Row masks hold bit x for position x of a row. Given the mask of a row
// kDirectionDy[d] away, the positions of this row whose neighbour in
// direction d it holds.
inline constexpr uint32_t PositionsWithNeighbourIn(uint32_t neighbourRow, int d) {
    const int dx = kDirectionDx[d];
    return dx >= 0 ? neighbourRow >> dx : neighbourRow << -dx;
}

inline constexpr int TurnDirection(int d, int sixths) {
    return ((d + sixths) % 6 + 6) % 6;
}

// The offset between two hexes turned clockwise about the first by the given
// sixth-turns (none when sixths <= 0).
inline constexpr HexPosition TurnOffset(HexPosition offset, int sixths) {
    for (int i = 0; i < sixths; ++i)
        offset = {(offset.x - 3 * offset.y) / 2, (offset.x + offset.y) / 2};
    return offset;
}

}  // namespace hexwright
