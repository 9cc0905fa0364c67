#include "cli/CliCommands.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "LinkBase.h"
#include "Version.h"
#include "balance/BalanceSurvey.h"
#include "balance/CriterionWords.h"
#include "balance/StatisticsReport.h"
#include "builder/BalancedSearch.h"
#include "builder/BoardRearrangement.h"
#include "builder/BuildCommand.h"
#include "builder/BuildSession.h"
#include "builder/WatchedBuild.h"
#include "cli/BoardDescription.h"
#include "cli/CliImage.h"
#include "cli/CliOptions.h"
#include "cli/ProgressLine.h"
#include "cli/TerminalText.h"
#include "settings/ControlChoices.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsText.h"
#include "setup/SetupWords.h"
#include "worldcode/GivenWorldCode.h"
#include "worldcode/ShareLink.h"
#include "worldcode/WorldCode.h"

namespace hexwright {

namespace {

// "4, 9 and 12 to 44": field numbers, runs of three or more as ranges.
std::string FieldList(const std::vector<int>& fields) {
    std::vector<std::string> parts;
    for (size_t i = 0; i < fields.size();) {
        size_t end = i;
        while (end + 1 < fields.size() && fields[end + 1] == fields[end] + 1)
            ++end;
        if (end >= i + 2) {
            parts.push_back(std::to_string(fields[i]) + " to " + std::to_string(fields[end]));
        } else {
            for (size_t k = i; k <= end; ++k)
                parts.push_back(std::to_string(fields[k]));
        }
        i = end + 1;
    }
    std::string list;
    for (size_t i = 0; i < parts.size(); ++i)
        list += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return list;
}

// A fresh model with the settings text of the options applied, as the window
// applies its saved settings at start-up; a settings text given with fields
// that could not be read is built all the same, and the fields are named on
// standard error. nullopt when the settings file cannot be opened (after
// reporting it).
std::optional<CSettingsModel> ConfiguredModel(const CliOptions& options, std::ostream& err) {
    std::string text = options.settingsText.value_or("");
    if (options.settingsFile) {
        std::optional<std::string> line = ReadFirstLine(*options.settingsFile);
        if (!line) {
            err << "Could not open the file: " << EscapeControls(*options.settingsFile) << "\n";
            return std::nullopt;
        }
        text = std::move(*line);
    }
    CSettingsModel model;
    const std::vector<int> defaulted = model.ApplySettingsText(text);
    if ((options.settingsText || options.settingsFile) && !defaulted.empty()) {
        const bool one = defaulted.size() == 1;
        err << "hexwright-cli: warning: settings field" << (one ? " " : "s ")
            << FieldList(defaulted) << " of " << kSettingsFieldCount
            << (one ? " is missing or unreadable and took its default\n"
                    : " are missing or unreadable and took their defaults\n");
    }
    return model;
}

// Where share links point: --link-base, else the base the tool was built
// with. Nothing, with the reason told, when the built-in one is unusable.
std::optional<std::string> LinkBaseOrSay(const CliOptions& options, std::ostream& err) {
    if (options.linkBase)
        return options.linkBase;
    std::optional<std::string> base = NormaliseLinkBase(kDefaultLinkBase);
    if (!base) {
        err << "hexwright-cli: the built-in link base is not an http or https address; "
               "give one with --link-base\n";
    }
    return base;
}

// The exit code of an image written, saying what went wrong if it was not.
int ImageWritten(const std::string& error, const CliOptions& options, std::ostream& err) {
    if (error.empty())
        return kExitSuccess;
    err << "Could not save the image " << EscapeControls(*options.imageFile) << ": " << error
        << "\n";
    return kExitWriteFailed;
}

// The board as an image when the options ask for one; the sets, when known,
// name the boxes on a setup sheet.
int WriteImageIfAsked(const CliOptions& options, const CWorldBoard& board, std::ostream& err,
                      const std::optional<SetSelection>& sets = {}) {
    if (!options.imageFile)
        return kExitSuccess;
    std::string link;
    if (options.qrCode) {
        const std::optional<std::string> base = LinkBaseOrSay(options, err);
        if (!base)
            return kExitUsage;
        link = ShareLink(*base, EncodeWorldCode(board));
    }
    std::optional<SetupSheetText> sheet;
    if (options.setupSheet)
        sheet = WriteSetupSheet(board, ListSetup(board, sets), LayOutBoard(board));
    const std::string error = WriteWorldImage({board,
                                               *options.imageFile,
                                               IsPdfImage(*options.imageFile, options.imageFormat),
                                               options.imageFormat,
                                               options.imageScale,
                                               {options.balanceMarks, options.criteria.seats},
                                               link,
                                               sheet ? &*sheet : nullptr});
    return ImageWritten(error, options, err);
}

// Decodes the world the text names, a code or a share link, as tolerantly as
// ever, and says whether it was a whole world code. Nothing, with the reason
// told, for a link that opens no world.
std::optional<bool> DecodeGivenWorld(const std::string& text, CWorldBoard& board,
                                     std::ostream& err) {
    const GivenWorldCode given = TakeWorldCode(text);
    if (!given.HasWorld()) {
        err << "hexwright-cli: " << GivenWorldCodeProblem(given) << "\n";
        return std::nullopt;
    }
    return DecodeWorldCode(given.code, board).IsComplete();
}

// A text that held less than a whole world code is still shown, with a
// warning and its own exit status.
int WarnIfIncomplete(bool complete, std::ostream& err) {
    if (complete)
        return kExitSuccess;
    err << "hexwright-cli: warning: the text is not a complete world code; what it holds is "
           "shown\n";
    return kExitIncompleteCode;
}

// The seed the options give, or the clock's as the window starts with.
uint32_t StartingSeed(const CliOptions& options) {
    return options.seed.value_or(ClockSeed());
}

// rearranged: whether a balanced search rearranged the world; nullopt when
// the world does not come from one. line: any text, reused for the code's line
// so that a long run writes its codes without allocating.
void PrintWorld(const CliOptions& options, const CWorldBoard& board, std::optional<bool> rearranged,
                std::ostream& out, std::string& line, bool completeCode = true) {
    line.clear();
    AppendWorldCode(board, line);
    // Worked out only when shown: a plain list of codes is most of the time
    // of a long build run.
    const auto statistics = [&] { return ComputeWorldStatistics(board, options.criteria.seats); };
    if (options.json) {
        out << "{\"code\":\"" << line << "\","
            << StatisticsJsonMembers(statistics(), options.criteria, completeCode);
        if (rearranged)
            out << ",\"rearranged\":" << (*rearranged ? "true" : "false");
        out << "}\n";
        return;
    }
    line += '\n';
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    if (options.stats) {
        out << StatisticsText(statistics(), options.criteria, completeCode);
        if (rearranged)
            out << "rearranged: " << (*rearranged ? "yes" : "no") << "\n";
        out << '\n';
    }
}

// Builds one world as the options ask: the next ordinary build, the first of
// its own seed, or the result of a balanced search. Returns the refusal, or
// the empty text.
class CWorldMaker {
public:
    CWorldMaker(const CliOptions& options, const BuildSettings& settings)
        : options_(options),
          read_(ReadBuild(settings)),
          firstSeed_(StartingSeed(options)),
          session_(firstSeed_) {}

