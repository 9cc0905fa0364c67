// Parses arbitrary arguments as the command-line tool's own: a parse gives
// either options or one line saying what is wrong; every number taken lies
// within its range, a link base is normalised, a world code is taken only by
// the commands that read one, and only one source of settings is taken; the
// settings command's choices leave the settings as any settings text does.
//
// Input: the arguments after the program's name, one a line.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Require.h"
#include "SettingsChecks.h"
#include "balance/BalanceCriteria.h"
#include "cli/CliOptions.h"
#include "settings/ControlChoices.h"
#include "settings/SettingsModel.h"
#include "worldcode/ShareLink.h"

namespace {

using namespace hexwright;

using fuzz::Require;

template <typename Number>
bool Within(const std::optional<Number>& value, Number lowest, Number highest) {
    return !value || (*value >= lowest && *value <= highest);
}

bool TakesCode(CliCommand command) {
    return command == CliCommand::Decode || command == CliCommand::Render ||
           command == CliCommand::Stats || command == CliCommand::Link ||
           command == CliCommand::Setup;
}

void OptionsHold(const CliOptions& options) {
    Require(Within(options.imageScale, 1, 8), "--scale out of its range");
    Require(Within(options.preset, 1, 7), "--preset out of its range");
    Require(Within(options.viewStep, 1, 1000000), "--view-step out of its range");
    Require(Within(options.count, 0, INT_MAX), "--count out of its range");
    Require(options.tries >= 1 && options.tries <= kMostBalancedTries, "--tries out of range");
    for (int i = 0; i < kCriterionCount; ++i) {
        if (const auto bound = BoundOf(static_cast<Criterion>(i))) {
            const int value = options.criteria.*(bound->value);
            Require(value >= bound->range.lowest && value <= bound->range.highest,
                    "a criterion's bound out of its range");
        }
    }
    const int seats = options.criteria.seats;
    Require(seats == 0 || (seats >= BalanceCriteria::kSeatsRange.lowest &&
                           seats <= BalanceCriteria::kSeatsRange.highest),
            "--seats out of its range");
    Require(!options.linkBase || NormaliseLinkBase(*options.linkBase) == options.linkBase,
            "a link base not normalised");
    Require(!(options.settingsText && options.settingsFile), "both settings sources taken");
    Require(TakesCode(options.command) || options.code.empty(),
            "a world code taken by a command that reads none");
}

// The settings command's model: its settings text, preset and choices, as
// the command applies them. Whatever the choices, the model stays as any
// settings leave it.
void ChoicesHold(const CliOptions& options) {
    CSettingsModel model;
    model.ApplySettingsText(options.settingsText.value_or(""));
    if (options.preset)
        model.ChoosePreset(*options.preset);
    const std::string wrong = ApplyControlChoices(model, options.choices);
    Require(
        wrong.find('\n') == std::string::npos || options.choices.find('\n') != std::string::npos,
        "a wrong choice said on more than one line");
    Require(fuzz::IsConsistent(model), "a choice leaves a list or slider out of its range");
    fuzz::ApplyAndCheck(model.BuildSettingsText());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        arguments.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    const CliParse parse = ParseCliArguments(arguments);
    Require(parse.options.has_value() == parse.error.empty(),
            "a parse with both options and an error, or neither");
    if (parse.options) {
        OptionsHold(*parse.options);
        if (parse.options->command == CliCommand::Settings)
            ChoicesHold(*parse.options);
    } else {
        Require(parse.error.find('\n') == std::string::npos, "an error of more than one line");
    }
    return 0;
}
