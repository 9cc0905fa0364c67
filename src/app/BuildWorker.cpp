/*
 * Runs a build on a thread of its own and passes copies of its world to the interface thread.
 * Start copies in the prepared world and launches Run; ShowBuildStep and the callback at the job's
 * end put snapshots into news_ under mutex_, and TakeNews empties it. Stop raises a flag that cuts
 * the pauses short, then joins.
 */
#include "app/BuildWorker.h"

#include <chrono>
#include <utility>

#include "generate/RunBuildJob.h"

namespace hexwright {

int StepPauseMilliseconds(int speedIndex) {
    switch (speedIndex) {
        case Slow:
            return 500;
        case Medium:
            return 50;
        default:
            return speedIndex >= Instant ? 0 : 5;
    }
}

CBuildWorker::~CBuildWorker() {
    Stop();
}

void CBuildWorker::Start(CBuildJob job, const WorldState& preparedWorld) {
    // A worker that has finished still counts as running until it is joined, so without a Join or
    // Stop first this call does nothing.
    if (IsRunning())
        return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = false;
        news_ = {};
    }
    world_ = preparedWorld;
    thread_ = std::thread([this, job = std::move(job)]() mutable { Run(std::move(job)); });
}

BuildNews CBuildWorker::TakeNews() {
    const std::lock_guard lock(mutex_);
    return std::exchange(news_, {});
}

void CBuildWorker::Join() {
    if (thread_.joinable())
        thread_.join();
}

void CBuildWorker::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopRequested_.notify_all();
    Join();
}

void CBuildWorker::Run(CBuildJob job) {
    Pause(StepPauseMilliseconds(speed_.load()));
    RunBuildJob(std::move(job), world_, random_, *this, [this] {
        auto finished = std::make_shared<const WorldState>(world_);
        const std::lock_guard lock(mutex_);
        news_.finished = std::move(finished);
    });
}

void CBuildWorker::ShowBuildStep() {
    const int pause = StepPauseMilliseconds(speed_.load());
    if (pause == 0)
        return;
    auto step = std::make_shared<const WorldState>(world_);
    std::unique_lock lock(mutex_);
    if (stopping_)
        return;
    news_.steps.push_back(std::move(step));
    // Waiting releases the mutex, so TakeNews can collect the step during the pause and Stop can
    // end it at once.
    stopRequested_.wait_for(lock, std::chrono::milliseconds(pause), [this] { return stopping_; });
}

void CBuildWorker::Pause(int milliseconds) {
    std::unique_lock lock(mutex_);
    stopRequested_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                            [this] { return stopping_; });
}

}  // namespace hexwright
