/*
 * Turns the command line into a set of options, or into one error text for the user. The first
 * argument picks the command, whose bit decides which options are accepted; each later argument is
 * then sorted into an option with its value or a positional. Every value is checked and stored as
 * it is read, while the rules that tie options together wait until all are in, so the order in
 * which options are typed does not matter. The first error ends the parse and the options gathered
 * so far are dropped. The options for balance criteria come from the shared criteria words and not
 * from the table here.
 */
#include "cli/CliOptions.h"

#include <cctype>
#include <limits>
#include <set>
#include <string_view>

#include "balance/CriteriaGrammar.h"
#include "worldcode/ShareLink.h"

namespace hexwright {

namespace {

// The commands an option belongs to, as bits.
constexpr unsigned kBuild = 1u << 0;
constexpr unsigned kSettings = 1u << 1;
constexpr unsigned kRender = 1u << 2;
constexpr unsigned kStats = 1u << 3;
constexpr unsigned kSurvey = 1u << 4;
constexpr unsigned kLink = 1u << 5;
constexpr unsigned kSetup = 1u << 6;
// The commands that accept the criteria options. FindOption tests against this mask for criteria
// that have no row in kOptions.
constexpr unsigned kJudging = kBuild | kStats | kSurvey;

// One row of the option table. The commands field is a mask, so one option can belong to several
// commands, and an option typed with a command outside its mask is reported as unknown.
struct OptionSpec {
    std::string_view name;
    bool takesValue;
    unsigned commands;
};

// A new row also needs a branch in CParser::Store, unless its name is a criteria word: Store ends
// without an error for a name it does not match, so the option would be accepted and have no
// effect. The rearrange switches and --seats have rows although they are criteria words, because
// the commands that take them differ from kJudging.
constexpr OptionSpec kOptions[] = {
    {"--settings", true, kBuild | kSettings | kSurvey | kSetup},
    {"--settings-file", true, kBuild | kSettings | kSurvey | kSetup},
    {"--seed", true, kBuild | kSurvey},
    {"--count", true, kBuild | kSurvey},
    {"--preset", true, kSettings},
    {"--choose", true, kSettings},
    {"--image", true, kBuild | kRender},
    {"--format", true, kBuild | kRender},
    {"--scale", true, kBuild | kRender},
    {"--balanced", false, kBuild},
    {"--rearrange", false, kBuild},
    {"--no-rearrange", false, kBuild},
    {"--seats", true, kJudging | kRender},
    {"--tries", true, kBuild},
    {"--each-seed", false, kBuild},
    {"--steps", false, kBuild},
    {"--view-step", true, kBuild},
    {"--stats", false, kBuild},
    {"--json", false, kBuild | kStats | kSurvey | kSetup},
    {"--balance-marks", false, kBuild | kRender},
    {"--quiet", false, kBuild | kSurvey},
    {"--qr", false, kBuild | kRender},
    {"--setup", false, kBuild | kRender},
    {"--link-base", true, kBuild | kRender | kLink},
};

// The options of the criteria are the criteria's words with two dashes:
// --NAME turns a criterion on, with its bound for those that carry one, and
// --no-NAME turns it off; --rearrange, --no-rearrange and --seats N too.
std::optional<CriteriaWord> FindCriteriaOption(std::string_view option) {
    // Without this test substr(2) would throw on a name shorter than two characters, and a name
    // with a single dash would lose its first letter before the lookup.
    if (!option.starts_with("--"))
        return std::nullopt;
    return FindCriteriaWord(option.substr(2));
}

// Compares the last four characters without regard to case, so for "map.PDF" the loop starts at
// index 3 and accepts the name. The letters of kExtension must stay lower case, since only the
// file's side is lowered.
bool EndsWithPdf(const std::string& file) {
    constexpr std::string_view kExtension = ".pdf";
    if (file.size() < kExtension.size())
        return false;
    for (size_t i = 0; i < kExtension.size(); ++i) {
        const char c = file[file.size() - kExtension.size() + i];
        // The cast is needed because std::tolower is undefined for negative values other than EOF,
        // which a plain char can hold for bytes above 127.
        if (std::tolower(static_cast<unsigned char>(c)) != kExtension[i])
            return false;
    }
    return true;
}

// The match is exact, so "PNG" is refused. IsPdfImage can therefore compare with the lower-case
// "pdf" alone.
bool IsImageFormatName(std::string_view name) {
    return name == "jpeg" || name == "jpg" || name == "png" || name == "bmp" || name == "pdf";
}

struct CommandName {
    std::string_view name;
    CliCommand command;
    unsigned bit;
};
// The decode command has no bit, so no row of kOptions and no criterion can match it: any option
// typed after it is unknown.
constexpr CommandName kCommands[] = {
    {"build", CliCommand::Build, kBuild}, {"settings", CliCommand::Settings, kSettings},
    {"decode", CliCommand::Decode, 0},    {"render", CliCommand::Render, kRender},
    {"stats", CliCommand::Stats, kStats}, {"survey", CliCommand::Survey, kSurvey},
    {"link", CliCommand::Link, kLink},    {"setup", CliCommand::Setup, kSetup},
};

// Parses one argument list, once: Parse chooses the command, ParseRest walks the remaining
// arguments, and FindOption and Store handle each option. The members gather state and are never
// reset, so a second list needs a new parser.
class CParser {
public:
    explicit CParser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    CliParse Parse() {
        // Help and version win over everything else, even a wrong command or option before them.
        // The scan does not know which arguments are values, so "build --image --help" also shows
        // the help. Only a "--" stops it, which lets such words be passed as positionals.
        for (const std::string& argument : arguments_) {
            if (argument == "--")
                break;
            if (argument == "--help" || argument == "-h")
                return Done(CliCommand::Help);
            if (argument == "--version")
                return Done(CliCommand::Version);
        }
        if (arguments_.empty())
            return Fail("no command given");
        // The command has to come first: in "--json build" the option is looked up as a command
        // and refused.
        const std::string& name = arguments_[0];
        for (const CommandName& command : kCommands) {
            if (command.name == name) {
                options_.command = command.command;
                // Must be set before ParseRest runs, because FindOption matches options against
                // this bit.
                commandBit_ = command.bit;
                return ParseRest();
            }
        }
        return Fail("unknown command: " + name);
    }

private:
    CliParse Done(CliCommand command) {
        options_.command = command;
        return {options_, {}};
    }
    // A result without options means failure, and the text says why. Successful results carry the
    // options and an empty text.
    static CliParse Fail(std::string error) { return {std::nullopt, std::move(error)}; }

