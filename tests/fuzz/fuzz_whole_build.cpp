// Builds a world from arbitrary settings text and seed, as an Instant press
// of Build World does (pool checks, plan, method, chips, ports), and checks
// the finished world: chips only on chip-taking land, ports only where the
// port rules allow, no more land and sea than asked for, a world code that
// gives the same board back, and the same world and generator state when the
// build follows the rules literally instead of taking its short cuts.
//
// Input: four bytes of seed (little-endian), then the settings text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "../generate/WorldRules.h"
#include "builder/BuildCommand.h"
#include "generate/RunBuildJob.h"
#include "settings/SettingsModel.h"
#include "worldcode/WorldCode.h"

namespace {

using namespace hexwright;

void Require(bool holds, const std::string& what) {
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", what.c_str());
    std::abort();
}

void CountsStayWithinTheAsk(const CWorldBoard& board, const CBuildJob& job) {
    int land = 0;
    int sea = 0;
    board.ForEachHex([&](int x, int y) {
        land += IsLand(board.Terrain(x, y)) ? 1 : 0;
        sea += board.Terrain(x, y) == TerrainKind::Sea ? 1 : 0;
    });
    Require(land <= job.landTiles,
            "land " + std::to_string(land) + " of " + std::to_string(job.landTiles) + " asked");
    Require(sea <= job.seaTiles,
            "sea " + std::to_string(sea) + " of " + std::to_string(job.seaTiles) + " asked");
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
// with or without the short cuts.
Outcome BuildAgain(const CSettingsModel& model, uint32_t seed, ShortCuts shortCuts) {
    CRandomGenerator interfaceRandom(seed);
    BuildPlan plan = PlanBuild(model, interfaceRandom);
    BuildOrder& order = *plan.order;
    WorldState world;
    PrepareBoards(world, order.sizeType);
    CSilentBuildSteps steps;
    CRandomGenerator workerRandom;
    CRandomGenerator& random = order.runsInstantly ? interfaceRandom : workerRandom;
    RunBuildJob(std::move(order.job), world, random, steps, {}, shortCuts);
    return {world.mainBoard, random.State()};
}

void TheRulesLiterallyGiveTheSameWorld(const CSettingsModel& model, uint32_t seed,
                                       const CWorldBoard& built) {
    const Outcome shortCut = BuildAgain(model, seed, ShortCuts::Take);
    const Outcome literal = BuildAgain(model, seed, ShortCuts::Literal);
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
    BuildPlan plan = PlanBuild(model, planRandom);
    if (plan.IsRefused())
        return 0;

    WorldState world;
    CRandomGenerator interfaceRandom(seed);
    CSilentBuildSteps steps;
    Require(BuildWorldNow(model, world, interfaceRandom, steps).empty(), "build refused");

    const CWorldBoard& board = world.mainBoard;
    Require(board.sizeType == plan.order->sizeType, "board of another size");
    Require(test::ChipRuleBroken(board, false).empty(), test::ChipRuleBroken(board, false));
    Require(test::PortRuleBroken(board).empty(), test::PortRuleBroken(board));
    CountsStayWithinTheAsk(board, plan.order->job);
    RoundTripsThroughItsCode(board);
    TheRulesLiterallyGiveTheSameWorld(model, seed, board);
    return 0;
}
