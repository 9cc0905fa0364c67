#include "builder/WatchedBuild.h"

namespace hexwright {

namespace {

class CRecordedSteps final : public CBuildStepListener {
public:
    CRecordedSteps(const WorldState& world, std::vector<WatchedStep>& steps)
        : world_(world), steps_(steps) {}

    void ShowBuildStep() override {
        const bool island = world_.viewMode == BoardViewMode::IslandPreview;
        steps_.push_back(
            {world_.mainBoard, island ? std::optional(world_.islandWorkBoard) : std::nullopt});
    }

private:
    const WorldState& world_;
    std::vector<WatchedStep>& steps_;
};

}  // namespace

WatchedBuild WatchBuildNow(const BuildPlan& read, CRandomGenerator& interfaceRandom) {
    WatchedBuild watched;
    if (read.IsRefused()) {
        watched.refusal = read.refusal;
        watched.shortage = read.shortage;
        return watched;
    }
    BuildOrder order = DrawBuild(*read.order, interfaceRandom);
    order.runsInstantly = false;
    WorldState world;
    CRecordedSteps steps(world, watched.steps);
    PrepareBoards(world, order.sizeType);
    steps.ShowBuildStep();
    RunOrderNow(std::move(order), world, interfaceRandom, steps);
    return watched;
}

}  // namespace hexwright