    bool TakesCode() const {
        return options_.command == CliCommand::Decode || options_.command == CliCommand::Render ||
               options_.command == CliCommand::Stats || options_.command == CliCommand::Link ||
               options_.command == CliCommand::Setup;
    }

    // Reads the arguments after the command in one pass, then checks the combinations, and looks
    // at the positionals last. A bad option is therefore reported before a missing or surplus
    // world code.
    CliParse ParseRest() {
        bool optionsEnded = false;
        std::vector<std::string> positionals;
        for (size_t i = 1; i < arguments_.size(); ++i) {
            const std::string& argument = arguments_[i];
            // A lone "-" and an empty argument are positionals, being too short to name an option.
            // After "--" everything is a positional, whatever it starts with.
            if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
                positionals.push_back(argument);
                continue;
            }
            if (argument == "--") {
                optionsEnded = true;
                continue;
            }
            // Only the first equals sign splits, so "--choose=main:3=2" gives the name --choose
            // and the value "main:3=2". Without an equals sign find returns npos, and substr then
            // takes the whole argument as the name.
            const size_t equals = argument.find('=');
            const std::string name = argument.substr(0, equals);
            const std::optional<OptionSpec> spec = FindOption(name);
            if (!spec)
                return Fail("unknown option: " + name);
            std::string value;
            if (!spec->takesValue) {
                if (equals != std::string::npos)
                    return Fail(name + " takes no value");
            } else if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments_.size()) {
                // The next argument is taken as the value even when it starts with a dash. That
                // makes "--image -" work, and it means "--seed --json" fails on the seed's value
                // instead of seeing --json as an option.
                value = arguments_[++i];
            } else {
                return Fail(name + " needs a value");
            }
            if (std::string error = Store(name, value); !error.empty())
                return Fail(error);
        }
        if (options_.settingsText && options_.settingsFile) {
            return Fail("--settings and --settings-file cannot be used together");
        }
        if (options_.imageFormat && !options_.imageFile) {
            return Fail("--format needs --image");
        }
        if (options_.imageScale && !options_.imageFile) {
            return Fail("--scale needs --image");
        }
        if (options_.balanceMarks && !options_.imageFile) {
            return Fail("--balance-marks needs --image");
        }
        // The format given counts before the file's extension: "--image map.pdf --format png" is
        // no PDF and is refused here.
        if (options_.qrCode &&
            !(options_.imageFile && IsPdfImage(*options_.imageFile, options_.imageFormat))) {
            return Fail("--qr needs a PDF: --image FILE.pdf or --format pdf");
        }
        if (options_.setupSheet &&
            !(options_.imageFile && IsPdfImage(*options_.imageFile, options_.imageFormat))) {
            return Fail("--setup needs a PDF: --image FILE.pdf or --format pdf");
        }
        // The link command uses the base address itself; the other commands that accept this
        // option use it only for the QR code.
        if (options_.linkBase && options_.command != CliCommand::Link && !options_.qrCode) {
            return Fail("--link-base needs --qr");
        }
        if (options_.command == CliCommand::Render && !options_.imageFile) {
            return Fail("render needs --image FILE");
        }
        if (seen_.contains("--tries") && !options_.balanced) {
            return Fail("--tries needs --balanced");
        }
        // Covers --no-rearrange too, since SeenKey files both forms under one key.
        if (seen_.contains("--rearrange") && !options_.balanced) {
            return Fail("--rearrange and --no-rearrange need --balanced");
        }
        if (options_.command == CliCommand::Build) {
            // An absent count does not equal 0, so only a typed "--count 0" is caught.
            if (options_.imageFile && options_.count == 0)
                return Fail("--image needs a world to draw, and --count 0 builds none");
            // The stats and survey commands judge worlds anyway, but a plain build does so only
            // with one of these three options; elsewhere the criteria would change nothing.
            if (criterionGiven_ && !options_.balanced && !options_.stats && !options_.json)
                return Fail("criteria need --balanced, --stats or --json");
            // What is tested is whether a count was given, not its size, so even "--count 1" is
            // refused. An image is let through only together with --view-step.
            if (options_.steps &&
                (options_.count || options_.eachSeed || options_.balanced || options_.stats ||
                 options_.json || (options_.imageFile && !options_.viewStep)))
                return Fail(
                    "--steps watches one plain build: no --count, --each-seed, "
                    "--balanced, --stats, --json or --image");
            // Completes the rule above: with --steps, --image and --view-step come together or not
            // at all, and --view-step without --steps is refused.
            if (options_.viewStep && (!options_.steps || !options_.imageFile))
                return Fail("--view-step needs --steps and --image");
        }
        // These commands take exactly one positional, the code, and the others take none. The text
        // is stored as typed and is not decoded here.
        if (TakesCode()) {
            if (positionals.empty())
                return Fail(arguments_[0] + " needs a world code");
            if (positionals.size() > 1)
                return Fail("unexpected argument: " + positionals[1]);
            options_.code = positionals[0];
        } else if (!positionals.empty()) {
            return Fail("unexpected argument: " + positionals[0]);
        }
        return {options_, {}};
    }