    std::string Make(int index, std::ostream& err) {
        // Unsigned: the seeds wrap round after 4294967295.
        if (options_.eachSeed)
            session_.StartOver(firstSeed_ + static_cast<uint32_t>(index));
        if (!options_.balanced) {
            CSilentBuildSteps steps;
            std::string refusal = BuildWorldNow(read_, world_, session_.InterfaceRandom(), steps);
            shown_ = &world_.mainBoard;
            return refusal;
        }
        BalancedSearchResult result =
            SearchBalancedWorld(read_, options_.criteria, session_.BalancedCandidates(),
                                {options_.tries, options_.rearrange});
        if (!result.world)
            return RefusalText(result.shortage);
        session_.ChooseBalanced(*result.world);
        balanced_ = result.world->board;
        shown_ = &balanced_;
        rearranged_ = result.world->rearranged;
        if (!result.world->Passes()) {
            err << "hexwright-cli: warning: none of " << result.world->candidatesTried
                << " worlds meets every criterion"
                << (options_.rearrange ? ", even rearranged; " : "; ") << EncodeWorldCode(balanced_)
                << " misses: " << DescribeFailures(result.world->failed, options_.criteria) << "\n";
        }
        return {};
    }

    const CWorldBoard& Board() const { return *shown_; }
    // For a balanced build, whether its last world was rearranged.
    std::optional<bool> Rearranged() const {
        return options_.balanced ? std::optional<bool>(rearranged_) : std::nullopt;
    }

private:
    const CliOptions& options_;
    // The settings are the same for every world.
    const BuildPlan read_;
    const uint32_t firstSeed_;
    CBuildSession session_;
    // Reused: every build sizes and clears the boards it draws on.
    WorldState world_;
    CWorldBoard balanced_;
    const CWorldBoard* shown_ = &balanced_;
    bool rearranged_ = false;
};

// The codes a watched build shows, one a line.
int RunWatchedBuild(const CliOptions& options, const CSettingsModel& model, std::ostream& out,
                    std::ostream& err) {
    CBuildSession session(StartingSeed(options));
    const WatchedBuild watched =
        WatchBuildNow(ReadBuild(ReadBuildSettings(model)), session.InterfaceRandom());
    if (watched.shortage) {
        err << ShortageText(*watched.shortage) << "\n";
        return kExitBuildRefused;
    }
    for (const WatchedStep& step : watched.steps)
        out << EncodeWorldCode(step.board) << '\n';
    if (!out.flush())
        return kExitWriteFailed;
    if (!options.viewStep)
        return kExitSuccess;
    if (*options.viewStep > static_cast<int>(watched.steps.size())) {
        err << "hexwright-cli: the build has " << watched.steps.size() << " steps\n";
        return kExitUsage;
    }
    const WorldState view = ViewOf(watched.steps[*options.viewStep - 1]);
    WorldImageRequest request{view.mainBoard,
                              *options.imageFile,
                              false,
                              std::nullopt,
                              options.imageScale,
                              {},
                              {},
                              nullptr,
                              &view};
    return ImageWritten(WriteWorldImage(request), options, err);
}

int RunBuild(const CliOptions& options, std::ostream& out, std::ostream& err, bool showProgress) {
    const std::optional<CSettingsModel> model = ConfiguredModel(options, err);
    if (!model)
        return kExitCannotOpen;
    if (options.steps)
        return RunWatchedBuild(options, *model, out, err);
    CWorldMaker maker(options, ReadBuildSettings(*model));
    const int count = options.count.value_or(1);
    CProgressLine progress(err, showProgress, count);
    // Warnings wait until the progress line is out of their way. One stream
    // for the whole run: making a stream costs more than a plain world.
    std::ostringstream warnings;
    std::string line;
    // A failed output stops the run: the caller reports it.
    for (int build = 0; build < count && out; ++build) {
        const std::string refusal = maker.Make(build, warnings);
        if (!warnings.view().empty()) {
            progress.Clear();
            err << warnings.str();
            warnings.str({});
        }
        if (!refusal.empty()) {
            progress.Clear();
            out.flush();
            err << refusal << "\n";
            return kExitBuildRefused;
        }
        PrintWorld(options, maker.Board(), maker.Rearranged(), out, line);
        progress.Done(build + 1);
    }
    progress.Clear();
    if (!out.flush())
        return kExitWriteFailed;
    return WriteImageIfAsked(options, maker.Board(), err, model->ReadSetSelection());
}

int RunStats(const CliOptions& options, std::ostream& out, std::ostream& err) {
    CWorldBoard board;
    const std::optional<bool> complete = DecodeGivenWorld(options.code, board, err);
    if (!complete)
        return kExitIncompleteCode;
    CliOptions report = options;
    report.stats = true;
    std::string line;
    PrintWorld(report, board, std::nullopt, out, line, *complete);
    return WarnIfIncomplete(*complete, err);
}

// Independent worlds, each the first of its own seed, tallied per criterion
// as built and after rearranging toward the chosen criteria.
int RunSurvey(const CliOptions& options, std::ostream& out, std::ostream& err, bool showProgress) {
    constexpr int kDefaultSurveyWorlds = 1000;
    const std::optional<CSettingsModel> model = ConfiguredModel(options, err);
    if (!model)
        return kExitCannotOpen;
    CliOptions eachSeed = options;
    eachSeed.eachSeed = true;
    CWorldMaker maker(eachSeed, ReadBuildSettings(*model));
    BalanceSurvey survey;
    const int count = options.count.value_or(kDefaultSurveyWorlds);
    CProgressLine progress(err, showProgress, count);
    for (int build = 0; build < count; ++build) {
        const std::string refusal = maker.Make(build, err);
        if (!refusal.empty()) {
            progress.Clear();
            err << refusal << "\n";
            return kExitBuildRefused;
        }
        const WorldStatistics built = ComputeWorldStatistics(maker.Board(), options.criteria.seats);
        CRandomGenerator random(StartingSeed(options) + static_cast<uint32_t>(build));
        survey.Add(built, RearrangeBoard(maker.Board(), options.criteria, random).statistics,
                   options.criteria);
        progress.Done(build + 1);
    }
    progress.Clear();
    out << (options.json ? SurveyJson(survey, options.criteria)
                         : SurveyText(survey, options.criteria));
    return kExitSuccess;
}

int RunSettings(const CliOptions& options, std::ostream& out, std::ostream& err) {
    std::optional<CSettingsModel> model = ConfiguredModel(options, err);
    if (!model)
        return kExitCannotOpen;
    if (options.preset) {
        model->ChoosePreset(*options.preset);
    }
    if (const std::string wrong = ApplyControlChoices(*model, options.choices); !wrong.empty()) {
        err << "hexwright-cli: --choose: " << wrong << "\n";
        return kExitUsage;
    }
    out << model->BuildSettingsText() << '\n';
    return kExitSuccess;
}

int RunDecode(const CliOptions& options, std::ostream& out, std::ostream& err) {
    CWorldBoard board;
    const std::optional<bool> complete = DecodeGivenWorld(options.code, board, err);
    if (!complete)
        return kExitIncompleteCode;
    std::string code = EncodeWorldCode(board);
    // A board without a size (from a text without one) has no code; printing
    // the nearest one would name a different board.
    CWorldBoard again;
    if (DecodeWorldCode(code, again); !(again == board))
        code.clear();
    out << DescribeBoard(board) << code << '\n';
    return WarnIfIncomplete(*complete, err);
}

int RunLink(const CliOptions& options, std::ostream& out, std::ostream& err) {
    const std::optional<std::string> base = LinkBaseOrSay(options, err);
    if (!base)
        return kExitUsage;
    // A link to part of a world would open a different board at every
    // friend's table, so a damaged code gets none.
    CWorldBoard board;
    const std::optional<bool> complete = DecodeGivenWorld(options.code, board, err);
    if (!complete)
        return kExitIncompleteCode;
    if (!*complete) {
        err << "hexwright-cli: the text is not a complete world code; no link is made\n";
        return kExitIncompleteCode;
    }
    // The code as the decoder reads it, so stray spaces or line breaks in a
    // pasted code never reach the link.
    out << ShareLink(*base, EncodeWorldCode(board)) << '\n';
    return kExitSuccess;
}

int RunRender(const CliOptions& options, std::ostream& err) {
    CWorldBoard board;
    const std::optional<bool> complete = DecodeGivenWorld(options.code, board, err);
    if (!complete)
        return kExitIncompleteCode;
    const int written = WriteImageIfAsked(options, board, err);
    return written != kExitSuccess ? written : WarnIfIncomplete(*complete, err);
}

int RunSetup(const CliOptions& options, std::ostream& out, std::ostream& err) {
    CWorldBoard board;
    const std::optional<bool> complete = DecodeGivenWorld(options.code, board, err);
    if (!complete)
        return kExitIncompleteCode;
    std::optional<SetSelection> sets;
    if (options.settingsText || options.settingsFile) {
        const std::optional<CSettingsModel> model = ConfiguredModel(options, err);
        if (!model)
            return kExitCannotOpen;
        sets = model->ReadSetSelection();
    }
    const SetupList list = ListSetup(board, sets);
    const SetupLayout layout = LayOutBoard(board);
    if (options.json)
        out << SetupJson(board, list, layout) << '\n';
    else
        out << SetupSheetPlainText(WriteSetupSheet(board, list, layout));
    return WarnIfIncomplete(*complete, err);
}

int RunCommand(const CliOptions& options, std::ostream& out, std::ostream& err,
               bool errIsTerminal) {
    const bool showProgress = errIsTerminal && !options.quiet;
    switch (options.command) {
        case CliCommand::Help:
            out << CliUsage();
            return kExitSuccess;
        case CliCommand::Version:
            out << "hexwright-cli " << kVersionText << "\n";
            return kExitSuccess;
        case CliCommand::Build:
            return RunBuild(options, out, err, showProgress);
        case CliCommand::Settings:
            return RunSettings(options, out, err);
        case CliCommand::Decode:
            return RunDecode(options, out, err);
        case CliCommand::Render:
            return RunRender(options, err);
        case CliCommand::Stats:
            return RunStats(options, out, err);
        case CliCommand::Survey:
            return RunSurvey(options, out, err, showProgress);
        case CliCommand::Link:
            return RunLink(options, out, err);
        case CliCommand::Setup:
            return RunSetup(options, out, err);
    }
    return kExitUsage;
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           bool errIsTerminal) {
    const CliParse parse = ParseCliArguments(arguments);
    if (!parse.options) {
        err << "hexwright-cli: " << EscapeControls(parse.error) << "\n" << CliUsage();
        return kExitUsage;
    }
    errno = 0;
    const int status = RunCommand(*parse.options, out, err, errIsTerminal);
    // Output that never arrived is a failure, whatever the command made of it.
    if (!out.flush()) {
        err << "hexwright-cli: could not write the output: "
            << (errno != 0 ? std::strerror(errno) : "the stream refused it") << "\n";
        return kExitWriteFailed;
    }
    return status;
}

}  // namespace hexwright
