#include "app/BuildWorker.h"

#include <chrono>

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

CBuildWorker::CBuildWorker(Publish onStep, Publish onFinished)
    : onStep_(std::move(onStep)), onFinished_(std::move(onFinished)) {}

CBuildWorker::~CBuildWorker() {
    Stop();
}

void CBuildWorker::Start(CBuildJob job, const WorldState& preparedWorld) {
    if (IsRunning())
        return;
    {
        const std::lock_guard lock(stopMutex_);
        stopping_ = false;
    }
    world_ = preparedWorld;
    thread_ = std::thread([this, job = std::move(job)]() mutable { Run(std::move(job)); });
}

void CBuildWorker::Join() {
    if (thread_.joinable())
        thread_.join();
}

void CBuildWorker::Stop() {
    {
        const std::lock_guard lock(stopMutex_);
        stopping_ = true;
    }
    stopRequested_.notify_all();
    Join();
}

void CBuildWorker::Run(CBuildJob job) {
    Pause(StepPauseMilliseconds(speed_.load()));
    RunBuildJob(std::move(job), world_, random_, *this,
                [this] { onFinished_(std::make_shared<const WorldState>(world_)); });
}

void CBuildWorker::ShowBuildStep() {
    const int pause = StepPauseMilliseconds(speed_.load());
    if (pause == 0 || IsStopping())
        return;
    onStep_(std::make_shared<const WorldState>(world_));
    Pause(pause);
}

void CBuildWorker::Pause(int milliseconds) {
    std::unique_lock lock(stopMutex_);
    stopRequested_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                            [this] { return stopping_; });
}

bool CBuildWorker::IsStopping() {
    const std::lock_guard lock(stopMutex_);
    return stopping_;
}

}  // namespace hexwright