    // Finds the option if the current command accepts it. The table is searched first, then the
    // criteria words, of which only those of the Criterion kind count; the rearrange switches and
    // --seats must match through their rows.
    std::optional<OptionSpec> FindOption(const std::string& name) const {
        for (const OptionSpec& spec : kOptions) {
            if (spec.name == name && (spec.commands & commandBit_) != 0)
                return spec;
        }
        if (const auto word = FindCriteriaOption(name);
            word && word->kind == CriteriaWord::Kind::Criterion && (kJudging & commandBit_)) {
            // The spec's name is a view of the caller's string, so the spec must not outlive that
            // string.
            return OptionSpec{name, word->TakesNumber(), kJudging};
        }
        return std::nullopt;
    }

    // Both forms of one criterion or switch count as one option given twice.
    static std::string SeenKey(const std::string& name) {
        if (const auto word = FindCriteriaOption(name))
            return "--" + std::string(word->key);
        return name;
    }

    // Checks and stores one option and returns an error text, empty on success. The key is
    // recorded before the value is read, so "--red-apart --no-red-apart" fails at the second one.
    std::string Store(const std::string& name, const std::string& value) {
        if (!seen_.insert(SeenKey(name)).second)
            return name + " is given twice";
        // Criteria words are handled before the chain of names below, which has no branch for
        // --seats or the rearrange switches.
        if (const std::optional<CriteriaWord> word = FindCriteriaOption(name)) {
            criterionGiven_ = criterionGiven_ || word->kind == CriteriaWord::Kind::Criterion;
            // The criteria and the rearrange switch travel together in a copy that
            // ApplyCriteriaWord changes. Both are copied back even after an error, which has no
            // effect because the parse then ends without options.
            CriteriaChoice choice{options_.criteria, options_.rearrange};
            const std::string error = ApplyCriteriaWord(
                *word, word->TakesNumber() ? std::optional<std::string_view>(value) : std::nullopt,
                choice);
            options_.criteria = choice.criteria;
            options_.rearrange = choice.rearrange;
            // The word was looked up without its dashes, so they are put back in front of the
            // error text.
            return error.empty() ? error : "--" + error;
        }
        if (name == "--settings") {
            options_.settingsText = value;
        } else if (name == "--settings-file") {
            options_.settingsFile = value;
        } else if (name == "--seed") {
            // The test below asks whether a number was read, not whether it is nonzero, so "--seed
            // 0" is a valid seed. The same holds for --count.
            options_.seed = ReadWholeNumber<uint32_t>(value, 0, UINT32_MAX);
            if (!options_.seed)
                return RangeError(name, 0, UINT32_MAX);
        } else if (name == "--count") {
            options_.count = ReadWholeNumber<int>(value, 0, std::numeric_limits<int>::max());
            if (!options_.count)
                return RangeError(name, 0, std::numeric_limits<int>::max());
        } else if (name == "--tries") {
            const auto tries = ReadWholeNumber<int>(value, 1, kMostBalancedTries);
            if (!tries)
                return RangeError(name, 1, kMostBalancedTries);
            options_.tries = *tries;
        } else if (name == "--image") {
            if (value.empty())
                return "--image needs a file name";
            options_.imageFile = value;
        } else if (name == "--format") {
            if (!IsImageFormatName(value))
                return "--format must be jpeg, png, bmp or pdf";
            options_.imageFormat = value;
        } else if (name == "--scale") {
            options_.imageScale = ReadWholeNumber<int>(value, 1, 8);
            if (!options_.imageScale)
                return "--scale must be a whole number from 1 to 8";
        } else if (name == "--preset") {
            options_.preset = ReadWholeNumber<int>(value, 1, 7);
            if (!options_.preset)
                return RangeError(name, 1, 7);
        } else if (name == "--choose") {
            options_.choices = value;
        } else if (name == "--balanced") {
            options_.balanced = true;
        } else if (name == "--each-seed") {
            options_.eachSeed = true;
        } else if (name == "--steps") {
            options_.steps = true;
        } else if (name == "--view-step") {
            options_.viewStep = ReadWholeNumber<int>(value, 1, 1000000);
            if (!options_.viewStep)
                return RangeError(name, 1, 1000000);
        } else if (name == "--stats") {
            options_.stats = true;
        } else if (name == "--json") {
            options_.json = true;
        } else if (name == "--balance-marks") {
            options_.balanceMarks = true;
        } else if (name == "--quiet") {
            options_.quiet = true;
        } else if (name == "--qr") {
            options_.qrCode = true;
        } else if (name == "--setup") {
            options_.setupSheet = true;
        } else if (name == "--link-base") {
            // What is kept is the normalised address, not the text as typed.
            options_.linkBase = NormaliseLinkBase(value);
            if (!options_.linkBase)
                return "--link-base must be an http or https address";
        }
        return {};
    }

