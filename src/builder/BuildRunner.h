#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "board/WorldState.h"
#include "builder/BuildOrder.h"
#include "generate/BuildJob.h"
#include "generate/RandomGenerator.h"

namespace hexwright {

// The pause after a watched step, by Speed index: 500 ms Slow, 50 ms Medium,
// 5 ms Fast and for no selection; 0 for Instant, which shows no steps.
int StepPauseMilliseconds(int speedIndex);

// What a watched build has published since the caller last looked.
struct BuildNews {
    std::vector<std::shared_ptr<const WorldState>> steps;  // oldest first
    std::shared_ptr<const WorldState> finished;            // set once, at the end
};

enum class BuildStart {
    Finished,  // an instant order: the world holds the finished build
    Watched,   // the worker builds; collect its news until `finished` is set
};

// Runs the builds of a front end that shows them: an instant order at once,
// any other on one worker thread that builds into a world of its own. After
// every step the worker publishes a copy of its world (boards are small plain
// values) under a lock and pauses as the current speed says; the owner's
// thread collects the copies with TakeNews and never touches the worker's
// world. Whoever picks the order (the build command, or a search that chose
// the seed first) starts it the same way.
//
// All members but SetSpeed belong to the owner's thread.
class CBuildRunner final : private CBuildStepListener {
public:
    CBuildRunner() = default;
    // Stops a running build.
    ~CBuildRunner() override;

    CBuildRunner(const CBuildRunner&) = delete;
    CBuildRunner& operator=(const CBuildRunner&) = delete;

    // Prepares the world's boards for the order, then either runs an instant
    // order to its end (steps unseen) or starts the worker on a copy of the
    // prepared world; `world` then holds the cleared board, the first step to
    // show, and the worker first makes that step's pause. A build still
    // running is stopped first.
    BuildStart Start(BuildOrder order, WorldState& world, CRandomGenerator& interfaceRandom);
    // Whether a watched build was started and not yet joined.
    bool IsRunning() const { return thread_.joinable(); }
    // Takes what was published so far.
    BuildNews TakeNews();
    // Waits for the worker; call once its finished world was collected.
    void Join();
    // Ends a build early: no further pauses or step copies, then joins.
    void Stop();

    // Any thread. The Speed index, read again at every step.
    void SetSpeed(int speedIndex) { speed_.store(speedIndex); }

private:
    void ShowBuildStep() override;
    void Run(CBuildJob job);
    void Pause(int milliseconds);

    std::atomic<int> speed_{BuildSpeed::Instant};
    std::mutex mutex_;
    std::condition_variable stopRequested_;
    bool stopping_ = false;  // guarded by mutex_
    BuildNews news_;         // guarded by mutex_
    // Worker thread only, between Start and Join.
    WorldState world_;
    CRandomGenerator random_;
    std::thread thread_;
};

}  // namespace hexwright
