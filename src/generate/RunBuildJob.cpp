/*
 * Carries one context, holding the world, the generator and the step listener, through land,
 * numbers and ports, so each stage starts from the board and random state the last one left.
 */
#include "generate/RunBuildJob.h"

#include <cassert>

#include "generate/DiceIslands.h"
#include "generate/NumberPlacement.h"
#include "generate/PortPlacement.h"
#include "generate/RandomTiles.h"
#include "generate/Rivers.h"
#include "generate/TerrainGenerator.h"

namespace hexwright {

void RunBuildJob(CBuildJob&& job, WorldState& world, CRandomGenerator& random,
                 CBuildStepListener& steps, const std::function<void()>& finishBuild,
                 ShortCuts shortCuts) {
    // Seeding before the first draw makes the result independent of the state the caller's
    // generator arrives in.
    random.Seed(static_cast<uint32_t>(job.seed));
    BuildContext context{world, random, steps};
    context.shortCuts = shortCuts;
    // The build command reads only the methods the Method list offers.
    assert(job.method >= BuildMethod::RandomTiles && job.method <= BuildMethod::Rivers);
    switch (job.method) {
        case BuildMethod::DiceIslands:
            BuildDiceIslands(context, job.landPool, job.landTiles, job.seaTiles,
                             job.initialIslandCount, job.initialIslandDie,
                             job.initialIslandExtraDie, job.initialIslandBonus,
                             job.remainingIslandDie, job.remainingIslandBonus);
            break;
        case BuildMethod::TerrainGenerator:
            BuildTerrain(context, job.landPool, job.landTiles, job.hillFactor);
            break;
        // An islandCount of 3 asks for two rivers, for 2 and then 3 regions; 1 asks for none.
        case BuildMethod::Rivers:
            BuildRivers(context, job.landPool, job.landTiles, job.seaTiles, job.islandCount,
                        job.minIslandArea);
            break;
        case BuildMethod::RandomTiles:
            BuildRandomTiles(context, job.landPool);
            break;
    }
    // Ports draw random candidates, so swapping these two calls could change the world a seed
    // gives.
    PlaceNumbers(context, job.numberPool, job.numberRule);
    PlacePorts(context, job.portCount, job.portPool);
    // The default argument is an empty function, and calling one throws std::bad_function_call.
    if (finishBuild)
        finishBuild();
}

}  // namespace hexwright
