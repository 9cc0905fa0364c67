#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace hexwright {

// Exit statuses of the command-line tool.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitWriteFailed = 1;  // an image or the standard output
inline constexpr int kExitBuildRefused = 2;
inline constexpr int kExitUsage = 64;
inline constexpr int kExitIncompleteCode = 65;  // shown all the same, as far as it goes
inline constexpr int kExitCannotOpen = 66;

// Runs the tool on the arguments after the program's name; returns the exit
// status. A progress line goes to err only when it is a terminal.
int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           bool errIsTerminal = false);

}  // namespace hexwright
