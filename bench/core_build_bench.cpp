// One Instant build per iteration: the job copy, the method, number chips and
// ports through the job runner, with no step display.
//
// Settings: the pools of the largest sets (land: 14 of each of Pasture to
// Fields, 6 Goldmines, 10 Deserts; chips: 2 and 12 eight times, the others
// twelve; ports: Sheep 6, Ore, Wood, Clay, Wheat 4 each, 3:1 24). The 67-hex
// rectangle (size type 5) uses 40 land tiles and 11 ports, the 53-hex hexagon
// (size type 13) 35 land tiles and 10 ports: about the share of land and the
// port count of the largest real boards. Hill factor 0.5, 3 islands of at least
// 3 hexes for Rivers, the default dice for Dice Islands. The last argument
// says whether the build takes its short cuts (1) or follows the rules
// literally (0), to weigh what each short cut saves.
#include <benchmark/benchmark.h>

#include "TestJobs.h"
#include "builder/BuildCommand.h"
#include "builder/BuildOrder.h"
#include "generate/NumberPlacement.h"
#include "generate/RunBuildJob.h"
#include "settings/SettingsModel.h"

namespace hexwright {
namespace {

struct BoardSetting {
    int sizeType;
    int landTiles;
    int portCount;
};

BoardSetting SettingFor(int sizeType) {
    return sizeType == 5 ? BoardSetting{5, 40, 11} : BoardSetting{13, 35, 10};
}

void BM_InstantBuild(benchmark::State& state) {
    const int method = static_cast<int>(state.range(0));
    const BoardSetting setting = SettingFor(static_cast<int>(state.range(1)));
    const int rule = static_cast<int>(state.range(2));
    const ShortCuts shortCuts = state.range(3) != 0 ? ShortCuts::Take : ShortCuts::Literal;

    WorldState world;
    CRandomGenerator interface(2024);
    const CBuildJob job = test::MakeJob(world, interface,
                                        {.sizeType = setting.sizeType,
                                         .method = method,
                                         .landTiles = setting.landTiles,
                                         .portCount = setting.portCount,
                                         .numberRule = rule});
    const WorldState prepared = world;
    CRandomGenerator random;
    CSilentBuildSteps steps;
    for (auto _ : state) {
        world = prepared;
        RunBuildJob(CBuildJob(job), world, random, steps, {}, shortCuts);
        benchmark::DoNotOptimize(world.mainBoard);
    }
}

void BuildArguments(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"method", "size", "rule", "shortcuts"});
    for (int method : {BuildMethod::RandomTiles, BuildMethod::DiceIslands,
                       BuildMethod::TerrainGenerator, BuildMethod::Rivers}) {
        for (int sizeType : {5, 13}) {
            for (int rule : {NumberRule::AnyCombination, NumberRule::NoSameOrRedAdjacent}) {
                for (int shortCuts : {1, 0})
                    bench->Args({method, sizeType, rule, shortCuts});
            }
        }
    }
}
BENCHMARK(BM_InstantBuild)->Apply(BuildArguments)->Unit(benchmark::kMicrosecond);

// One Instant build per iteration of a preset with the given method. The
// seeds go round a fixed set of worlds, so the time is that of an average
// world of those settings, the same worlds whatever the iteration count.
void BM_PresetBuild(benchmark::State& state) {
    const int preset = static_cast<int>(state.range(0));
    const int method = static_cast<int>(state.range(1));
    const ShortCuts shortCuts = state.range(2) != 0 ? ShortCuts::Take : ShortCuts::Literal;

    // The defaults first, as the window and the command-line tool start from:
    // a preset leaves the method's own lists (numbers, islands) as they are.
    CSettingsModel model;
    model.ApplySettingsText("");
    model.OnSelectionChanged(ControlId::kPresetList, preset);
    model.OnSelectionChanged(ControlId::kMethodList, method);
    CRandomGenerator interface(2024);
    const BuildPlan plan = PlanBuild(ReadBuildSettings(model), interface);
    if (!plan.order) {
        state.SkipWithError(RefusalText(plan.shortage).c_str());
        return;
    }
    WorldState world;
    PrepareBoards(world, plan.order->sizeType);
    const WorldState prepared = world;
    CBuildJob job = plan.order->job;
    const auto firstSeed = static_cast<uint32_t>(job.seed);
    constexpr uint32_t kWorlds = 512;
    uint32_t worldIndex = 0;
    CRandomGenerator random;
    CSilentBuildSteps steps;
    for (auto _ : state) {
        world = prepared;
        job.seed = static_cast<int32_t>(firstSeed + worldIndex);
        worldIndex = (worldIndex + 1) % kWorlds;
        RunBuildJob(CBuildJob(job), world, random, steps, {}, shortCuts);
        benchmark::DoNotOptimize(world.mainBoard);
    }
}
BENCHMARK(BM_PresetBuild)
    ->ArgNames({"preset", "method", "shortcuts"})
    ->ArgsProduct({benchmark::CreateDenseRange(1, 7, 1),
                   {BuildMethod::RandomTiles, BuildMethod::DiceIslands,
                    BuildMethod::TerrainGenerator, BuildMethod::Rivers},
                   {1, 0}})
    ->Unit(benchmark::kMicrosecond);

// The hopeless case of "No Same or Red Adjacent": three mutually neighbouring
// hexes and a pool of one value, so two hexes spend all 10000 attempts.
void BM_HopelessNumberRule(benchmark::State& state) {
    const int chip = static_cast<int>(state.range(0));
    const int poolSize = static_cast<int>(state.range(1));
    WorldState world;
    world.mainBoard.SetSizeType(5);
    world.mainBoard.Clear();
    for (const HexPosition hex : {HexPosition{4, 4}, HexPosition{6, 4}, HexPosition{5, 3}}) {
        world.mainBoard.SetTerrain(hex.x, hex.y, TerrainKind::Pasture);
    }
    const CWorldBoard prepared = world.mainBoard;
    CTilePool pool;
    pool.AppendCopies(poolSize, chip);
    CRandomGenerator random(7);
    CSilentBuildSteps steps;
    for (auto _ : state) {
        world.mainBoard = prepared;
        CTilePool numbers = pool;
        BuildContext context{world, random, steps};
        context.shortCuts = state.range(2) != 0 ? ShortCuts::Take : ShortCuts::Literal;
        PlaceNumbers(context, numbers, NumberRule::NoSameOrRedAdjacent);
        benchmark::DoNotOptimize(world.mainBoard);
    }
}
BENCHMARK(BM_HopelessNumberRule)
    ->ArgNames({"chip", "pool", "shortcuts"})
    ->ArgsProduct({{5}, {3}, {1, 0}})
    ->ArgsProduct({{6}, {12}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexwright
