/*
 * Runs instant orders on the caller's thread and other orders on a worker that builds in world_.
 * The worker calls ShowBuildStep after a step, which queues a snapshot in news_ and waits;
 * TakeNews empties that queue from the owner's side. The mutex guards news_ and stopping_, and the
 * condition variable cuts a wait short when Stop is called.
 */
#include "builder/BuildRunner.h"

#include <chrono>
#include <utility>

#include "generate/RunBuildJob.h"

namespace hexwright {

int StepPauseMilliseconds(int speedIndex) {
    switch (speedIndex) {
        case BuildSpeed::Slow:
            return 500;
        case BuildSpeed::Medium:
            return 50;
        default:
            return speedIndex >= BuildSpeed::Instant ? 0 : 5;
    }
}

CBuildRunner::~CBuildRunner() {
    Stop();
}

BuildStart CBuildRunner::Start(BuildOrder order, WorldState& world,
                               CRandomGenerator& interfaceRandom) {
    if (order.runsInstantly) {
        CSilentBuildSteps unseen;
        RunOrderNow(std::move(order), world, interfaceRandom, unseen);
        return BuildStart::Finished;
    }
    Stop();
    PrepareBoards(world, order.sizeType);
    {
        const std::lock_guard lock(mutex_);
        // The old worker has been joined by now. Unless the flag goes back to false, the new
        // worker's waits would end at once and no step would be published.
        stopping_ = false;
        news_ = {};
    }
    world_ = world;
    thread_ = std::thread([this, job = std::move(order.job)]() mutable { Run(std::move(job)); });
    return BuildStart::Watched;
}

BuildNews CBuildRunner::TakeNews() {
    const std::lock_guard lock(mutex_);
    return std::exchange(news_, {});
}

void CBuildRunner::Join() {
    if (thread_.joinable())
        thread_.join();
}

void CBuildRunner::Stop() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so the worker can't test the flag, miss the notification and then
        // sleep out its whole pause.
        stopping_ = true;
    }
    stopRequested_.notify_all();
    Join();
}

void CBuildRunner::Run(CBuildJob job) {
    Pause(StepPauseMilliseconds(speed_.load()));
    RunBuildJob(std::move(job), world_, random_, *this, [this] {
        auto finished = std::make_shared<const WorldState>(world_);
        const std::lock_guard lock(mutex_);
        news_.finished = std::move(finished);
    });
}

void CBuildRunner::ShowBuildStep() {
    const int pause = StepPauseMilliseconds(speed_.load());
    if (pause == 0)
        return;
    // Copied before the lock is taken, so TakeNews needn't wait while a world is copied.
    auto step = std::make_shared<const WorldState>(world_);
    std::unique_lock lock(mutex_);
    if (stopping_)
        return;
    news_.steps.push_back(std::move(step));
    stopRequested_.wait_for(lock, std::chrono::milliseconds(pause), [this] { return stopping_; });
}

void CBuildRunner::Pause(int milliseconds) {
    std::unique_lock lock(mutex_);
    stopRequested_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                            [this] { return stopping_; });
}

}  // namespace hexwright
