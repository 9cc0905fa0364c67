#pragma once

#include <array>
#include <string_view>

#include "board/BoardShapes.h"
#include "board/HexGrid.h"
#include "board/WorldBoard.h"

namespace hexwright {

// The resources of the chip-taking terrains 1 to 6, in terrain order: the
// resource of terrain t has index t - 1, and port kind k trades index k - 1.
namespace ResourceIndex {
enum : int {
    SheepResource = 0,
    OreResource = 1,
    WoodResource = 2,
    ClayResource = 3,
    WheatResource = 4,
    GoldResource = 5,
};
}  // namespace ResourceIndex
inline constexpr int kResourceCount = 6;
// The five resources a port can trade; gold has none.
inline constexpr int kTradedResourceCount = 5;

// "sheep", "ore", "wood", "clay", "wheat", "gold".
std::string_view ResourceName(int resource);

// Dots on a chip: 6 - |7 - n| for a chip n, 0 for no chip.
inline constexpr int ChipPips(int number) {
    if (number < 2 || number > 12 || number == 7)
        return 0;
    return 6 - (number > 7 ? number - 7 : 7 - number);
}

struct ResourceFigures {
    int hexes = 0;
    int chips = 0;  // hexes that carry a chip
    int pips = 0;
    int red = 0;  // chips 6 or 8

    friend bool operator==(const ResourceFigures&, const ResourceFigures&) = default;
};

// The meeting point of three hexes, at least one of them land.
struct BoardCorner {
    int pips = 0;
    std::array<HexPosition, 3> hexes{};
};

// Seats at the table, and how many the opening gives each board.
inline constexpr int kFewestSeats = 2;
inline constexpr int kMostSeats = 8;
// 4, or 6 on the boards made for five and six players.
int DefaultSeatCount(int sizeType);

// What one seat takes in the opening: two corners, the second on its way back
// in the snake order.
struct Seat {
    int pips = 0;
    int cornerCount = 0;  // fewer than two when the board ran out of free corners
    std::array<BoardCorner, 2> corners{};
};

// Corner values run from 0 to three chips of five dots.
inline constexpr int kMostCornerPips = 15;
// Group sizes above this share the last slot of the size tally.
inline constexpr int kGroupSizesTallied = 16;

// Pairs of neighbouring hexes that both carry a chip.
struct NeighbourPairs {
    int red = 0;        // both red
    int equal = 0;      // the same number
    int twoTwelve = 0;  // a 2 and a 12

    friend bool operator==(const NeighbourPairs&, const NeighbourPairs&) = default;
};

// Fairness figures of one board, computed from the board alone so that a
// decoded world code gives the same figures as the world just built.
struct WorldStatistics {
    static constexpr int kBestCornerCount = 5;
    // Frame positions can never hold more ports than this.
    static constexpr int kMaxPorts = kBoardRows * kBoardColumns / 2 + 1;

    std::array<ResourceFigures, kResourceCount> resources{};
    // Largest minus smallest pips among the five traded resources present.
    int pipSpread = 0;
    int maxCornerPips = 0;
    // The highest corners, best first; equal values keep board order.
    int bestCornerCount = 0;
    std::array<BoardCorner, kBestCornerCount> bestCorners{};
    NeighbourPairs neighbours;
    std::array<int, kResourceCount> largestGroup{};
    // Resource ports with a red chip of their own terrain on the land they serve.
    int unfairHarbours = 0;
    std::array<HexPosition, kMaxPorts> unfairHarbourPositions{};

    // Corners whose three hexes are all land, and the least of them (0 when
    // there are none).
    int inlandCorners = 0;
    int minInlandCornerPips = 0;
    // How many corners, and how many inland corners, have each value.
    std::array<int, kMostCornerPips + 1> cornersByPips{};
    std::array<int, kMostCornerPips + 1> inlandCornersByPips{};
    // Chips beyond the first of their number on the hexes of one resource.
    int repeatedNumbers = 0;
    // How many same-terrain groups of chip-taking land have each size (the
    // last slot holds every larger group).
    std::array<int, kGroupSizesTallied + 1> groupsBySize{};
    // The opening: seats in seat order, each with the corners it took.
    int seatCount = 0;
    std::array<Seat, kMostSeats> seats{};
    // Largest minus smallest seat value.
    int seatSpread = 0;

    int LargestGroupOfAll() const;
};

// seats: how many seats take corners in the opening, 2 to 8; 0 for the
// board's own count. Without the opening, seats stay empty and the seat
// spread 0: a search that does not judge seats asks thousands of times.
WorldStatistics ComputeWorldStatistics(const CWorldBoard& board, int seats = 0,
                                       bool withOpening = true);

// Hexes that carry a chip on a terrain no build puts one on (sea, desert, an
// empty hex): such a board came from a damaged code, never from a build.
int StrayChipCount(const CWorldBoard& board);

}  // namespace hexwright
