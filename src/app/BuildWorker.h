#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "board/WorldState.h"
#include "generate/BuildJob.h"
#include "generate/RandomGenerator.h"

namespace hexwright {

// The pause after a watched step, by Speed index: 500 ms Slow, 50 ms Medium,
// 5 ms Fast and for no selection; 0 for Instant, which shows no steps.
int StepPauseMilliseconds(int speedIndex);
inline bool ShowsSteps(int speedIndex) {
    return StepPauseMilliseconds(speedIndex) > 0;
}

// The one build worker of a watched build. It builds into a world of its own
// and hands copies to the interface thread through the publish callbacks,
// which run on the worker and must only post; the interface thread never
// reads the worker's world.
class CBuildWorker final : private BuildStepListener {
public:
    using Publish = std::function<void(std::shared_ptr<const WorldState>)>;

    // onStep gets the world after each shown step; onFinished the finished
    // world, as the worker's last act.
    CBuildWorker(Publish onStep, Publish onFinished);
    ~CBuildWorker() override;

    CBuildWorker(const CBuildWorker&) = delete;
    CBuildWorker& operator=(const CBuildWorker&) = delete;

    // Interface thread. Whether a build was started and not yet joined.
    bool IsRunning() const { return thread_.joinable(); }
    // Starts the job on a copy of the prepared world. The worker first makes
    // the pause of the step the interface thread showed before the start.
    void Start(CBuildJob job, const WorldState& preparedWorld);
    // Waits for the worker once it has published its finished world.
    void Join();
    // Ends a build early: no further pauses or step copies, then joins.
    void Stop();

    // Any thread. The Speed setting, read again at every step.
    void SetSpeed(int speedIndex) { speed_.store(speedIndex); }

private:
    void ShowBuildStep() override;
    void Run(CBuildJob job);
    void Pause(int milliseconds);
    bool IsStopping();

    Publish onStep_;
    Publish onFinished_;
    std::atomic<int> speed_{Instant};
    std::mutex stopMutex_;
    std::condition_variable stopRequested_;
    bool stopping_ = false;  // guarded by stopMutex_
    // Worker thread only, between Start and Join.
    WorldState world_;
    RandomGenerator random_;
    std::thread thread_;
};

}  // namespace hexwright
