#pragma once

#include <array>
#include <utility>

#include "board/WorldState.h"
#include "builder/BuildCommand.h"
#include "generate/BuildJob.h"
#include "generate/RandomGenerator.h"
#include "generate/RandomTiles.h"

namespace hexwright::test {

// Piece counts per code, in the order the build command reads the pool pages.
struct PoolCounts {
    std::array<int, 7> land;    // Pasture, Mountains, Forest, Hills, Fields, Goldmine, Desert
    std::array<int, 10> chips;  // 2, 3, 4, 5, 6, 8, 9, 10, 11, 12
    std::array<int, 6> ports;   // Sheep, Ore, Wood, Clay, Wheat, 3:1
};

// The pools of the largest collection of sets: enough for every board size.
inline constexpr PoolCounts kLargestPools = {
    {14, 14, 14, 14, 14, 6, 10},
    {8, 12, 12, 12, 12, 12, 12, 12, 12, 8},
    {6, 4, 4, 4, 4, 24},
};

inline constexpr std::array<int, 10> kChipValues = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
inline constexpr std::array<int, 6> kPortCodes = {PortKind::Sheep, PortKind::Ore,
                                                  PortKind::Wood,  PortKind::Clay,
                                                  PortKind::Wheat, PortKind::Generic};

struct JobRequest {
    int sizeType = 6;
    int method = BuildMethod::RandomTiles;
    int landTiles = 12;
    int portCount = 0;
    int numberRule = NumberRule::AnyCombination;
    double hillFactor = 0.5;
    int islandCount = 3;
    int minIslandArea = 3;
};

// Fills a job the way the build command does: the pools are filled, then the
// build command's own draws shuffle them and give the seed, and its own
// preparation sizes the boards.
inline CBuildJob MakeJob(WorldState& world, CRandomGenerator& random, const JobRequest& request,
                         const PoolCounts& pools = kLargestPools) {
    BuildOrder order;
    CBuildJob& job = order.job;
    for (int kind = 0; kind < 7; ++kind)
        job.landPool.AppendCopies(pools.land[kind], kind + 1);
    for (int i = 0; i < 10; ++i)
        job.numberPool.AppendCopies(pools.chips[i], kChipValues[i]);
    for (int i = 0; i < 6; ++i)
        job.portPool.AppendCopies(pools.ports[i], kPortCodes[i]);
    job.landTiles = request.landTiles;
    job.seaTiles = HexCountForSize(request.sizeType) - request.landTiles;
    job.method = request.method;
    job.portCount = request.portCount;
    job.numberRule = request.numberRule;
    job.hillFactor = request.hillFactor;
    job.islandCount = request.islandCount;
    job.minIslandArea = request.minIslandArea;
    job.initialIslandCount = 2;
    job.initialIslandDie = 6;
    job.initialIslandExtraDie = 4;
    job.initialIslandBonus = 2;
    job.remainingIslandDie = 4;
    job.remainingIslandBonus = 1;
    PrepareBoards(world, request.sizeType);
    return DrawBuild(std::move(order), random).job;
}

// A board laid by Random Tiles from a job made as above with a generator
// seeded with seed; the job's number and port pools are still whole.
inline CBuildJob LayRandomTilesBoard(WorldState& world, uint32_t seed, int sizeType,
                                     int landTiles) {
    CRandomGenerator random(seed);
    CBuildJob job =
        MakeJob(world, random,
                {.sizeType = sizeType, .method = BuildMethod::RandomTiles, .landTiles = landTiles});
    CSilentBuildSteps steps;
    BuildContext context{world, random, steps};
    BuildRandomTiles(context, job.landPool);
    return job;
}

}  // namespace hexwright::test
