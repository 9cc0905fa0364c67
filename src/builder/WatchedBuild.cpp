/*
 * Runs a build to its end while copying what the view needs after every step, and turns such a
 * copy back into a drawable world. The recorder reads the same WorldState the build writes to, so
 * each step is a snapshot that later steps cannot alter.
 */
#include "builder/WatchedBuild.h"

#include <algorithm>

namespace hexwright {

namespace {

class CRecordedSteps final : public CBuildStepListener {
public:
    // Keeps references only: the world and the step list must outlive the recorder.
    CRecordedSteps(const WorldState& world, std::vector<WatchedStep>& steps)
        : world_(world), steps_(steps) {}

    void ShowBuildStep() override {
        const BoardViewMode mode = world_.viewMode;
        WatchedStep& step = steps_.emplace_back();
        step.board = world_.mainBoard;
        step.mode = mode;
        if (mode == BoardViewMode::IslandPreview)
            step.island = world_.islandWorkBoard;
        // Other modes leave the heights at zero.
        if (mode == BoardViewMode::HeightMap || mode == BoardViewMode::LandMask) {
            for (int y = 0; y < kMaxBoardHeight; ++y)
                std::copy_n(world_.HeightGrid[y], kMaxBoardWidth, step.heights[y].begin());
        }
    }

private:
    const WorldState& world_;
    std::vector<WatchedStep>& steps_;
};

}  // namespace

WorldState ViewOf(const WatchedStep& step) {
    WorldState world;
    world.mainBoard = step.board;
    if (step.island)
        world.islandWorkBoard = *step.island;
    world.viewMode = step.mode;
    for (int y = 0; y < kMaxBoardHeight; ++y)
        std::copy(step.heights[y].begin(), step.heights[y].end(), world.HeightGrid[y]);
    return world;
}

WatchedBuild WatchBuildNow(const BuildPlan& read, CRandomGenerator& interfaceRandom) {
    WatchedBuild watched;
    if (read.IsRefused()) {
        watched.shortage = read.shortage;
        return watched;
    }
    BuildOrder order = DrawBuild(*read.order, interfaceRandom);
    // Keeps the job from reseeding the interface generator, which therefore moves on only by the
    // draws made above.
    order.runsInstantly = false;
    WorldState world;
    CRecordedSteps steps(world, watched.steps);
    // RunOrderNow prepares the boards again, but the cleared board has to be recorded before the
    // job starts.
    PrepareBoards(world, order.sizeType);
    steps.ShowBuildStep();
    RunOrderNow(std::move(order), world, interfaceRandom, steps);
    return watched;
}

}  // namespace hexwright
