/*
 * Drives a progress line with a hand-moved clock and compares the exact text it writes to a string
 * stream. Each progress object lives in an inner block, because what its destructor writes, or
 * leaves unwritten, is part of the check.
 */
#include "cli/ProgressLine.h"

#include <gtest/gtest.h>

#include <sstream>

namespace hexwright {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

class ProgressLineTest : public ::testing::Test {
protected:
    // The lambda reads now_ at each call, so a later Advance reaches a progress line already made.
    CProgressLine::Clock Clock() {
        return [this] { return now_; };
    }
    void Advance(milliseconds step) { now_ += step; }

    std::ostringstream terminal_;
    std::chrono::steady_clock::time_point now_{};
};

TEST_F(ProgressLineTest, ShowsCountAndTimeLeftThenWipesItself) {
    {
        CProgressLine progress(terminal_, true, 10, Clock());
        Advance(milliseconds(100));
        progress.Done(1);
        EXPECT_EQ(terminal_.str(), "") << "a short run shows nothing";
        Advance(seconds(4) - milliseconds(100));
        progress.Done(4);  // 4 s for 4 worlds: 6 s for the other 6
        // The bar has 30 cells: 30 * 4 / 10 gives 12 filled.
        EXPECT_EQ(terminal_.str(), "\r[############                  ] 4/10, about 6 s left    ");
        Advance(milliseconds(50));
        progress.Done(5);
        EXPECT_EQ(terminal_.str().find("5/10"), std::string::npos)
            << "redrawn a few times a second";
        Advance(seconds(116) - milliseconds(50));  // 120 s for 6 worlds
        progress.Done(6);
        // 120 s / 6 is 20 s a world, so the 4 left take 80 s.
        EXPECT_NE(terminal_.str().find("6/10, about 1 min 20 s left"), std::string::npos);
        // Emptied so that the last check sees only the destructor's output.
        terminal_.str("");
    }
    EXPECT_EQ(terminal_.str(), "\r\033[K");
}

TEST_F(ProgressLineTest, NothingAtAllWhenNotOnATerminal) {
    {
        CProgressLine progress(terminal_, false, 1000, Clock());
        for (int done = 1; done <= 1000; ++done) {
            Advance(seconds(1));
            progress.Done(done);
        }
        progress.Clear();
    }
    EXPECT_EQ(terminal_.str(), "");
}

}  // namespace
}  // namespace hexwright
