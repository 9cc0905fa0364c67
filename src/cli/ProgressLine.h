#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>

namespace hexwright {

// A one-line bar on a terminal for long runs: worlds done of the total and
// the time left, redrawn in place a few times a second and wiped at the end.
// Shown only when enabled (the caller knows whether the stream is a
// terminal), so pipes and files never see it.
class CProgressLine {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    CProgressLine(std::ostream& terminal, bool enabled, long long total,
                  Clock clock = std::chrono::steady_clock::now);
    ~CProgressLine();
    CProgressLine(const CProgressLine&) = delete;
    CProgressLine& operator=(const CProgressLine&) = delete;

    void Done(long long finished);
    // Wipes the line, so that a message can be written in its place.
    void Clear();

private:
    std::ostream& terminal_;
    const bool enabled_;
    const long long total_;
    const Clock clock_;
    const std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastDrawn_;
    bool shown_ = false;
};

}  // namespace hexwright
