/*
 * Checks, on temporary files that the fixture writes and removes, that reading a settings file
 * yields at most its first line, and no value when the path cannot be opened.
 */
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace hexwright {
namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    // The temporary stream closes at the end of its statement, so the bytes are written out before
    // the path is returned. A second call replaces the earlier content.
    std::string Write(const std::string& content) {
        std::ofstream(path_, std::ios::binary) << content;
        return path_.string();
    }
    // Removing a file that does not exist is no error, which matters for the test that never calls
    // Write.
    void TearDown() override { std::filesystem::remove(path_); }

private:
    // ctest runs each test in its own process at the same time as the others, so
    // the name carries the process and the test.
    std::filesystem::path path_ =
        std::filesystem::temp_directory_path() /
        ("hexwright-settings-file-test-" + std::to_string(::getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".hws");
};

TEST_F(SettingsFileTest, ReadsOnlyTheFirstLineWithItsLineEnd) {
    EXPECT_EQ(ReadFirstLine(Write("1,2,3\n4,5,6\n")), "1,2,3\n");
    EXPECT_EQ(ReadFirstLine(Write("1,2,3")), "1,2,3");
    EXPECT_EQ(ReadFirstLine(Write("")), "");
}

TEST_F(SettingsFileTest, StopsAtTheLengthLimitAndAtNul) {
    const std::string longLine(5000, '7');
    EXPECT_EQ(ReadFirstLine(Write(longLine))->size(), size_t{kMaxFileLineLength});
    // The explicit length 7 keeps the NUL and what follows it in the string.
    EXPECT_EQ(ReadFirstLine(Write(std::string("1,2\0,3\n", 7))), "1,2");
}

TEST_F(SettingsFileTest, MissingFilesFoldersAndEmptyPathsCannotBeOpened) {
    for (const std::string& path :
         {std::string("/nonexistent/hexwright/settings.hws"),
          std::filesystem::temp_directory_path().string(), std::string()}) {
        EXPECT_EQ(ReadFirstLine(path), std::nullopt) << path;
    }
}

}  // namespace
}  // namespace hexwright
