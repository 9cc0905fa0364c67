#pragma once

#include <functional>

#include "generate/BuildJob.h"

namespace hexwright {

// Seeds the generator with the job's seed, runs the job's method, places the
// number chips and the ports, then calls finishBuild. The board must have been
// sized and cleared by the caller. search says how chip and port searches
// that cannot succeed spend their draws; the world is the same either way.
void RunBuildJob(CBuildJob job, WorldState& world, RandomGenerator& random,
                 BuildStepListener& steps, const std::function<void()>& finishBuild = {},
                 HopelessSearch search = HopelessSearch::Jump);

}  // namespace hexwright
