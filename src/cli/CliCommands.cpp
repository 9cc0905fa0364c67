#include "cli/CliCommands.h"

#include <ctime>
#include <ostream>

#include "Version.h"
#include "balance/BalanceSurvey.h"
#include "builder/BalancedSearch.h"
#include "builder/BuildCommand.h"
#include "cli/BoardDescription.h"
#include "cli/CliImage.h"
#include "cli/CliOptions.h"
#include "cli/StatisticsReport.h"
#include "settings/SettingsFile.h"
#include "worldcode/WorldCode.h"

namespace hexwright {

namespace {

// A fresh model with the settings text of the options applied, as the window
// applies its saved settings at start-up. nullopt when the settings file
// cannot be opened (after reporting it).
std::optional<CSettingsModel> ConfiguredModel(const CliOptions& options, std::ostream& err) {
    std::string text = options.settingsText.value_or("");
    if (options.settingsFile) {
        std::optional<std::string> line = ReadFirstLine(*options.settingsFile);
        if (!line) {
            err << "Could not open the file: " << *options.settingsFile << "\n";
            return std::nullopt;
        }
        text = std::move(*line);
    }
    CSettingsModel model;
    model.ApplySettingsText(text);
    return model;
}

// The board as an image when the options ask for one.
int WriteImageIfAsked(const CliOptions& options, const CWorldBoard& board, std::ostream& err) {
    if (!options.imageFile)
        return kExitSuccess;
    const std::string error = WriteWorldImage(board, *options.imageFile, options.imageFormat,
                                              options.imageScale, options.balanceMarks);
    if (error.empty())
        return kExitSuccess;
    err << "Could not save the image " << *options.imageFile << ": " << error << "\n";
    return kExitImageFailed;
}

// The seed the options give, or the time as the window seeds at start-up.
uint32_t StartingSeed(const CliOptions& options) {
    return options.seed.value_or(static_cast<uint32_t>(std::time(nullptr)));
}

void PrintWorld(const CliOptions& options, const CWorldBoard& board, std::ostream& out) {
    const std::string code = EncodeWorldCode(board);
    if (options.json) {
        out << "{\"code\":\"" << code << "\","
            << StatisticsJsonMembers(ComputeWorldStatistics(board), options.criteria) << "}\n";
        return;
    }
    out << code << '\n';
    if (options.stats)
        out << StatisticsText(ComputeWorldStatistics(board), options.criteria) << '\n';
}

// Builds one world as the options ask: the next ordinary build, the first of
// its own seed, or the result of a balanced search. Returns the refusal, or
// the empty text.
class WorldMaker {
public:
    WorldMaker(const CliOptions& options, const CSettingsModel& model)
        : options_(options),
          model_(model),
          read_(ReadBuild(model)),
          interfaceRandom_(StartingSeed(options)),
          candidates_(StartingSeed(options)) {}

    std::string Make(int index, std::ostream& err) {
        // Unsigned: the seeds wrap round after 4294967295.
        const uint32_t ownSeed = StartingSeed(options_) + static_cast<uint32_t>(index);
        if (!options_.balanced) {
            if (options_.eachSeed)
                interfaceRandom_.Seed(ownSeed);
            SilentBuildSteps steps;
            std::string refusal = BuildWorldNow(read_, world_, interfaceRandom_, steps);
            shown_ = &world_.mainBoard;
            return refusal;
        }
        if (options_.eachSeed)
            candidates_ = CandidateStates(ownSeed);
        BalancedSearchResult result =
            FindBalancedWorld(model_, options_.criteria, candidates_, options_.tries);
        if (!result.world)
            return std::move(result.refusal);
        balanced_ = result.world->board;
        shown_ = &balanced_;
        if (!result.world->Passes()) {
            err << "hexwright-cli: warning: none of " << result.world->candidatesTried
                << " worlds meets every criterion; " << EncodeWorldCode(balanced_)
                << " misses: " << DescribeFailures(result.world->failed, options_.criteria) << "\n";
        }
        return {};
    }