    // A reference, so the caller's list must outlive the parser. ParseCliArguments uses the parser
    // within a single expression, which meets this.
    const std::vector<std::string>& arguments_;
    CliOptions options_;
    unsigned commandBit_ = 0;
    // The options given so far, each under its SeenKey.
    std::set<std::string> seen_;
    // Set only by words of the Criterion kind, so --seats or a rearrange switch does not by itself
    // trigger the rule that a build with criteria needs a use for them.
    bool criterionGiven_ = false;
};

}  // namespace

// A given format decides alone, and the extension counts only without one. Thus "--image -
// --format pdf" is a PDF, while "--image -" is not.
bool IsPdfImage(const std::string& file, const std::optional<std::string>& formatName) {
    return formatName ? *formatName == "pdf" : EndsWithPdf(file);
}

CliParse ParseCliArguments(const std::vector<std::string>& arguments) {
    return CParser(arguments).Parse();
}

// The text is written by hand and nothing ties it to the tables or to Store. A new option, or a
// changed limit such as the 1 to 8 of --scale, has to be entered here as well.
std::string CliUsage() {
    return "Usage:\n"
           "  hexwright-cli build [--settings TEXT | --settings-file FILE] [--seed N] [--count K]\n"
           "                      [--each-seed] [--balanced [--tries N] [--no-rearrange]]\n"
           "                      [--steps [--image FILE --view-step N]]\n"
           "                      [CRITERIA]\n"
           "                      [--stats] [--json] [--quiet]\n"
           "                      [--image FILE [--format jpeg|png|bmp|pdf] [--scale K]\n"
           "                       [--balance-marks] [--qr [--link-base URL]] [--setup]]\n"
           "  hexwright-cli settings [--settings TEXT | --settings-file FILE] [--preset I]\n"
           "                         [--choose PAGE:ID=VALUE,...]\n"
           "  hexwright-cli decode CODE\n"
           "  hexwright-cli render CODE --image FILE [--format jpeg|png|bmp|pdf] [--scale K]\n"
           "                       [--balance-marks [--seats N]] [--qr [--link-base URL]]\n"
           "                       [--setup]\n"
           "  hexwright-cli stats CODE [--json] [CRITERIA]\n"
           "  hexwright-cli link CODE [--link-base URL]\n"
           "  hexwright-cli setup CODE [--settings TEXT | --settings-file FILE] [--json]\n"
           "  hexwright-cli survey [--settings TEXT | --settings-file FILE] [--seed N] [--count "
           "K]\n"
           "                       [--json] [CRITERIA] [--quiet]\n"
           "  hexwright-cli --help | --version\n"
           "CRITERIA (defaults marked *):\n"
           "  --red-apart* | --no-red-apart          6 and 8 never neighbours\n"
           "  --equal-apart* | --no-equal-apart      equal numbers never neighbours\n"
           "  --two-twelve-apart | --no-two-twelve-apart*\n"
           "                                         2 and 12 never neighbours\n"
           "  --max-group N (1-10, *3) | --no-max-group\n"
           "                                         largest same-terrain group\n"
           "  --max-pip-spread N (0-30, *6) | --no-max-pip-spread\n"
           "                                         most minus fewest pips of a resource\n"
           "  --max-corner N (5-15, *12) | --no-max-corner\n"
           "                                         pips of the best corner\n"
           "  --fair-harbours* | --no-fair-harbours  no 2:1 harbour on its own 6 or 8\n"
           "  --min-corner N (1-15) | --no-min-corner*\n"
           "                                         pips of every inland corner, at least\n"
           "  --distinct-numbers | --no-distinct-numbers*\n"
           "                                         no number twice on one resource\n"
           "  --max-seat-spread N (0-30) | --no-max-seat-spread*\n"
           "                                         most minus fewest pips of a seat's\n"
           "                                         two opening corners\n"
           "  --seats N (2-8)                        seats in the opening (default 4, 6 on\n"
           "                                         boards for five and six players;\n"
           "                                         also the seats the marks number)\n"
           "A balanced build that misses with its first 25 worlds rearranges the nearest\n"
           "(chips, tiles and harbour kinds swap places) until it passes; --no-rearrange\n"
           "tries whole worlds only, up to --tries.\n"
           "--scale K (1 to 8) draws the image K times larger; a PDF is drawn at 4\n"
           "unless told otherwise. --image - writes the image to standard output.\n"
           "--quiet leaves out the progress line shown on a terminal.\n"
           "--choose makes choices on the controls after the preset, as the window's\n"
           "lists and sliders do (PAGE main, sets, land, numbers or ports; ID the\n"
           "control's number; VALUE the list entry or slider position).\n"
           "--steps prints the world code after every step of the build, as a watched\n"
           "build shows it: the cleared board first, the finished world last; with\n"
           "--image and --view-step N, the image is the board view at step N (from 1)\n"
           "as the window shows it, the island being grown or the height map too.\n"
           "CODE is a world code or a share link that carries one.\n"
           "link prints the address that opens the world in the page: URL#w=CODE&v=1;\n"
           "--qr adds it as a QR code below the picture of a PDF.\n"
           "setup lists the pieces to take out of the boxes (with the settings, the box\n"
           "a kind comes from where only one holds it) and the board row by row;\n"
           "--setup adds that sheet to a PDF as a page after the picture.\n"
           "Every option with a value also takes the form --name=value.\n";
}

}  // namespace hexwright
