#pragma once

#include <cstdint>
#include <string>

#include "board/BoardShapes.h"

namespace hexwright::test {

// Runs body(sizeType, seed) for every board size and the seeds 0..seeds-1.
template <typename Body>
void ForEachSizeAndSeed(uint32_t seeds, Body body) {
    for (int sizeType = 0; sizeType < kSizeTypeCount; ++sizeType) {
        for (uint32_t seed = 0; seed < seeds; ++seed)
            body(sizeType, seed);
    }
}

// The land a sweep asks for: a share of the board that walks from 0 to 100 %
// with the seed.
inline int SweepLandTiles(int sizeType, uint32_t seed) {
    return HexCountForSize(sizeType) * static_cast<int>(seed % 101) / 100;
}

// The land pool a sweep lays from: every seventh run's pool is too short for
// the land asked.
inline int SweepPoolSize(int landTiles, uint32_t seed) {
    return seed % 7 == 3 ? landTiles / 2 : 86;
}

// Names a run in failure messages.
inline std::string RunName(int sizeType, uint32_t seed, int landTiles) {
    return "size type " + std::to_string(sizeType) + ", seed " + std::to_string(seed) + ", land " +
           std::to_string(landTiles);
}

}  // namespace hexwright::test
