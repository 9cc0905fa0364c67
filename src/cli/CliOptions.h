#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "balance/BalanceCriteria.h"
#include "builder/BalancedSearch.h"

namespace hexwright {

enum class CliCommand {
    Build,
    Settings,
    Decode,
    Render,
    Stats,
    Survey,
    Link,
    Setup,
    Help,
    Version
};

// What the command line asks for. Options that a command does not take are
// refused while parsing, so every field here belongs to the command.
struct CliOptions {
    CliCommand command = CliCommand::Help;
    std::optional<std::string> settingsText;
    std::optional<std::string> settingsFile;
    std::optional<uint32_t> seed;
    std::optional<int> count;
    std::optional<int> preset;
    std::string choices;  // settings: control choices made after the preset
    std::string code;
    std::optional<std::string> imageFile;
    std::optional<std::string> imageFormat;  // "jpeg", "jpg", "png", "bmp" or "pdf"
    std::optional<int> imageScale;           // 1 to 8
    // Fair worlds: the criteria the statistics are judged by and a balanced
    // build searches for.
    BalanceCriteria criteria;
    bool balanced = false;
    int tries = kDefaultBalancedTries;
    bool rearrange = true;
    bool eachSeed = false;
    bool steps = false;  // every step of one watched build
    // With steps and an image: the step (from 1) whose board view the image shows.
    std::optional<int> viewStep;
    bool stats = false;
    bool json = false;
    bool balanceMarks = false;  // on the image
    bool qrCode = false;        // the share link as a QR code below a PDF's picture
    bool setupSheet = false;    // the setup sheet as a PDF's second page
    bool quiet = false;         // no progress line
    // Where share links point, normalised; the built-in base when not given.
    std::optional<std::string> linkBase;
};

// Whether the image asked for is a PDF: as --format names it, else by the
// file's extension in any case.
bool IsPdfImage(const std::string& file, const std::optional<std::string>& formatName);

struct CliParse {
    std::optional<CliOptions> options;
    std::string error;  // one line saying what is wrong, when options is empty
};

// Parses the arguments after the program's name. Every option with a value
// takes it either as the next argument (which may begin with a minus sign) or
// after an equals sign; switches take none.
CliParse ParseCliArguments(const std::vector<std::string>& arguments);

std::string CliUsage();

}  // namespace hexwright
