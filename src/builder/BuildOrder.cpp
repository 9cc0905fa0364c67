/*
 * Sizes a world's boards for an order and then runs its job on the calling thread, with the
 * order's speed deciding which generator the job draws from.
 */
#include "builder/BuildOrder.h"

#include <utility>

#include "generate/RunBuildJob.h"

namespace hexwright {

void PrepareBoards(WorldState& world, int32_t sizeType) {
    world.mainBoard.SetSizeType(sizeType);
    world.mainBoard.Clear();
    world.islandWorkBoard.SetSizeType(IslandWorkSizeType(sizeType));
}

void RunOrderNow(BuildOrder order, WorldState& world, CRandomGenerator& interfaceRandom,
                 CBuildStepListener& steps, const std::function<void()>& finishBuild) {
    PrepareBoards(world, order.sizeType);
    if (order.runsInstantly) {
        RunBuildJob(std::move(order.job), world, interfaceRandom, steps, finishBuild);
    } else {
        // Lives for this call only, so interfaceRandom stays where DrawBuild left it.
        CRandomGenerator workerRandom;
        RunBuildJob(std::move(order.job), world, workerRandom, steps, finishBuild);
    }
}

}  // namespace hexwright
