#pragma once

#include <cstdint>

// What a board cell holds: terrain, chip, port, and the rules on their values.

namespace hexwright {

// These kinds are namespaces around plain enums rather than enum classes:
// cells, pools and world codes keep them as ints and do arithmetic on them,
// so the names are scoped while the values stay ints.
namespace TerrainKind {
enum : int32_t {
    Empty = -1,
    Sea = 0,
    Pasture = 1,
    Mountains = 2,
    Forest = 3,
    Hills = 4,
    Fields = 5,
    Goldmine = 6,
    Desert = 7,
};
}  // namespace TerrainKind

namespace PortKind {
enum : int32_t {
    NoPort = -1,
    Generic = 0,
    Sheep = 1,
    Ore = 2,
    Wood = 3,
    Clay = 4,
    Wheat = 5,
};
}  // namespace PortKind

struct BoardCell {
    int32_t terrain = TerrainKind::Empty;
    int32_t number = 0;
    int32_t portKind = PortKind::NoPort;
    int32_t portDirection = 0;

    friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

inline constexpr bool IsLand(int terrain) {
    return terrain >= TerrainKind::Pasture && terrain <= TerrainKind::Desert;
}
inline constexpr bool TakesChip(int terrain) {
    return terrain >= TerrainKind::Pasture && terrain <= TerrainKind::Goldmine;
}
inline constexpr bool IsValidChip(int number) {
    return number >= 0 && number <= 12 && number != 1 && number != 7;
}
// The likeliest rolls after 7: their chips are printed red and kept apart.
inline constexpr bool IsRedChip(int number) {
    return number == 6 || number == 8;
}

}  // namespace hexwright
