/*
 * Keeps one terminal row up to date by returning to its start and writing over it. Done takes the
 * running total, not an increment, and drops calls that come too soon by the clock. Clear erases
 * the row, after which the next Done past the initial delay draws without the redraw wait.
 */
#include "cli/ProgressLine.h"

#include <ostream>
#include <sstream>
#include <string>
#include <utility>

namespace hexwright {

namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;

// Runs shorter than this finish before a bar would help.
constexpr milliseconds kFirstDrawAfter{500};
constexpr milliseconds kRedrawEvery{200};
constexpr int kBarWidth = 30;

// Drops the smaller unit from an hour up: 3725 gives "1 h 2 min".
std::string TimeText(long long totalSeconds) {
    std::ostringstream text;
    if (totalSeconds >= 3600)
        text << totalSeconds / 3600 << " h " << totalSeconds % 3600 / 60 << " min";
    else if (totalSeconds >= 60)
        text << totalSeconds / 60 << " min " << totalSeconds % 60 << " s";
    else
        text << totalSeconds << " s";
    return text.str();
}

}  // namespace

// A total of zero or less disables the bar, so Done never divides by it. start_ calls clock_, so
// clock_ must stay declared first.
CProgressLine::CProgressLine(std::ostream& terminal, bool enabled, long long total, Clock clock)
    : terminal_(terminal),
      enabled_(enabled && total > 0),
      total_(total),
      clock_(std::move(clock)),
      start_(clock_()),
      lastDrawn_(start_) {}

CProgressLine::~CProgressLine() {
    Clear();
}

void CProgressLine::Done(long long finished) {
    if (!enabled_)
        return;
    const auto now = clock_();
    if (now - start_ < kFirstDrawAfter || (shown_ && now - lastDrawn_ < kRedrawEvery))
        return;
    lastDrawn_ = now;
    shown_ = true;
    // Needs finished within 0 to total_: 45 of 60 fills 22 of 30 cells.
    const int filled = static_cast<int>(finished * kBarWidth / total_);
    std::string line = "\r[" + std::string(filled, '#') + std::string(kBarWidth - filled, ' ') +
                       "] " + std::to_string(finished) + "/" + std::to_string(total_);
    // With nothing finished there is no pace to project. 3 of 10 after 2000 ms gives 16999 / 3000,
    // so 5 s.
    if (finished > 0) {
        const auto elapsed = duration_cast<milliseconds>(now - start_).count();
        // Rounded up: a run that is nearly done is not done.
        const long long left =
            (elapsed * (total_ - finished) + finished * 1000 - 1) / (finished * 1000);
        line += ", about " + TimeText(left) + " left";
    }
    // Padding wipes what a longer earlier line left behind.
    terminal_ << line << "    " << std::flush;
}

void CProgressLine::Clear() {
    if (!shown_)
        return;
    shown_ = false;
    terminal_ << "\r\033[K" << std::flush;
}

}  // namespace hexwright
