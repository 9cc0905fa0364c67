/*
 * Turns build settings into a shuffled, seeded order and can run it to its end. Settings pass
 * first through ReadBuild, which fills the pools, checks them and copies the remaining choices
 * into a job without drawing anything. DrawBuild then makes all the random draws of the planning,
 * so one read plan can be drawn again for many worlds. A refused plan stops before that step,
 * which leaves the generator where it stood.
 */
#include "builder/BuildCommand.h"

#include "settings/PoolLists.h"

namespace hexwright {

namespace {

// Both arrays share N, so a settings array and a piece list of different lengths do not compile. A
// smaller count stops early, which lets the deserts be added separately.
template <size_t N>
void AppendPool(CTilePool& pool, const std::array<int32_t, N>& counts, const PoolList (&lists)[N],
                size_t count = N) {
    for (size_t i = 0; i < count; ++i)
        pool.AppendCopies(counts[i], lists[i].piece);
}

}  // namespace

BuildPlan PlanBuild(const BuildSettings& settings, CRandomGenerator& interfaceRandom) {
    BuildPlan plan = ReadBuild(settings);
    if (!plan.IsRefused())
        plan.order = DrawBuild(std::move(*plan.order), interfaceRandom);
    return plan;
}

BuildPlan ReadBuild(const BuildSettings& settings) {
    // The deserts come last: the land before them takes the chips.
    constexpr size_t kDeserts = 6;
    // The split below works by index, so moving Desert in the list would count the wrong pieces as
    // chip-taking land.
    static_assert(kLandPoolLists[kDeserts].piece == TerrainKind::Desert);
    CTilePool landPool;
    AppendPool(landPool, settings.landPool, kLandPoolLists, kDeserts);
    const int chipTakingLand = landPool.Size();
    landPool.AppendCopies(settings.landPool[kDeserts], TerrainKind::Desert);
    CTilePool numberPool;
    AppendPool(numberPool, settings.numberPool, kNumberPoolLists);
    CTilePool portPool;
    AppendPool(portPool, settings.portPool, kPortPoolLists);

    const PoolCheckInput pools{landPool.Size(),    chipTakingLand,     numberPool.Size(),
                               portPool.Size(),    settings.landTiles, settings.seaTiles,
                               settings.portCount, settings.seaSupply};
    if (const std::optional<PoolShortage> shortage = FindPoolShortage(pools)) {
        BuildPlan refused{std::nullopt, shortage, std::nullopt};
        // The board keeps its hex count: each sea tile beyond the supply is turned into land. With
        // 19 land, 30 sea and a supply of 25, the fitted board has 24 land and 25 sea. If that
        // passes every check, 24 is reported. Otherwise seaCannotFit is set only when the original
        // board passes with the sea supply raised to 30, so that sea is its sole shortage.
        if (settings.seaTiles > settings.seaSupply) {
            PoolCheckInput fitted = pools;
            fitted.landTiles = settings.landTiles + settings.seaTiles - settings.seaSupply;
            fitted.seaTiles = settings.seaSupply;
            PoolCheckInput enoughSea = pools;
            enoughSea.seaSupply = settings.seaTiles;
            if (!FindPoolShortage(fitted))
                refused.landTilesThatFit = fitted.landTiles;
            else
                refused.seaCannotFit = !FindPoolShortage(enoughSea);
        }
        return refused;
    }

    BuildOrder order;
    CBuildJob& job = order.job;
    // The pool sizes were measured above, before these moves give the pools away.
    job.landPool = std::move(landPool);
    job.numberPool = std::move(numberPool);
    job.portPool = std::move(portPool);
    job.method = settings.method;
    job.landTiles = settings.landTiles;
    job.seaTiles = settings.seaTiles;
    job.portCount = settings.portCount;
    job.initialIslandCount = settings.initialIslandCount;
    job.initialIslandDie = settings.initialIslandDie;
    job.initialIslandExtraDie = settings.initialIslandExtraDie;
    job.initialIslandBonus = settings.initialIslandBonus;
    job.remainingIslandDie = settings.remainingIslandDie;
    job.remainingIslandBonus = settings.remainingIslandBonus;
    // Percent to fraction: 25 becomes 0.25.
    job.hillFactor = settings.hillPercent * 0.01;
    job.islandCount = settings.islandCount;
    job.minIslandArea = settings.minIslandArea;
    job.numberRule = settings.numberRule;
    order.sizeType = settings.sizeType;
    order.runsInstantly = settings.speed >= BuildSpeed::Instant;
    return {std::move(order), std::nullopt, std::nullopt};
}

// The order of the shuffles and the seed draw is part of the result: swapping any of them gives a
// different world for the same generator state.
BuildOrder DrawBuild(BuildOrder order, CRandomGenerator& interfaceRandom) {
    CBuildJob& job = order.job;
    job.landPool.Shuffle(interfaceRandom);
    job.numberPool.Shuffle(interfaceRandom);
    job.portPool.Shuffle(interfaceRandom);
    // The first shuffle decides which land survives the cut to landTiles, and the second mixes the
    // sea in. A pool of 20 with 18 land and 19 sea tiles ends with 37 entries. Later methods keep
    // the whole land pool.
    if (job.method <= BuildMethod::RandomTiles) {
        job.landPool.Truncate(job.landTiles);
        job.landPool.AppendCopies(job.seaTiles, TerrainKind::Sea);
        job.landPool.Shuffle(interfaceRandom);
    }
    job.seed = interfaceRandom.RandomValue();
    return order;
}

std::string BuildWorldNow(const BuildSettings& settings, WorldState& world,
                          CRandomGenerator& interfaceRandom, CBuildStepListener& steps,
                          const std::function<void()>& finishBuild) {
    return BuildWorldNow(ReadBuild(settings), world, interfaceRandom, steps, finishBuild);
}

std::string BuildWorldNow(const BuildPlan& read, WorldState& world,
                          CRandomGenerator& interfaceRandom, CBuildStepListener& steps,
                          const std::function<void()>& finishBuild) {
    if (read.IsRefused())
        return RefusalText(read.shortage);
    // The plan is const, so its order is copied here and stays unshuffled for the next build.
    RunOrderNow(DrawBuild(*read.order, interfaceRandom), world, interfaceRandom, steps,
                finishBuild);
    return {};
}

}  // namespace hexwright
