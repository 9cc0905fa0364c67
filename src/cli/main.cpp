/*
 * Passes the arguments, without the program's name, and the standard streams to RunCli, whose
 * result becomes the exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>

#include <cstdio>
#else
#include <unistd.h>
#endif

#include "cli/CliCommands.h"

namespace {

bool StandardErrorIsTerminal() {
#ifdef _WIN32
    return ::_isatty(_fileno(stderr)) != 0;
#else
    return ::isatty(STDERR_FILENO) == 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before any stream output to take reliable effect.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return hexwright::RunCli(arguments, std::cout, std::cerr, StandardErrorIsTerminal());
}
