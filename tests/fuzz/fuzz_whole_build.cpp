// Builds a world from arbitrary settings text and seed, as an Instant press
// of Build World does (pool checks, plan, method, chips, ports), and checks
// the finished world: chips only on chip-taking land, ports only where the
// port rules allow, every hex land or sea with as much land as the method
// lays, a world code that gives the same board back, and the same world and
// generator state when the build follows the rules literally, watched step by
// step, instead of taking its short cuts.
//
// Input: four bytes of seed (little-endian), then the settings text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../generate/WorldRules.h"
#include "Require.h"
#include "builder/BuildCommand.h"
#include "generate/RunBuildJob.h"
#include "settings/SettingsModel.h"
#include "worldcode/WorldCode.h"

namespace {

using namespace hexwright;

using fuzz::Require;

// What a watched build of the Terrain Generator shows: the heights as the
// last height-map step leaves them, and the land mask.
class CTerrainWatch final : public CBuildStepListener {
public:
    explicit CTerrainWatch(const WorldState& world) : world_(world) {}
    void ShowBuildStep() override {
        if (world_.viewMode == BoardViewMode::HeightMap)
            std::memcpy(heights, world_.HeightGrid, sizeof heights);
        else if (world_.viewMode == BoardViewMode::LandMask)
            std::memcpy(mask, world_.HeightGrid, sizeof mask);
    }
    double heights[kMaxBoardHeight][kMaxBoardWidth] = {};
    double mask[kMaxBoardHeight][kMaxBoardWidth] = {};

private:
    const WorldState& world_;
};

// Every method but the Terrain Generator lays exactly the land tiles asked
// for. The Terrain Generator makes land of every hex at least as high as the
// landTiles-th highest, after the heights of each pair of columns are
// averaged: more land than asked only for hexes tied at that height, and
// never more than the land pool holds.
void LandIsWhatTheMethodLays(const CWorldBoard& board, const CBuildJob& job, int landPoolSize,
                             const CTerrainWatch& watch) {
    int land = 0;
    int sea = 0;
    int hexes = 0;
    board.ForEachHex([&](int x, int y) {
        land += IsLand(board.Terrain(x, y)) ? 1 : 0;
        sea += board.Terrain(x, y) == TerrainKind::Sea ? 1 : 0;
        ++hexes;
    });
    const std::string counts = "land " + std::to_string(land) + " of " +
                               std::to_string(job.landTiles) + " asked, pool " +
                               std::to_string(landPoolSize);
    Require(land + sea == hexes, "a hex neither land nor sea: " + counts);
    if (job.method != BuildMethod::TerrainGenerator) {
        Require(land == job.landTiles, counts);
        return;
    }
    if (job.landTiles == 0) {
        Require(land == 0, counts);
        return;
    }
    std::vector<double> heights;
    int maskLand = 0;
    board.ForEachHex([&](int x, int y) {
        const int pair = x - x % 2;
        const double height = pair + 1 < board.width
                                  ? (watch.heights[y][pair] + watch.heights[y][pair + 1]) * 0.5
                                  : watch.heights[y][x];
        heights.push_back(height);
        maskLand += watch.mask[y][x] > 0.0 ? 1 : 0;
    });
    std::sort(heights.begin(), heights.end(), std::greater<>());
    const double threshold = heights[std::min<size_t>(job.landTiles, heights.size()) - 1];
    const auto atLeast = std::count_if(heights.begin(), heights.end(),
                                       [&](double height) { return height >= threshold; });
    Require(maskLand == atLeast, "mask of " + std::to_string(maskLand) + " hexes, " +
                                     std::to_string(atLeast) + " at the threshold or above");
    Require(land == std::min(maskLand, landPoolSize), counts);
}

void RoundTripsThroughItsCode(const CWorldBoard& board) {
    const std::string code = EncodeWorldCode(board);
    CWorldBoard decoded;
    DecodeWorldCode(code, decoded);
    Require(decoded == board, "world code " + code + " decodes to another board");
}

struct Outcome {
    CWorldBoard board;
    uint32_t jobRandomState = 0;
};

// The build command's steps again, on the generator the speed calls for,
// with or without the short cuts, into the world given.
Outcome BuildAgain(const CSettingsModel& model, uint32_t seed, ShortCuts shortCuts,
                   WorldState& world, CBuildStepListener& steps) {
    CRandomGenerator interfaceRandom(seed);
    BuildPlan plan = PlanBuild(ReadBuildSettings(model), interfaceRandom);
    BuildOrder& order = *plan.order;
    PrepareBoards(world, order.sizeType);
    CRandomGenerator workerRandom;
    CRandomGenerator& random = order.runsInstantly ? interfaceRandom : workerRandom;
    RunBuildJob(std::move(order.job), world, random, steps, {}, shortCuts);
    return {world.mainBoard, random.State()};
}

// The literal build is watched, so that its steps are told as well.
void TheRulesLiterallyGiveTheSameWorld(const CSettingsModel& model, uint32_t seed,
                                       const CWorldBoard& built, WorldState& literalWorld,
                                       CTerrainWatch& watch) {
    WorldState shortCutWorld;
    CSilentBuildSteps silent;
    const Outcome shortCut = BuildAgain(model, seed, ShortCuts::Take, shortCutWorld, silent);
    const Outcome literal = BuildAgain(model, seed, ShortCuts::Literal, literalWorld, watch);
    Require(shortCut.board == built, "the build command's steps give another world");
    Require(literal.board == shortCut.board, "the short cuts change the world");
    Require(literal.jobRandomState == shortCut.jobRandomState,
            "the short cuts change the generator state");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint32_t seed = 0;
    const size_t seedBytes = size < 4 ? size : 4;
    for (size_t i = 0; i < seedBytes; ++i)
        seed |= static_cast<uint32_t>(data[i]) << (8 * i);
    const std::string_view text(reinterpret_cast<const char*>(data + seedBytes), size - seedBytes);
    CSettingsModel model;
    model.ApplySettingsText(text);

    CRandomGenerator planRandom(seed);
    BuildPlan plan = PlanBuild(ReadBuildSettings(model), planRandom);
    Require(plan.IsRefused() == plan.shortage.has_value(),
            "a build refused without a shortage, or a shortage that refuses nothing");
    if (plan.IsRefused())
        return 0;

    WorldState world;
    CRandomGenerator interfaceRandom(seed);
    CSilentBuildSteps steps;
    Require(BuildWorldNow(ReadBuildSettings(model), world, interfaceRandom, steps).empty(),
            "build refused");

    const CWorldBoard& board = world.mainBoard;
    Require(board.sizeType == plan.order->sizeType, "board of another size");
    Require(test::ChipRuleBroken(board, false).empty(), test::ChipRuleBroken(board, false));
    Require(test::PortRuleBroken(board).empty(), test::PortRuleBroken(board));
    RoundTripsThroughItsCode(board);
    WorldState literalWorld;
    CTerrainWatch watch(literalWorld);
    TheRulesLiterallyGiveTheSameWorld(model, seed, board, literalWorld, watch);
    LandIsWhatTheMethodLays(board, plan.order->job, plan.order->job.landPool.Size(), watch);
    return 0;
}
