#include "builder/BuildCommand.h"

#include <algorithm>
#include <span>

#include "builder/PoolChecks.h"
#include "settings/PoolLists.h"

namespace hexwright {

using namespace ControlId;

namespace {

int SelectedIndex(const CSettingsModel& model, ControlPage page, int id) {
    return model.Combo(page, id).Selection();
}

// Pool lists list the counts 0, 1, 2, ... so the selected index is the count.
CTilePool ReadPool(const CSettingsModel& model, ControlPage page, std::span<const PoolList> lists) {
    CTilePool pool;
    for (const PoolList& list : lists)
        pool.AppendCopies(SelectedIndex(model, page, list.id), list.piece);
    return pool;
}

}  // namespace

BuildPlan PlanBuild(const CSettingsModel& model, CRandomGenerator& interfaceRandom) {
    BuildPlan plan = ReadBuild(model);
    if (!plan.IsRefused())
        plan.order = DrawBuild(std::move(*plan.order), interfaceRandom);
    return plan;
}

BuildPlan ReadBuild(const CSettingsModel& model) {
    // The deserts come last: the land before them takes the chips.
    static_assert(kLandPoolLists[6].piece == TerrainKind::Desert);
    CTilePool landPool =
        ReadPool(model, ControlPage::LandPool, std::span(kLandPoolLists).first<6>());
    const int chipTakingLand = landPool.Size();
    landPool.AppendCopies(SelectedIndex(model, ControlPage::LandPool, kDesertList),
                          TerrainKind::Desert);
    CTilePool numberPool = ReadPool(model, ControlPage::NumberPool, kNumberPoolLists);
    CTilePool portPool = ReadPool(model, ControlPage::PortPool, kPortPoolLists);

    const CSliderModel& tiles = model.Slider(kTileSlider);
    const int landTiles = tiles.Position();
    const int seaTiles = tiles.Maximum() - landTiles;
    const int portCount = SelectedIndex(model, ControlPage::MainDialog, kPortsList);
    const int seaSupply = LandCountForSets(model.ReadSetSelection(), TerrainKind::Sea);
    // A list with no selection, as in a model no settings were applied to,
    // builds with its first entry: Random Tiles, Any Combination.
    const int method = std::max(0, SelectedIndex(model, ControlPage::MainDialog, kMethodList));

    const PoolCheckInput pools{landPool.Size(), chipTakingLand, numberPool.Size(), portPool.Size(),
                               landTiles,       seaTiles,       portCount,         seaSupply};
    std::string refusal = CheckPools(pools);
    if (!refusal.empty()) {
        BuildPlan refused{std::nullopt, std::move(refusal), std::nullopt};
        if (seaTiles > seaSupply) {
            PoolCheckInput fitted = pools;
            fitted.landTiles = tiles.Maximum() - seaSupply;
            fitted.seaTiles = seaSupply;
            PoolCheckInput enoughSea = pools;
            enoughSea.seaSupply = seaTiles;
            if (CheckPools(fitted).empty())
                refused.landTilesThatFit = fitted.landTiles;
            else
                refused.seaCannotFit = CheckPools(enoughSea).empty();
        }
        return refused;
    }

    auto index = [&model](int id) { return SelectedIndex(model, ControlPage::MainDialog, id); };
    BuildOrder order;
    CBuildJob& job = order.job;
    job.landPool = std::move(landPool);
    job.numberPool = std::move(numberPool);
    job.portPool = std::move(portPool);
    job.method = method;
    job.landTiles = landTiles;
    job.seaTiles = seaTiles;
    job.portCount = portCount;
    job.initialIslandCount = index(kInitialIslandCountList) + 1;
    auto dice = [&model](int id) { return model.MainCombo(id).SelectedItemData(); };
    job.initialIslandDie = dice(kInitialIslandDieList);
    job.initialIslandExtraDie = dice(kInitialIslandExtraDieList);
    job.initialIslandBonus = index(kInitialIslandBonusList);
    job.remainingIslandDie = dice(kRemainingIslandDieList);
    job.remainingIslandBonus = index(kRemainingIslandBonusList);
    job.hillFactor = model.Slider(kHillSlider).Position() * 0.01;
    job.islandCount = index(kIslandCountList) + 2;
    job.minIslandArea = index(kMinIslandAreaList) + 1;
    job.numberRule = std::max(0, index(kNumbersList));
    order.sizeType = model.MainCombo(kSizeList).SelectedItemData();
    order.runsInstantly = index(kSpeedList) >= BuildSpeed::Instant;
    return {std::move(order), {}, std::nullopt};
}

BuildOrder DrawBuild(BuildOrder order, CRandomGenerator& interfaceRandom) {
    CBuildJob& job = order.job;
    job.landPool.Shuffle(interfaceRandom);
    job.numberPool.Shuffle(interfaceRandom);
    job.portPool.Shuffle(interfaceRandom);
    if (job.method <= BuildMethod::RandomTiles) {
        job.landPool.Truncate(job.landTiles);
        job.landPool.AppendCopies(job.seaTiles, TerrainKind::Sea);
        job.landPool.Shuffle(interfaceRandom);
    }
    job.seed = interfaceRandom.RandomValue();
    return order;
}

std::string BuildWorldNow(const CSettingsModel& model, WorldState& world,
                          CRandomGenerator& interfaceRandom, CBuildStepListener& steps,
                          const std::function<void()>& finishBuild) {
    return BuildWorldNow(ReadBuild(model), world, interfaceRandom, steps, finishBuild);
}

std::string BuildWorldNow(const BuildPlan& read, WorldState& world,
                          CRandomGenerator& interfaceRandom, CBuildStepListener& steps,
                          const std::function<void()>& finishBuild) {
    if (read.IsRefused())
        return read.refusal;
    RunOrderNow(DrawBuild(*read.order, interfaceRandom), world, interfaceRandom, steps,
                finishBuild);
    return {};
}

}  // namespace hexwright
