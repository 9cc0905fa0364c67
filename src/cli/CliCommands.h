#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace hexwright {

// Exit statuses of the command-line tool.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitImageFailed = 1;
inline constexpr int kExitBuildRefused = 2;
inline constexpr int kExitUsage = 64;
inline constexpr int kExitCannotOpen = 66;

// Runs the tool on the arguments after the program's name; returns the exit
// status.
int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace hexwright
