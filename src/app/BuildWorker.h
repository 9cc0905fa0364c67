#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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

// What a running build has published since the interface thread last looked.
struct BuildNews {
    std::vector<std::shared_ptr<const WorldState>> steps;  // oldest first
    std::shared_ptr<const WorldState> finished;            // set once, at the end
};

// The one build worker of a watched build. It builds into a world of its own
// and publishes copies of it, each step's and the finished one, under a lock;
// the interface thread collects them with TakeNews and never touches the
// worker's world. No window call crosses the threads.
class CBuildWorker final : private BuildStepListener {
public:
    CBuildWorker() = default;
    ~CBuildWorker() override;

    CBuildWorker(const CBuildWorker&) = delete;
    CBuildWorker& operator=(const CBuildWorker&) = delete;

    // Interface thread. Whether a build was started and not yet joined.
    bool IsRunning() const { return thread_.joinable(); }
    // Starts the job on a copy of the prepared world. The worker first makes
    // the pause of the step the interface thread showed before the start.
    void Start(CBuildJob job, const WorldState& preparedWorld);
    // Takes what was published so far.
    BuildNews TakeNews();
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

    std::atomic<int> speed_{Instant};
    std::mutex mutex_;
    std::condition_variable stopRequested_;
    bool stopping_ = false;  // guarded by mutex_
    BuildNews news_;         // guarded by mutex_
    // Worker thread only, between Start and Join.
    WorldState world_;
    RandomGenerator random_;
    std::thread thread_;
};

}  // namespace hexwright
