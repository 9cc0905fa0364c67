#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hexwright {

enum class CliCommand { Build, Settings, Decode, Render, Help, Version };

// What the command line asks for. Options that a command does not take are
// refused while parsing, so every field here belongs to the command.
struct CliOptions {
    CliCommand command = CliCommand::Help;
    std::optional<std::string> settingsText;
    std::optional<std::string> settingsFile;
    std::optional<uint32_t> seed;
    int count = 1;
    std::optional<int> preset;
    std::string code;
    std::optional<std::string> imageFile;
    std::optional<std::string> imageFormat;  // "jpeg", "jpg", "png", "bmp" or "pdf"
    std::optional<int> imageScale;           // 1 to 8
};

struct CliParse {
    std::optional<CliOptions> options;
    std::string error;  // one line saying what is wrong, when options is empty
};

// Parses the arguments after the program's name. Every option takes its value
// either as the next argument (which may begin with a minus sign) or after
// an equals sign.
CliParse ParseCliArguments(const std::vector<std::string>& arguments);

std::string CliUsage();

}  // namespace hexwright
