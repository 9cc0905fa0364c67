// One Instant build per iteration: the job copy, the method, number chips and
// ports through the job runner, with no step display.
//
// Settings: the pools of the largest sets (land: 14 of each of Pasture to
// Fields, 6 Goldmines, 10 Deserts; chips: 2 and 12 eight times, the others
// twelve; ports: Sheep 6, Ore, Wood, Clay, Wheat 4 each, 3:1 24). The 67-hex
// rectangle (size type 5) uses 40 land tiles and 11 ports, the 53-hex hexagon
// (size type 13) 35 land tiles and 10 ports: about the share of land and the
// port count of the largest real boards. Hill factor 0.5, 3 islands of at least
// 3 hexes for Rivers, the default dice for Dice Islands.
#include <benchmark/benchmark.h>

#include "TestJobs.h"
#include "generate/NumberPlacement.h"
#include "generate/RunBuildJob.h"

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

    WorldState world;
    RandomGenerator interface(2024);
    const CBuildJob job = test::MakeJob(world, interface,
                                        {.sizeType = setting.sizeType,
                                         .method = method,
                                         .landTiles = setting.landTiles,
                                         .portCount = setting.portCount,
                                         .numberRule = rule});
    const WorldState prepared = world;
    RandomGenerator random;
    SilentBuildSteps steps;
    for (auto _ : state) {
        world = prepared;
        RunBuildJob(job, world, random, steps);
        benchmark::DoNotOptimize(world.mainBoard);
    }
}

void BuildArguments(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"method", "size", "rule"});
    for (int method : {RandomTiles, DiceIslands, TerrainGenerator, Rivers}) {
        for (int sizeType : {5, 13}) {
            for (int rule : {AnyCombination, NoSameOrRedAdjacent}) {
                bench->Args({method, sizeType, rule});
            }
        }
    }
}
BENCHMARK(BM_InstantBuild)->Apply(BuildArguments)->Unit(benchmark::kMicrosecond);

// The hopeless case of "No Same or Red Adjacent": three mutually neighbouring
// hexes and a pool of one value, so two hexes spend all 10000 attempts.
void BM_HopelessNumberRule(benchmark::State& state) {
    const int chip = static_cast<int>(state.range(0));
    const int poolSize = static_cast<int>(state.range(1));
    WorldState world;
    world.mainBoard.SetSizeType(5);
    world.mainBoard.Clear();
    for (const HexPosition hex : {HexPosition{4, 4}, HexPosition{6, 4}, HexPosition{5, 3}}) {
        world.mainBoard.SetTerrain(hex.x, hex.y, Pasture);
    }
    const CWorldBoard prepared = world.mainBoard;
    TilePool pool;
    pool.AppendCopies(poolSize, chip);
    RandomGenerator random(7);
    SilentBuildSteps steps;
    for (auto _ : state) {
        world.mainBoard = prepared;
        TilePool numbers = pool;
        BuildContext context{world, random, steps};
        PlaceNumbers(context, numbers, NoSameOrRedAdjacent);
        benchmark::DoNotOptimize(world.mainBoard);
    }
}
BENCHMARK(BM_HopelessNumberRule)
    ->ArgNames({"chip", "pool"})
    ->Args({5, 3})
    ->Args({6, 12})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexwright
