#include "cli/CliCommands.h"

#include <ctime>
#include <ostream>

#include "Version.h"
#include "builder/BuildCommand.h"
#include "cli/BoardDescription.h"
#include "cli/CliImage.h"
#include "cli/CliOptions.h"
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
    const std::string error =
        WriteWorldImage(board, *options.imageFile, options.imageFormat, options.imageScale);
    if (error.empty())
        return kExitSuccess;
    err << "Could not save the image " << *options.imageFile << ": " << error << "\n";
    return kExitImageFailed;
}

int RunBuild(const CliOptions& options, std::ostream& out, std::ostream& err) {
    // The window seeds its generator before it applies the settings.
    RandomGenerator interfaceRandom(
        options.seed.value_or(static_cast<uint32_t>(std::time(nullptr))));
    const std::optional<CSettingsModel> model = ConfiguredModel(options, err);
    if (!model)
        return kExitCannotOpen;
    WorldState world;
    SilentBuildSteps steps;
    for (int build = 0; build < options.count; ++build) {
        const std::string refusal = BuildWorldNow(*model, world, interfaceRandom, steps);
        if (!refusal.empty()) {
            out.flush();
            err << refusal << "\n";
            return kExitBuildRefused;
        }
        out << EncodeWorldCode(world.mainBoard) << '\n';
    }
    out.flush();
    return WriteImageIfAsked(options, world.mainBoard, err);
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
    }
    return kExitUsage;
}

}  // namespace hexwright
