#pragma once

#include <functional>

#include "generate/BuildJob.h"

namespace hexwright {

// Seeds the generator with the job's seed, runs the job's method, places the
// number chips and the ports, then calls finishBuild. The board must have been
// sized and cleared by the caller. The world is the same whether the build
// takes its short cuts or not. The build draws its pieces from the job's
// pools, which it leaves used up.
void RunBuildJob(CBuildJob&& job, WorldState& world, CRandomGenerator& random,
                 CBuildStepListener& steps, const std::function<void()>& finishBuild = {},
                 ShortCuts shortCuts = ShortCuts::Take);

}  // namespace hexwright