    const CWorldBoard& Board() const { return *shown_; }

private:
    const CliOptions& options_;
    const CSettingsModel& model_;
    // The settings are the same for every world.
    const BuildPlan read_;
    RandomGenerator interfaceRandom_;
    // Reused: every build sizes and clears the boards it draws on.
    WorldState world_;
    CandidateStates candidates_;
    CWorldBoard balanced_;
    const CWorldBoard* shown_ = &balanced_;
};

int RunBuild(const CliOptions& options, std::ostream& out, std::ostream& err) {
    const std::optional<CSettingsModel> model = ConfiguredModel(options, err);
    if (!model)
        return kExitCannotOpen;
    WorldMaker maker(options, *model);
    const int count = options.count.value_or(1);
    for (int build = 0; build < count; ++build) {
        const std::string refusal = maker.Make(build, err);
        if (!refusal.empty()) {
            out.flush();
            err << refusal << "\n";
            return kExitBuildRefused;
        }
        PrintWorld(options, maker.Board(), out);
    }
    out.flush();
    return WriteImageIfAsked(options, maker.Board(), err);
}

int RunStats(const CliOptions& options, std::ostream& out) {
    CWorldBoard board;
    DecodeWorldCode(options.code, board);
    CliOptions report = options;
    report.stats = true;
    PrintWorld(report, board, out);
    return kExitSuccess;
}

// Independent worlds, each the first of its own seed, tallied per criterion.
int RunSurvey(const CliOptions& options, std::ostream& out, std::ostream& err) {
    constexpr int kDefaultSurveyWorlds = 1000;
    const std::optional<CSettingsModel> model = ConfiguredModel(options, err);
    if (!model)
        return kExitCannotOpen;
    CliOptions eachSeed = options;
    eachSeed.eachSeed = true;
    WorldMaker maker(eachSeed, *model);
    BalanceSurvey survey;
    const int count = options.count.value_or(kDefaultSurveyWorlds);
    for (int build = 0; build < count; ++build) {
        const std::string refusal = maker.Make(build, err);
        if (!refusal.empty()) {
            err << refusal << "\n";
            return kExitBuildRefused;
        }
        survey.Add(ComputeWorldStatistics(maker.Board()), options.criteria);
    }
    out << SurveyText(survey, options.criteria);
    return kExitSuccess;
}

int RunSettings(const CliOptions& options, std::ostream& out, std::ostream& err) {
    std::optional<CSettingsModel> model = ConfiguredModel(options, err);
    if (!model)
        return kExitCannotOpen;
    if (options.preset) {
        model->OnSelectionChanged(ControlPage::MainDialog, ControlId::kPresetList, *options.preset);
    }
    out << model->BuildSettingsText() << '\n';
    return kExitSuccess;
}

int RunDecode(const CliOptions& options, std::ostream& out) {
    CWorldBoard board;
    DecodeWorldCode(options.code, board);
    out << DescribeBoard(board) << EncodeWorldCode(board) << '\n';
    return kExitSuccess;
}

int RunRender(const CliOptions& options, std::ostream& err) {
    CWorldBoard board;
    DecodeWorldCode(options.code, board);
    return WriteImageIfAsked(options, board, err);
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const CliParse parse = ParseCliArguments(arguments);
    if (!parse.options) {
        err << "hexwright-cli: " << parse.error << "\n" << CliUsage();
        return kExitUsage;
    }
    const CliOptions& options = *parse.options;
    switch (options.command) {
        case CliCommand::Help:
            out << CliUsage();
            return kExitSuccess;
        case CliCommand::Version:
            out << "hexwright-cli " << kVersionText << "\n";
            return kExitSuccess;
        case CliCommand::Build:
            return RunBuild(options, out, err);
        case CliCommand::Settings:
            return RunSettings(options, out, err);
        case CliCommand::Decode:
            return RunDecode(options, out);
        case CliCommand::Render:
            return RunRender(options, err);
        case CliCommand::Stats:
            return RunStats(options, out);
        case CliCommand::Survey:
            return RunSurvey(options, out, err);
    }
    return kExitUsage;
}

}  // namespace hexwright
