#include "cli/CliOptions.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace hexwright {

namespace {

struct OptionSpec {
    std::string_view name;
    bool build;
    bool settings;
    bool render;
};

constexpr OptionSpec kOptions[] = {
    {"--settings", true, true, false}, {"--settings-file", true, true, false},
    {"--seed", true, false, false},    {"--count", true, false, false},
    {"--preset", false, true, false},  {"--image", true, false, true},
    {"--format", true, false, true},   {"--scale", true, false, true},
};

bool IsImageFormatName(std::string_view name) {
    return name == "jpeg" || name == "jpg" || name == "png" || name == "bmp" || name == "pdf";
}

// A whole decimal number without sign or spaces, within [low, high].
template <typename Number>
std::optional<Number> ReadWholeNumber(std::string_view text, Number low, Number high) {
    Number value{};
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

class Parser {
public:
    explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    CliParse Parse() {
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
        const std::string& name = arguments_[0];
        if (name == "build") {
            options_.command = CliCommand::Build;
        } else if (name == "settings") {
            options_.command = CliCommand::Settings;
        } else if (name == "decode") {
            options_.command = CliCommand::Decode;
        } else if (name == "render") {
            options_.command = CliCommand::Render;
        } else {
            return Fail("unknown command: " + name);
        }
        return ParseRest();
    }

private:
    CliParse Done(CliCommand command) {
        options_.command = command;
        return {options_, {}};
    }
    static CliParse Fail(std::string error) { return {std::nullopt, std::move(error)}; }

    CliParse ParseRest() {
        bool optionsEnded = false;
        std::vector<std::string> positionals;
        for (size_t i = 1; i < arguments_.size(); ++i) {
            const std::string& argument = arguments_[i];
            if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
                positionals.push_back(argument);
                continue;
            }
            if (argument == "--") {
                optionsEnded = true;
                continue;
            }
            const size_t equals = argument.find('=');
            const std::string name = argument.substr(0, equals);
            const OptionSpec* spec = FindOption(name);
            if (spec == nullptr)
                return Fail("unknown option: " + name);
            std::string value;
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments_.size()) {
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
        if (options_.command == CliCommand::Render && !options_.imageFile) {
            return Fail("render needs --image FILE");
        }
        if (options_.command == CliCommand::Decode || options_.command == CliCommand::Render) {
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

    const OptionSpec* FindOption(const std::string& name) const {
        for (const OptionSpec& spec : kOptions) {
            const bool allowed = options_.command == CliCommand::Build      ? spec.build
                                 : options_.command == CliCommand::Settings ? spec.settings
                                 : options_.command == CliCommand::Render   ? spec.render
                                                                            : false;
            if (spec.name == name && allowed)
                return &spec;
        }
        return nullptr;
    }

    std::string Store(const std::string& name, const std::string& value) {
        if (seen_.find(name + "\n") != std::string::npos)
            return name + " is given twice";
        seen_ += name + "\n";
        if (name == "--settings") {
            options_.settingsText = value;
        } else if (name == "--settings-file") {
            options_.settingsFile = value;
        } else if (name == "--seed") {
            options_.seed = ReadWholeNumber<uint32_t>(value, 0, UINT32_MAX);
            if (!options_.seed)
                return "--seed must be a whole number from 0 to 4294967295";
        } else if (name == "--count") {
            const auto count = ReadWholeNumber<int>(value, 0, std::numeric_limits<int>::max());
            if (!count)
                return "--count must be a whole number from 0 to 2147483647";
            options_.count = *count;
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
                return "--preset must be a whole number from 1 to 7";
        }
        return {};
    }

    const std::vector<std::string>& arguments_;
    CliOptions options_;
    std::string seen_;
};

}  // namespace

CliParse ParseCliArguments(const std::vector<std::string>& arguments) {
    return Parser(arguments).Parse();
}

std::string CliUsage() {
    return "Usage:\n"
           "  hexwright-cli build [--settings TEXT | --settings-file FILE] [--seed N] [--count K]\n"
           "                      [--image FILE [--format jpeg|png|bmp|pdf] [--scale K]]\n"
           "  hexwright-cli settings [--settings TEXT | --settings-file FILE] [--preset I]\n"
           "  hexwright-cli decode CODE\n"
           "  hexwright-cli render CODE --image FILE [--format jpeg|png|bmp|pdf] [--scale K]\n"
           "  hexwright-cli --help | --version\n"
           "--scale K (1 to 8) draws the image K times larger; a PDF is drawn at 4\n"
           "unless told otherwise.\n"
           "Every option also takes the form --name=value.\n";
}

}  // namespace hexwright
