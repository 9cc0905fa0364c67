#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "BuildProbes.h"
#include "TestJobs.h"

namespace hexwright::test {

// The world, generator and step counter a chip or port placement runs on,
// and how many numbers its last placement drew.
class PlacementTest : public ::testing::Test {
protected:
    // Runs place(context) from a generator seeded with seed.
    template <typename Place>
    void PlaceFrom(uint32_t seed, Place place) {
        random.Seed(seed);
        BuildContext context{world, random, steps};
        place(context);
        draws = DrawsBetween(seed, random.State());
    }

    // A board laid by Random Tiles from a prepared job, whose number and port
    // pools are still whole.
    CBuildJob LayRandomBoard(uint32_t seed, int sizeType, int landTiles) {
        steps.count = 0;
        return LayRandomTilesBoard(world, seed, sizeType, landTiles);
    }

    WorldState world;
    CRandomGenerator random;
    CRecordingSteps steps;
    int draws = -1;
};

}  // namespace hexwright::test
