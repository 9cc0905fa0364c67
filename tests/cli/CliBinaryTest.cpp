/*
 * Runs the built command-line tool as a process of its own and checks its exit status, its two
 * output streams and the files it writes. Run quotes the program and its arguments into one shell
 * command, sends the streams to files in a folder that lasts for one test, and reads them back
 * into a CliRun. Many tests have the tool build a world from a fixed seed and pass the printed
 * code to another command, so that runs are compared with each other. The statuses expected are 0
 * for success, 1 for output that cannot be saved, 2 for a refused build, 64 for wrong arguments,
 * 65 for an incomplete code or one of a newer format, and 66 for a settings file that cannot be
 * opened.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <csignal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../balance/BalanceBoards.h"
#include "LinkBase.h"
#include "Version.h"
#include "worldcode/WorldCode.h"

namespace hexwright {
namespace {

namespace fs = std::filesystem;

// The 44 fields are separated by commas, and some tests edit the text by position. Its first three
// characters are the first two fields and the comma between them, and 50, which occurs once, is
// field 41.
const std::string kDefaultText =
    "1,0,1,0,0,0,4,4,4,4,4,0,0,1,2,2,2,2,2,3,3,2,1,1,1,1,1,1,4,1,20,9,1,3,1,6,6,0,6,0,50,2,2,5";
// The default text without Pastures: 16 land tiles for 20.
const std::string kNoPastures =
    "1,0,1,0,0,0,0,4,4,4,4,0,0,1,2,2,2,2,2,3,3,2,1,1,1,1,1,1,4,1,20,9,1,3,1,6,6,0,6,0,50,2,2,5";

struct CliRun {
    // Stays -1 when the command did not end by exiting, a value that no exit status can have.
    int status = -1;
    std::string out;
    std::string err;
};

// Makes one shell word of any argument. Between single quotes the shell takes every character as
// it is except the single quote, so that one closes the quotes, adds an escaped quote and opens
// them again: it's becomes 'it'\''s'. An empty argument becomes '' and still counts as an
// argument.
std::string Quote(const std::string& argument) {
    std::string quoted = "'";
    for (char c : argument)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Reads the bytes unchanged. A file that does not exist gives an empty string, which the tests use
// when a command is not meant to write one.
std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The newline at the end of the text does not add an empty line: "a\nb\n" gives two lines. An
// empty line before the end is kept, so "a\n\n" gives "a" and "".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

class CliBinaryTest : public ::testing::Test {
protected:
    // A folder made afresh for each test: ctest runs them at the same time,
    // and one a killed run left behind under a name used again holds its files.
    void SetUp() override {
        // The test's name goes into the folder's name, so a folder left behind can be traced to
        // its test. mkdtemp writes the letters it picks over the six X in place, which is why the
        // name is a string that can be changed.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = (fs::temp_directory_path() /
                            ("hexwright-cli-test-" + std::string(info->name()) + "-XXXXXX"))
                               .string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr) << name;
        folder_ = name;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Standard output goes to a file read back into out, or to outputTarget.
    CliRun Cli(const std::vector<std::string>& arguments, const std::string& outputTarget = {}) {
        return Run(HEXWRIGHT_CLI_PATH, arguments, outputTarget);
    }
    // Runs any program in the same way as the tool, so that a test can go through bash or env or
    // start a copy of the tool. With an outputTarget this run does not write out.txt, so out says
    // nothing about it.
    CliRun Run(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& outputTarget = {}) {
        std::string command = Quote(program);
        for (const std::string& argument : arguments)
            command += " " + Quote(argument);
        const fs::path out = folder_ / "out.txt";
        const fs::path err = folder_ / "err.txt";
        // The targets are quoted like the arguments, because a folder or device name goes through
        // the same shell.
        command += " >" + Quote(outputTarget.empty() ? out.string() : outputTarget) + " 2>" +
                   Quote(err.string());
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, not an exit status, so the exit status has to be
        // taken out of it.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(out), ReadAll(err)};
    }

    fs::path Path(const std::string& name) const { return folder_ / name; }

    // The stream is a temporary that closes at the end of its statement, so the content is on disk
    // before the tool is started. The path comes back as a string, ready to be used as an
    // argument.
    std::string WriteFile(const std::string& name, const std::string& content) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

private:
    fs::path folder_;
};

TEST_F(CliBinaryTest, HelpAndVersion) {
    const CliRun version = Cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("hexwright-cli ") + kVersionText + "\n");
    const CliRun help = Cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("hexwright-cli build"), std::string::npos);
    // Asking for help wins over the missing world code, which would otherwise be an error of
    // decode.
    EXPECT_EQ(Cli({"decode", "-h"}).out, help.out);
}

// Each wrong call must end with status 64, name its fault on the first line of standard error and
// begin the usage on the second. Both forms of giving a value, --seed 1 and --seed=1, go through
// the same checks.
TEST_F(CliBinaryTest, WrongArgumentsSayWhatIsWrongThenShowTheUsage) {
    struct Case {
        std::vector<std::string> arguments;
        std::string firstLine;
    };
    // Limits are tried just outside their range: a seed may be at most 4294967295, so 4294967296
    // is refused, and a corner limit from 5 to 15 refuses 4. An option and its --no- form count as
    // the same option, so giving both is giving it twice. Options that would have no effect, such
    // as --tries without --balanced, are refused too.
    const Case cases[] = {
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command: frobnicate"},
        {{"build", "--preset", "1"}, "unknown option: --preset"},
        {{"settings", "--seed", "1"}, "unknown option: --seed"},
        {{"build", "--seed", "-1"}, "--seed must be a whole number from 0 to 4294967295"},
        {{"build", "--seed=4294967296"}, "--seed must be a whole number from 0 to 4294967295"},
        {{"build", "--seed", " 5"}, "--seed must be a whole number from 0 to 4294967295"},
        {{"build", "--count", "x"}, "--count must be a whole number from 0 to 2147483647"},
        {{"build", "--count"}, "--count needs a value"},
        {{"build", "--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"settings", "--preset", "8"}, "--preset must be a whole number from 1 to 7"},
        {{"settings", "--preset=0"}, "--preset must be a whole number from 1 to 7"},
        {{"settings", "--settings", "1", "--settings-file", "f"},
         "--settings and --settings-file cannot be used together"},
        {{"settings", "extra"}, "unexpected argument: extra"},
        {{"decode"}, "decode needs a world code"},
        {{"decode", "a", "b"}, "unexpected argument: b"},
        {{"stats"}, "stats needs a world code"},
        {{"decode", "GEA", "--json"}, "unknown option: --json"},
        {{"build", "--tries", "5"}, "--tries needs --balanced"},
        {{"build", "--steps", "--count", "2"},
         "--steps watches one plain build: no --count, --each-seed, --balanced, --stats, --json "
         "or --image"},
        {{"build", "--steps", "--view-step", "3"}, "--view-step needs --steps and --image"},
        {{"build", "--image", "x.png", "--view-step", "3"},
         "--view-step needs --steps and --image"},
        {{"build", "--steps", "--image", "x.png", "--view-step", "0"},
         "--view-step must be a whole number from 1 to 1000000"},
        {{"build", "--balanced", "--tries", "0"},
         "--tries must be a whole number from 1 to 1000000"},
        {{"build", "--balanced=yes"}, "--balanced takes no value"},
        {{"build", "--max-group", "11"}, "--max-group must be a whole number from 1 to 10"},
        {{"survey", "--max-corner=4"}, "--max-corner must be a whole number from 5 to 15"},
        {{"stats", "GEA", "--max-pip-spread", "31"},
         "--max-pip-spread must be a whole number from 0 to 30"},
        {{"build", "--max-corner", "9", "--no-max-corner"}, "--no-max-corner is given twice"},
        {{"build", "--red-apart", "--no-red-apart"}, "--no-red-apart is given twice"},
        {{"build", "--balance-marks"}, "--balance-marks needs --image"},
        {{"build", "--count", "0", "--image", "x.png"},
         "--image needs a world to draw, and --count 0 builds none"},
        {{"build", "--max-corner", "11"}, "criteria need --balanced, --stats or --json"},
        {{"build", "--no-red-apart", "--each-seed"}, "criteria need --balanced, --stats or --json"},
        {{"settings", "--quiet"}, "unknown option: --quiet"},
        {{"build", "--no-rearrange"}, "--rearrange and --no-rearrange need --balanced"},
        {{"build", "--balanced", "--rearrange", "--no-rearrange"}, "--no-rearrange is given twice"},
        {{"stats", "GEA", "--seats", "9"}, "--seats must be a whole number from 2 to 8"},
        {{"survey", "--min-corner", "0"}, "--min-corner must be a whole number from 1 to 15"},
        {{"build", "--max-seat-spread", "1", "--no-max-seat-spread"},
         "--no-max-seat-spread is given twice"},
        {{"survey", "--no-rearrange"}, "unknown option: --no-rearrange"},
        {{"link"}, "link needs a world code"},
        {{"link", "GEA", "--link-base", "javascript:alert(1)"},
         "--link-base must be an http or https address"},
        {{"link", "GEA", "--link-base", "http://:"},
         "--link-base must be an http or https address"},
        {{"link", "GEA", "--link-base", "https://@"},
         "--link-base must be an http or https address"},
        {{"link", "GEA", "--link-base", "https://evil.example\\@good.example/"},
         "--link-base must be an http or https address"},
        {{"build", "--link-base", "https://example.org/"}, "--link-base needs --qr"},
        {{"render", "GEA", "--image", "x.png", "--qr"},
         "--qr needs a PDF: --image FILE.pdf or --format pdf"},
        {{"build", "--qr"}, "--qr needs a PDF: --image FILE.pdf or --format pdf"},
        {{"stats", "GEA", "--qr"}, "unknown option: --qr"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(c.arguments);
        EXPECT_EQ(run.status, 64) << c.firstLine;
        const std::vector<std::string> lines = Lines(run.err);
        // An assertion, because the first two lines are read next.
        ASSERT_GE(lines.size(), 2u) << c.firstLine;
        EXPECT_EQ(lines[0], "hexwright-cli: " + c.firstLine);
        EXPECT_EQ(lines[1], "Usage:");
        // The usage stays off standard output, so a program reading codes from there gets none of
        // it.
        EXPECT_EQ(run.out, "");
    }
}

// What the user typed comes back in messages with its control characters
// escaped, so that a name holding one cannot drive the terminal.
TEST_F(CliBinaryTest, ControlCharactersInEchoedTextsAreEscaped) {
    // The bytes C2 9B are the UTF-8 form of a control character and come back escaped byte by
    // byte, while C3 A9, an accented letter, passes unchanged. The literals are split after 9B
    // because a hexadecimal escape in C++ goes on for as long as hexadecimal digits follow, and
    // the 3 and 1 of 31m would be taken into it.
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string firstLine;
    } cases[] = {
        {{"\x1B[2Jwipe"}, 64, "hexwright-cli: unknown command: \\x1B[2Jwipe"},
        {{"build", "--t\x07\x7F"}, 64, "hexwright-cli: unknown option: --t\\x07\\x7F"},
        {{"decode", "GEA",
          "\xC2\x9B"
          "31m\xC3\xA9"},
         64,
         "hexwright-cli: unexpected argument: \\xC2\\x9B"
         "31m\xC3\xA9"},
        {{"settings", "--settings-file", "/nonexistent/\x1B]0;title\x07.hws"},
         66,
         "Could not open the file: /nonexistent/\\x1B]0;title\\x07.hws"},
    };
    for (const auto& c : cases) {
        const CliRun run = Cli(c.arguments);
        SCOPED_TRACE(c.firstLine);
        EXPECT_EQ(run.status, c.status);
        // at throws when there is no line at all, so a silent run fails the test instead of
        // reading past the end.
        EXPECT_EQ(Lines(run.err).at(0), c.firstLine);
    }
    // The folder is missing, so the save fails and the path comes back in the message. This checks
    // the escaping on a way that starts after the arguments have been accepted.
    const std::string image = Path("missing").string() + "/\x1B[2J.png";
    const CliRun run = Cli({"render", "GEA", "--image", image});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.find('\x1B'), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("/\\x1B[2J.png: "), std::string::npos) << run.err;
}

// A settings text is read field by field; the fields that could not be read
// take their defaults, and the tool says which, without failing.
TEST_F(CliBinaryTest, UnreadableSettingsFieldsAreNamedOnStandardError) {
    std::string damaged = kDefaultText;
    damaged.replace(damaged.find(",50,"), 4, ",999,");  // field 41 out of its range
    const struct {
        std::vector<std::string> arguments;
        // The whole of standard error is compared, so an empty text means that nothing at all may
        // be printed. Neighbouring fields are named as a range: 7 fields in the file leave 8 to
        // 44. In a,b,c the second field is not named, so its letter counts as readable.
        std::string warning;
    } cases[] = {
        {{"build", "--settings", kDefaultText}, ""},
        {{"build", "--settings", damaged},
         "hexwright-cli: warning: settings field 41 of 44 is missing or unreadable and took "
         "its default\n"},
        {{"settings", "--settings", "a,b,c"},
         "hexwright-cli: warning: settings fields 1 and 3 to 44 of 44 are missing or unreadable "
         "and took their defaults\n"},
        {{"build", "--settings-file", WriteFile("short.hws", "1,0,1,0,0,0,4\n")},
         "hexwright-cli: warning: settings fields 8 to 44 of 44 are missing or unreadable and "
         "took their defaults\n"},
        {{"build"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const CliRun run = Cli(c.arguments);
        // A warning does not change the status, and the command still prints its result.
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, c.warning);
        EXPECT_FALSE(run.out.empty());
    }
}

// The man page's word: a closed pipe ends the tool at once, without a
// message, as SIGPIPE ends other tools (the shell's status 141).
TEST_F(CliBinaryTest, AClosedPipeEndsTheToolSilently) {
    // head ends after one line, and a million codes are far more than a pipe holds, so the tool is
    // still writing when the reader goes away. PIPESTATUS gives the status of the tool instead of
    // that of head. It belongs to bash, so bash is named outright instead of relying on the shell
    // that std::system uses. The tool's errors go to err.log, since err.txt takes those of bash.
    const std::string command = "'" + std::string(HEXWRIGHT_CLI_PATH) +
                                "' build --count 1000000 2>'" + Path("err.log").string() +
                                "' | head -1 >/dev/null; exit ${PIPESTATUS[0]}";
    const CliRun run = Run("/bin/bash", {"-c", command});
    EXPECT_EQ(run.status, 128 + SIGPIPE);
    EXPECT_EQ(ReadAll(Path("err.log")), "");
}

TEST_F(CliBinaryTest, UnopenableSettingsFileExitsWith66) {
    // Both commands read settings and must fail alike, with the message alone and no usage after
    // it.
    for (const char* command : {"build", "settings"}) {
        const CliRun run = Cli({command, "--settings-file", "/nonexistent/hexwright/a.hws"});
        EXPECT_EQ(run.status, 66);
        EXPECT_EQ(run.err, "Could not open the file: /nonexistent/hexwright/a.hws\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(CliBinaryTest, SettingsPrintsTheAppliedText) {
    EXPECT_EQ(Cli({"settings"}).out, kDefaultText + "\n");
    // A settings text may begin with a minus sign, in either form.
    EXPECT_EQ(Cli({"settings", "--settings", "-1,2"}).out,
              Cli({"settings", "--settings=-1,2"}).out);
    // The first field comes out as 1 for the -1 given, the second is the 2 given, and the rest are
    // defaults. Dropping three characters of the default text removes its first two fields, "1,0".
    EXPECT_EQ(Cli({"settings", "--settings", "-1,2"}).out, "1,2" + kDefaultText.substr(3) + "\n");
    EXPECT_EQ(Cli({"settings", "--preset", "7"}).out,
              "2,2,2,2,1,1,14,14,14,14,14,6,10,8,12,12,12,12,12,12,12,12,8,6,4,4,4,4,24,5,67,46,1,"
              "3,1,6,6,0,6,0,50,2,2,5\n");
    // Only the first line of the file counts; the numbers on the second must not be read as
    // further fields.
    const std::string file = WriteFile("two-lines.hws", "2,1\n1,2,1,2,1,1\n");
    EXPECT_EQ(Cli({"settings", "--settings-file=" + file}).out,
              Cli({"settings", "--settings", "2,1"}).out);
}

TEST_F(CliBinaryTest, ChoicesFollowTheRulesOfTheWindowsControls) {
    // Keeps sets open the ninth size; the slider takes a position within its range.
    EXPECT_EQ(Cli({"settings", "--choose", "sets:1053=1,sets:1054=1,main:1003=9,main:1027=30"}).out,
              "1,0,1,0,1,1,4,4,4,4,4,0,0,1,2,2,2,2,2,3,3,2,1,1,1,1,1,1,4,7,30,9,1,3,1,6,6,0,6,0,50,"
              "2,2,5\n");
    // The preset comes first, then the choices.
    EXPECT_EQ(Cli({"settings", "--preset", "7", "--choose", "main:1037=3"}).out,
              "2,2,2,2,1,1,14,14,14,14,14,6,10,8,12,12,12,12,12,12,12,12,8,6,4,4,4,4,24,5,67,46,3,"
              "3,1,6,6,0,6,0,50,2,2,5\n");
    // The message repeats the choice as typed, whether its number is unknown, its value is missing
    // or its number is not one. Unlike other wrong arguments, these give the message without the
    // usage.
    for (const char* wrong :
         {"main:9999=1", "sets:1049=5", "main:1037", "pool:1004=1", "main:x=1"}) {
        const CliRun run = Cli({"settings", "--choose", wrong});
        EXPECT_EQ(run.status, 64) << wrong;
        EXPECT_EQ(run.err, std::string("hexwright-cli: --choose: no such choice: ") + wrong + "\n");
    }
}

TEST_F(CliBinaryTest, BuildPrintsOneCodePerWorldAndRepeatsForASeed) {
    // The three worlds come from one generator that goes on from world to world, so the first two
    // codes differ.
    const CliRun three = Cli({"build", "--seed", "42", "--count", "3"});
    EXPECT_EQ(three.status, 0);
    const std::vector<std::string> codes = Lines(three.out);
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_NE(codes[0], codes[1]);
    EXPECT_EQ(Cli({"build", "--seed=42", "--count=3"}).out, three.out);
    // The first world does not depend on how many follow it.
    EXPECT_EQ(Cli({"build", "--seed", "42"}).out, codes[0] + "\n");
    const std::string file = WriteFile("default.hws", kDefaultText);
    // Settings that spell out the defaults give the same worlds as no settings at all.
    EXPECT_EQ(Cli({"build", "--seed", "42", "--count", "3", "--settings-file", file}).out,
              three.out);
    // Zero worlds are allowed and print nothing, not even an empty line.
    EXPECT_EQ(Cli({"build", "--seed", "42", "--count", "0"}).out, "");
}

TEST_F(CliBinaryTest, StepsPrintEveryBoardOfAWatchedBuildEndingWithTheWorld) {
    const CliRun steps = Cli({"build", "--seed", "42", "--steps"});
    EXPECT_EQ(steps.status, 0);
    const std::vector<std::string> codes = Lines(steps.out);
    // An assertion, since the first and last codes are read below; more than 20 shows that the
    // steps between were printed too.
    ASSERT_GT(codes.size(), 20u);
    // Watching does not change the result: the last step is the world that the same seed gives
    // without --steps.
    EXPECT_EQ(codes.back() + "\n", Cli({"build", "--seed", "42"}).out);
    const std::string cleared = Cli({"decode", codes.front()}).out;
    EXPECT_NE(cleared.find("(0,0) Empty,"), std::string::npos) << "the cleared board first";
    EXPECT_EQ(cleared.find("Forest"), std::string::npos) << "the cleared board first";
    EXPECT_EQ(Cli({"build", "--seed", "1", "--settings", kNoPastures, "--steps"}).status, 2);
    // Steps are counted from 1 and include the cleared board, so the number of codes is the last
    // valid step and one more is past the end. This can be known only after the build, unlike the
    // fixed range of --view-step.
    const CliRun past = Cli({"build", "--seed", "42", "--steps", "--image", "past.png",
                             "--view-step", std::to_string(codes.size() + 1)});
    EXPECT_NE(past.status, 0);
    EXPECT_NE(past.err.find("the build has " + std::to_string(codes.size()) + " steps"),
              std::string::npos);
}

TEST_F(CliBinaryTest, RefusedBuildExitsWith2) {
    const CliRun run = Cli({"build", "--seed", "1", "--settings", kNoPastures});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "The land pool is too small by 4 tiles. Either increase the number of lands in the "
              "land pool, or decrease the number of land tiles to be used.\n");
}

TEST_F(CliBinaryTest, DecodeDescribesTheBoardAndReencodes) {
    const std::string code = Lines(Cli({"build", "--seed", "7"}).out).at(0);
    const CliRun run = Cli({"decode", code});
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines.front(), "Size type 1: 39 Hexes (Rectangle), 11 x 7");
    EXPECT_EQ(lines[1].substr(0, 6), "Row 0:");
    // The description ends with the code itself, so the output holds what is needed to decode the
    // board again.
    EXPECT_EQ(lines.back(), code);
    EXPECT_NE(run.out.find("Ports: 9\n"), std::string::npos);
    EXPECT_NE(run.out.find(", facing "), std::string::npos);
}

TEST_F(CliBinaryTest, LinkPrintsTheAddressThatOpensTheWorld) {
    const std::string code = Lines(Cli({"build", "--seed", "7"}).out).at(0);
    const CliRun builtIn = Cli({"link", code});
    EXPECT_EQ(builtIn.status, 0);
    // The world follows the # of the address, a part that browsers keep to themselves and do not
    // send to the server. The v=1 names the format of the link, which a reader checks before it
    // takes the code.
    EXPECT_EQ(builtIn.out, std::string(kDefaultLinkBase) + "#w=" + code + "&v=1\n");
    // A pasted code broken over lines gives the same link; the base's own
    // fragment gives way to the world's.
    const std::string broken = code.substr(0, 10) + "\n " + code.substr(10);
    // The code is given here with a line break and a space inside, and the link must hold it whole
    // again.
    const CliRun own = Cli({"link", broken, "--link-base=http://localhost:8000/web/#old"});
    EXPECT_EQ(own.status, 0);
    EXPECT_EQ(own.out, "http://localhost:8000/web/#w=" + code + "&v=1\n");
    // Part of a world would open a different board, so it gets no link.
    const CliRun cut = Cli({"link", code.substr(0, code.size() - 4)});
    EXPECT_EQ(cut.status, 65);
    EXPECT_EQ(cut.out, "");
    EXPECT_NE(cut.err.find("no link is made"), std::string::npos);
}

// The first bytes that identify each image format.
bool StartsWith(const std::string& data, const std::string& prefix) {
    // compare cuts the range at the end of the data, so a file that is empty or shorter than the
    // prefix is just unequal.
    return data.compare(0, prefix.size(), prefix) == 0;
}

TEST_F(CliBinaryTest, ImagesTakeTheirFormatFromTheOptionThenTheExtension) {
    const std::string code = "GEQABEQABEQABQYABEQABEQABEQAgAB";
    struct Case {
        std::string file;
        std::vector<std::string> format;
        std::string magic;
    };
    // A format given as an option wins over the extension, so chosen.png holds a JPEG. Without the
    // option the extension decides, in capitals as well, and a name without an extension gives a
    // PNG.
    const std::vector<Case> cases = {
        {"chosen.png", {"--format", "jpeg"}, "\xFF\xD8\xFF"},
        {"typed.bmp", {}, "BM"},
        {"typed.JPG", {}, "\xFF\xD8\xFF"},
        {"no-extension", {}, "\x89PNG"},
        {"other.txt", {"--format=bmp"}, "BM"},
        {"chosen-pdf.png", {"--format", "pdf", "--scale", "1"}, "%PDF"},
        {"typed.PDF", {"--scale=1"}, "%PDF"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"render", code, "--image", Path(c.file).string()};
        arguments.insert(arguments.end(), c.format.begin(), c.format.end());
        const CliRun run = Cli(arguments);
        EXPECT_EQ(run.status, 0) << c.file << run.err;
        EXPECT_TRUE(StartsWith(ReadAll(Path(c.file)), c.magic)) << c.file;
    }
}

// Width and height from a PNG file's header.
std::pair<uint32_t, uint32_t> PngSize(const std::string& data) {
    // Reads four bytes with the highest first, as PNG stores its numbers: 00 00 03 1A gives 794.
    // at throws when the data ends too early, so a file cut short fails the test.
    const auto word = [&data](size_t at) {
        uint32_t value = 0;
        // Each byte is made unsigned before it is joined. As a signed char, a byte of 80 or more
        // in hexadecimal would be negative and set all the higher bits.
        for (size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(data.at(at + i));
        return value;
    };
    // A PNG begins with 8 bytes of signature, 4 of chunk length and 4 of chunk type, so the width
    // is at byte 16 and the height at byte 20.
    return {word(16), word(20)};
}

TEST_F(CliBinaryTest, ScaleDrawsTheImageThatManyTimesLarger) {
    const std::string code = "GEQABEQABEQABQYABEQABEQABEQAgAB";
    ASSERT_EQ(Cli({"render", code, "--image", Path("one.png").string()}).status, 0);
    const CliRun run = Cli({"render", code, "--image", Path("two.png").string(), "--scale", "2"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto [width, height] = PngSize(ReadAll(Path("one.png")));
    // Both sides grow by the factor, so scale 2 gives four times as many pixels.
    EXPECT_EQ(PngSize(ReadAll(Path("two.png"))), std::make_pair(2 * width, 2 * height));
}

TEST_F(CliBinaryTest, BuildWritesTheLastWorldAsAnImage) {
    const CliRun run =
        Cli({"build", "--seed", "3", "--count", "2", "--image", Path("world.png").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out).size(), 2u);
    EXPECT_TRUE(StartsWith(ReadAll(Path("world.png")), "\x89PNG"));
}

TEST_F(CliBinaryTest, BalanceMarksChangeTheImageOfALandWorld) {
    const std::string code = Lines(Cli({"build", "--seed", "5"}).out).at(0);
    ASSERT_EQ(Cli({"render", code, "--image", Path("plain.png").string()}).status, 0);
    const CliRun marked =
        Cli({"render", code, "--image", Path("marked.png").string(), "--balance-marks"});
    EXPECT_EQ(marked.status, 0) << marked.err;
    EXPECT_TRUE(StartsWith(ReadAll(Path("marked.png")), "\x89PNG"));
    // The files are compared byte for byte, so this needs the same code and scale on both sides;
    // the marks are then the only difference between the two commands.
    EXPECT_NE(ReadAll(Path("marked.png")), ReadAll(Path("plain.png")));
    // Three seats number other corners than the board's own four.
    const CliRun threeSeats = Cli(
        {"render", code, "--image", Path("three.png").string(), "--balance-marks", "--seats", "3"});
    EXPECT_EQ(threeSeats.status, 0) << threeSeats.err;
    EXPECT_NE(ReadAll(Path("three.png")), ReadAll(Path("marked.png")));
}

// The text a program prints, or nothing when it fails.
std::string Output(const std::string& command) {
    std::string text;
    // The output is read in pieces until none is left, and the program's status is known only once
    // pclose has waited for it. A failed program gives an empty text even if it printed something,
    // so a caller cannot take half an output for a result.
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, read);
        if (::pclose(pipe) != 0)
            text.clear();
    }
    return text;
}

TEST_F(CliBinaryTest, AQrCodeBelowAPdfsPictureOpensTheWorld) {
    // command -v finds out whether both programs are installed. Without them the test is skipped,
    // not failed.
    if (std::system("command -v pdftoppm >/dev/null && command -v zbarimg >/dev/null") != 0)
        GTEST_SKIP() << "pdftoppm (poppler-utils) and zbarimg (zbar-tools) are needed";
    const std::string code = Lines(Cli({"build", "--seed", "7"}).out).at(0);
    const std::string base = "https://example.org/hexwright/";
    // The same page is drawn with and without the code, so the plain one serves both as the page
    // on which no code is found and as the measure for the size.
    for (const std::string name : {"plain", "qr"}) {
        std::vector<std::string> arguments = {
            "render", code, "--image", Path(name + ".pdf").string(), "--scale", "1"};
        if (name == "qr")
            arguments.insert(arguments.end(), {"--qr", "--link-base", base});
        const CliRun run = Cli(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string page = Path(name).string();
        // pdftoppm adds .png to the name it is given, and -singlefile keeps it from adding a page
        // number, so plain.pdf becomes plain.png.
        ASSERT_EQ(std::system(("pdftoppm -png -r 192 -singlefile " + Quote(page + ".pdf") + " " +
                               Quote(page))
                                  .c_str()),
                  0);
    }
    EXPECT_EQ(Output("zbarimg --raw -q " + Quote(Path("qr.png").string())),
              base + "#w=" + code + "&v=1\n");
    EXPECT_EQ(Output("zbarimg --raw -q " + Quote(Path("plain.png").string())), "");
    // The picture keeps its page; the code gets a strip of an inch and a half
    // below it.
    const auto [width, height] = PngSize(ReadAll(Path("plain.png")));
    // The pages were drawn at 192 dots per inch, so the strip is 1.5 x 192 = 288 rows high; the
    // width stays the same.
    EXPECT_EQ(PngSize(ReadAll(Path("qr.png"))), std::make_pair(width, height + 288));
}

TEST_F(CliBinaryTest, TheSetupSheetIsAnA4PageAfterThePictureWithItsQrCode) {
    if (std::system("command -v pdftoppm >/dev/null && command -v zbarimg >/dev/null") != 0)
        GTEST_SKIP() << "pdftoppm (poppler-utils) and zbarimg (zbar-tools) are needed";
    const std::string code = Lines(Cli({"build", "--seed", "7"}).out).at(0);
    const std::string base = "https://example.org/hexwright/";
    const std::string pdf = Path("sheet.pdf").string();
    const CliRun run = Cli(
        {"render", code, "--image", pdf, "--scale", "1", "--setup", "--qr", "--link-base", base});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string sheet = Path("sheet").string();
    // Only page 2 is drawn, as page 1 is the picture. At 96 dots per inch, 210 mm is 793.7 dots
    // and 297 mm is 1122.5, which come out as 794 and 1123.
    ASSERT_EQ(
        std::system(("pdftoppm -png -r 96 -f 2 -l 2 -singlefile " + Quote(pdf) + " " + Quote(sheet))
                        .c_str()),
        0);
    // 210 x 297 mm at 96 dots per inch.
    EXPECT_EQ(PngSize(ReadAll(Path("sheet.png"))), std::make_pair(794u, 1123u));
    EXPECT_EQ(Output("zbarimg --raw -q " + Quote(sheet + ".png")), base + "#w=" + code + "&v=1\n");
    // Asking for page 3 must fail, which shows that the document ends after page 2. The complaint
    // of pdftoppm is expected and thrown away.
    EXPECT_NE(
        std::system(("pdftoppm -png -f 3 -l 3 " + Quote(pdf) + " " + Quote(sheet) + " 2>/dev/null")
                        .c_str()),
        0)
        << "the sheet is one page";
}

TEST_F(CliBinaryTest, ImageErrors) {
    // render has nothing to do without --image, whereas build can use it or leave it.
    EXPECT_EQ(Cli({"render", "GEA"}).status, 64);
    EXPECT_EQ(Cli({"render", "GEA", "--image", "x.png", "--format", "gif"}).status, 64);
    EXPECT_EQ(Cli({"build", "--format", "png"}).status, 64);
    // The scales 0 and 9 are numbers outside the range. 2x begins with a digit but is not a number
    // as a whole, so it must not be read as 2.
    for (const char* scale : {"0", "9", "2x", "-1"})
        EXPECT_EQ(Cli({"render", "GEA", "--image", "x.png", "--scale", scale}).status, 64) << scale;
    EXPECT_EQ(Cli({"build", "--scale", "2"}).status, 64);
    const CliRun run = Cli({"render", "GEA", "--image", Path("missing/x.png").string()});
    // The arguments are right here and only the save fails, hence 1 and not 64.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Could not save the image"), std::string::npos);
}

// The drawing is a module of its own, beside the tool or installed with it.
// A tool found alone still makes worlds, and says why it draws no image.
TEST_F(CliBinaryTest, WithoutItsDrawingModuleTheToolMakesWorldsButNoImages) {
    // The copy is put in a folder of its own, where no drawing module lies beside it.
    const fs::path alone = Path("alone/hexwright-cli");
    fs::create_directories(alone.parent_path());
    fs::copy_file(HEXWRIGHT_CLI_PATH, alone);
    const CliRun build = Run(alone.string(), {"build", "--seed", "7"});
    EXPECT_EQ(build.status, 0);
    // The lone tool must make the same world as the complete one, so nothing in building depends
    // on the drawing module.
    EXPECT_EQ(build.out, Cli({"build", "--seed", "7"}).out);
    const CliRun image = Run(alone.string(), {"render", "GEA", "--image", Path("x.png").string()});
    EXPECT_EQ(image.status, 1);
    EXPECT_NE(image.err.find("the drawing module hexwright-cli-images.so is not installed"),
              std::string::npos)
        << image.err;
    // The missing module is noticed before any image file is made.
    EXPECT_FALSE(fs::exists(Path("x.png")));
}

// The search goes on one character after each find, so overlapping finds would count separately:
// "aa" is in "aaa" twice.
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(CliBinaryTest, StatsReportsTheFiguresOfAHandMadeWorld) {
    // Two neighbouring red pastures and a sheep harbour facing the 8.
    const std::string code = EncodeWorldCode(
        test::SeaBoardWith({{4, 2, TerrainKind::Pasture, 8}, {6, 2, TerrainKind::Pasture, 6}},
                           {{3, 1, PortKind::Sheep, HexDirection::SouthEast}}));
    const CliRun json = Cli({"stats", code, "--json"});
    EXPECT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(Lines(json.out).size(), 1u);
    // Each text covers a run of neighbouring members, with their order and punctuation. What lies
    // between two of these runs is not compared. The 8 and the 6 count 5 pips each, so the two
    // pastures give 10 pips, and so does the corner where both meet. They form one red pair and a
    // group of 2.
    for (const std::string& member : {
             "{\"code\":\"" + code + "\",",
             std::string("\"resources\":{\"sheep\":{\"hexes\":2,\"chips\":2,\"pips\":10,\"red\":2},"
                         "\"ore\":{\"hexes\":0,\"chips\":0,\"pips\":0,\"red\":0},"),
             std::string("\"gold\":{\"hexes\":0,\"chips\":0,\"pips\":0,\"red\":0}},"
                         "\"pipSpread\":0,\"maxCornerPips\":10,"),
             std::string("\"neighbours\":{\"red\":1,\"equal\":0,\"twoTwelve\":0},"
                         "\"largestGroup\":{\"sheep\":2,\"ore\":0,\"wood\":0,\"clay\":0,"
                         "\"wheat\":0,\"gold\":0},\"unfairHarbours\":1,"),
             std::string("\"failed\":[\"red-apart\",\"fair-harbours\"],\"balanced\":false}\n"),
         }) {
        EXPECT_NE(json.out.find(member), std::string::npos) << member << "\n" << json.out;
    }
    const CliRun text = Cli({"stats", code});
    EXPECT_NE(text.out.find("FAIL  6 and 8 never neighbours\n"), std::string::npos) << text.out;
    // The group of 2 is within the limit of 3, so this criterion passes while the one on red
    // neighbours fails.
    EXPECT_NE(text.out.find("pass  largest same-terrain group at most 3\n"), std::string::npos);
    EXPECT_NE(text.out.find("balanced: no\n"), std::string::npos);
    // Criteria options judge by other rules.
    const CliRun lenient = Cli({"stats", code, "--json", "--no-red-apart", "--no-fair-harbours"});
    // The two options switch off exactly the two criteria that failed, so the same board is now
    // balanced.
    EXPECT_NE(lenient.out.find("\"failed\":[],\"balanced\":true}"), std::string::npos);
}

TEST_F(CliBinaryTest, BalancedBuildPrintsOnlyPassingWorldsAndRepeatsForASeed) {
    const std::vector<std::string> arguments = {"build", "--seed",     "11",    "--count",
                                                "4",     "--balanced", "--json"};
    const CliRun run = Cli(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u);
    for (const std::string& line : lines)
        EXPECT_NE(line.find("\"balanced\":true,\"rearranged\":"), std::string::npos) << line;
    // A search for balanced worlds depends on the seed alone, so a second run gives the same text
    // byte for byte.
    EXPECT_EQ(Cli(arguments).out, run.out);

    // The codes alone, then each with its statistics after it.
    const CliRun codes = Cli({"build", "--seed", "11", "--count", "4", "--balanced"});
    ASSERT_EQ(Lines(codes.out).size(), 4u);
    // The text before the code in each line, {"code":", has 9 characters. The comparison therefore
    // covers the start of the line up to the end of the code and shows that --json does not change
    // which worlds are found.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i].substr(0, 9 + Lines(codes.out)[i].size()),
                  "{\"code\":\"" + Lines(codes.out)[i]);
    const CliRun stats = Cli({"build", "--seed", "11", "--count", "4", "--balanced", "--stats"});
    EXPECT_EQ(Count(stats.out, "balanced: yes\n"), 4u);
    // A stricter rule set gives other worlds.
    EXPECT_NE(
        Cli({"build", "--seed", "11", "--balanced", "--two-twelve-apart", "--max-corner", "11"})
            .out,
        Lines(codes.out)[0] + "\n");
}

TEST_F(CliBinaryTest, HopelessCriteriaWarnButStillPrintTheClosestWorld) {
    // A corner of at most 5 and no two alike side by side are set so tight, and the tries so few,
    // that no candidate passes.
    const CliRun run = Cli({"build", "--seed", "3", "--balanced", "--tries", "25", "--max-corner",
                            "5", "--max-group", "1"});
    // Missing the criteria is no failure: the closest world is printed as usual, and only standard
    // error tells of it.
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(Lines(run.out).size(), 1u);
    const std::string code = Lines(run.out)[0];
    const std::string warning =
        "hexwright-cli: warning: none of 25 worlds meets every criterion, even rearranged; ";
    // The warning is compared up to the point where it goes on to name the world. The code and the
    // missed criteria are looked for separately below.
    EXPECT_EQ(run.err.substr(0, warning.size()), warning);
    EXPECT_NE(run.err.find(code + " misses: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("corner value at most 5"), std::string::npos) << run.err;
    // Each world of a longer run warns once, of itself.
    const CliRun two = Cli({"build", "--seed", "3", "--count", "2", "--balanced", "--tries", "25",
                            "--max-corner", "5", "--max-group", "1"});
    EXPECT_EQ(Count(two.err, "warning: none of 25 worlds"), 2u) << two.err;
    for (const std::string& world : Lines(two.out))
        EXPECT_EQ(Count(two.err, world + " misses: "), 1u) << two.err;
}

TEST_F(CliBinaryTest, StrictBalancedBuildsAreRearrangedAndSayWhichWere) {
    // The run covers the seeds 40 to 44, one world for each. The group limit of 1 allows no two
    // neighbours of the same terrain, which is strict enough to bring rearranging into play.
    const std::vector<std::string> strict = {"build", "--seed",      "40",         "--count",
                                             "5",     "--each-seed", "--balanced", "--max-group",
                                             "1",     "--json"};
    const CliRun run = Cli(strict);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5u);
    for (const std::string& line : lines) {
        EXPECT_NE(line.find("\"balanced\":true,\"rearranged\":"), std::string::npos) << line;
        EXPECT_NE(line.find("\"seats\":[{\"seat\":1,"), std::string::npos) << line;
        // The figures are the code's own: stats of the code agree.
        const std::string code = line.substr(9, line.find('"', 9) - 9);
        const std::string stats = Cli({"stats", code, "--json", "--max-group", "1"}).out;
        // The 9 characters before the code, the code, and the quote and comma after it are
        // skipped, since the code is already known to agree.
        const size_t members = 9 + code.size() + 2;  // after {"code":"CODE",
        // The last two characters of the statistics, the brace and the newline, are left off. The
        // line of the build has further members after these figures, so its object does not close
        // at the same place.
        EXPECT_NE(line.find(stats.substr(members, stats.size() - members - 2)), std::string::npos)
            << stats;
    }
    EXPECT_EQ(Cli(strict).out, run.out);
    // Today's search alone gets fewer of them, and says none was rearranged.
    std::vector<std::string> pure = strict;
    // These are added to the strict arguments: the same seeds and criteria, but with few tries and
    // no rearranging.
    pure.push_back("--no-rearrange");
    pure.push_back("--tries");
    pure.push_back("25");
    const CliRun whole = Cli(pure);
    EXPECT_EQ(Count(whole.out, "\"rearranged\":true"), 0u);
    // All five worlds are still printed, each with the mark, whether or not they meet the
    // criteria.
    EXPECT_EQ(Count(whole.out, "\"rearranged\":false"), 5u);
}

TEST_F(CliBinaryTest, SurveyJsonCountsWorldsBeforeAndAfterRearranging) {
    // The survey gets a limit that needs rearranging to be met, so its count after rearranging has
    // something to show.
    const CliRun survey =
        Cli({"survey", "--seed", "7", "--count", "10", "--max-group", "1", "--json"});
    EXPECT_EQ(survey.status, 0) << survey.err;
    EXPECT_EQ(survey.out.substr(0, 13), "{\"worlds\":10,");
    EXPECT_NE(survey.out.find("{\"name\":\"max-group\",\"chosen\":true,\"met\":"),
              std::string::npos)
        << survey.out;
    // After rearranging, all 10 of the 10 worlds are balanced.
    EXPECT_NE(survey.out.find("\"balancedRearranged\":10,"), std::string::npos) << survey.out;
}

TEST_F(CliBinaryTest, EachSeedBuildsTheFirstWorldOfConsecutiveSeeds) {
    // The first seed is two below the end of the 32-bit range, so three seeds in a row are enough
    // to pass it.
    const std::vector<std::string> codes =
        Lines(Cli({"build", "--seed", "4294967294", "--count", "3", "--each-seed"}).out);
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_EQ(codes[0] + "\n", Cli({"build", "--seed", "4294967294"}).out);
    EXPECT_EQ(codes[1] + "\n", Cli({"build", "--seed", "4294967295"}).out);
    EXPECT_EQ(codes[2] + "\n", Cli({"build", "--seed", "0"}).out);  // the seeds wrap round
}

TEST_F(CliBinaryTest, SurveyCountsAgreeWithTheWorldsItSurveys) {
    // The survey and the build below go through the same worlds, the first one of each seed from
    // 100 to 129, so what the survey counts can be counted again from the lines of the build.
    const CliRun survey = Cli({"survey", "--seed", "100", "--count", "30"});
    EXPECT_EQ(survey.status, 0) << survey.err;
    const CliRun worlds = Cli({"build", "--seed", "100", "--count", "30", "--each-seed", "--json"});
    const size_t balanced = Count(worlds.out, "\"balanced\":true");
    // A criterion is named in a line only when it failed, so the worlds that meet it are the 30
    // less those that name it.
    const size_t redApart = 30 - Count(worlds.out, "\"red-apart\"");
    EXPECT_NE(survey.out.find("worlds: 30\n"), std::string::npos) << survey.out;
    // The figures after a row's label.
    auto row = [&survey](const std::string& label) {
        const size_t at = survey.out.find(label);
        EXPECT_NE(at, std::string::npos) << label;
        const size_t figures = at + label.size();
        // Takes the rest of the line after the label, so a number in another row cannot be
        // mistaken for one of this row.
        return survey.out.substr(figures, survey.out.find('\n', at) - figures);
    };
    // The number is looked for with a space on each side. Otherwise a 3 would also be found in 13
    // or 30.
    EXPECT_NE(row("every chosen criterion").find(" " + std::to_string(balanced) + " "),
              std::string::npos);
    EXPECT_NE(row("6 and 8 never neighbours").find(" " + std::to_string(redApart) + " "),
              std::string::npos);
    EXPECT_NE(survey.out.find("pip spread"), std::string::npos);
    EXPECT_NE(survey.out.find("best corner"), std::string::npos);
}

TEST_F(CliBinaryTest, RefusedBalancedBuildExitsWith2) {
    const CliRun run = Cli({"build", "--balanced", "--settings", kNoPastures});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Only the first 30 characters are compared, which end just before the number of missing
    // tiles.
    EXPECT_EQ(run.err.substr(0, 30), "The land pool is too small by ");
    EXPECT_EQ(Cli({"survey", "--settings", kNoPastures}).status, 2);
}

// A small tmpfs mounted for one test (it needs the right to mount, which CI
// has as root), filled up to the last byte on request; unmounted at the end.
class CSmallDisk {
public:
    // The disk is mounted inside the test's folder. It is a local object of the test, so it is
    // unmounted before TearDown removes that folder. If mounting fails, Mounted says so and the
    // destructor leaves the folder alone.
    explicit CSmallDisk(fs::path folder) : folder_(std::move(folder)) {
        fs::create_directories(folder_);
        // One megabyte is enough for the two small images and quick to fill up.
        const std::string command =
            "mount -t tmpfs -o size=1m tmpfs " + Quote(folder_.string()) + " 2>/dev/null";
        mounted_ = std::system(command.c_str()) == 0;
    }
    ~CSmallDisk() {
        if (mounted_)
            std::system(("umount " + Quote(folder_.string())).c_str());
    }
    bool Mounted() const { return mounted_; }
    void Fill() const {
        std::ofstream filler(folder_ / "filler", std::ios::binary);
        const std::string block(512, 'f');
        // The flush sends every block to the disk at once. Without it a block would wait in the
        // stream's buffer, and the full disk would be noticed late or not at all.
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
        filler.close();
        // The last block may have failed with less than 512 bytes of room left, so the rest is
        // filled byte by byte. The file is opened again for each byte, added to at its end, and
        // the first byte that does not fit ends the loop.
        for (int byte = 0; byte < 4096; ++byte) {
            std::ofstream more(folder_ / "filler", std::ios::binary | std::ios::app);
            if (!(more << 'f' << std::flush))
                break;
        }
    }

private:
    fs::path folder_;
    bool mounted_ = false;
};

std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A folder is listed in no particular order, so the names are sorted to make two lists
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(CliBinaryTest, AFullDiskFailsTheSaveAndKeepsTheOldImage) {
    const CSmallDisk disk(Path("small"));
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    const std::string code = Lines(Cli({"build", "--seed", "42"}).out).at(0);
    for (const char* name : {"world.png", "world.pdf"}) {
        SCOPED_TRACE(name);
        const fs::path image = Path("small") / name;
        // These saves must succeed while there is room, as their files are the old images that
        // have to survive.
        ASSERT_EQ(Cli({"render", code, "--image", image.string(), "--scale", "1"}).status, 0);
    }
    const std::string png = ReadAll(Path("small") / "world.png");
    const std::string pdf = ReadAll(Path("small") / "world.pdf");
    disk.Fill();
    // The list is taken after the filling, so it holds the filler too. Comparing it at the end
    // shows that a failed save leaves no file of its own behind.
    const std::vector<std::string> before = FileNames(Path("small"));
    const struct {
        const char* name;
        std::string kept;
    } cases[] = {{"world.png", png}, {"world.pdf", pdf}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path image = Path("small") / c.name;
        // The tool's messages go to the test's folder above the small disk, so they can still be
        // written when that disk is full.
        const CliRun run = Cli({"render", code, "--image", image.string(), "--scale", "1"});
        EXPECT_EQ(run.status, 1);
        // The font system of the PDF writer may add a line of its own before.
        EXPECT_NE(run.err.find("Could not save the image " + image.string() +
                               ": No space left on device\n"),
                  std::string::npos)
            << run.err;
        // The image at the target is still the old one, whole and not cut short.
        EXPECT_EQ(ReadAll(image), c.kept);
    }
    EXPECT_EQ(FileNames(Path("small")), before);
}

// File names are bytes, not text: one that is not UTF-8 names exactly that
// file, never the one its replacement characters would spell.
TEST_F(CliBinaryTest, ImageNamesThatAreNotUtf8AreWrittenAsGiven) {
    const std::string code = Lines(Cli({"build", "--seed", "7"}).out).at(0);
    // These three bytes are the UTF-8 form of the replacement character. A file of this name
    // exists beforehand, so a tool that turned FF into that character on the way would write over
    // it.
    const std::string replacement = "\xEF\xBF\xBD.png";
    const std::string precious = "the user's own picture";
    WriteFile(replacement, precious);
    const struct {
        const char* name;
        const char* magic;
    } cases[] = {{"\xFF.png", "\x89PNG"}, {"bad\xFF\xFE.png", "\x89PNG"}, {"x\xE9.pdf", "%PDF"}};
    // The runs' own standard output and error go to the folder too.
    std::vector<std::string> expected = {replacement, "err.txt", "out.txt"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = Cli({"render", code, "--image", Path(c.name).string(), "--scale", "1"});
        EXPECT_EQ(run.status, 0) << run.err;
        // The odd names must not bring out a warning either.
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(StartsWith(ReadAll(Path(c.name)), c.magic));
        expected.push_back(c.name);
    }
    EXPECT_TRUE(ReadAll(Path(replacement)) == precious);
    std::sort(expected.begin(), expected.end());
    // Listing the whole folder also finds files that were written under some other spelling of a
    // name.
    EXPECT_EQ(FileNames(Path("")), expected);
}

// The pictures that need Qt's font system start its platform, which looks for
// the user's runtime folder; without one, Qt would make its own in the
// temporary folder and say so. A successful command leaves only its output.
TEST_F(CliBinaryTest, PicturesWithoutARuntimeFolderLeaveNothingBehindAndSayNothing) {
    const std::string code = Lines(Cli({"build", "--seed", "7"}).out).at(0);
    // This folder starts empty and is given to the tool as its temporary folder, so whatever is
    // left behind there shows up.
    const fs::path temporary = Path("tmp");
    fs::create_directories(temporary);
    // The extra options and the names below belong together by position: a PDF, a PNG at scale 2
    // and a PNG with balance marks.
    const std::vector<std::string> extras[] = {{}, {"--scale", "2"}, {"--balance-marks"}};
    const char* const names[] = {"world.pdf", "large.png", "marked.png"};
    for (size_t i = 0; i < std::size(names); ++i) {
        SCOPED_TRACE(names[i]);
        // env takes the runtime folder out of the tool's environment and sets TMPDIR for this one
        // run, without changing the environment of the test itself.
        std::vector<std::string> arguments = {
            "-u", "XDG_RUNTIME_DIR", "TMPDIR=" + temporary.string(), HEXWRIGHT_CLI_PATH, "render",
            code, "--image",         Path(names[i]).string()};
        arguments.insert(arguments.end(), extras[i].begin(), extras[i].end());
        const CliRun run = Run("/usr/bin/env", arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(fs::exists(Path(names[i])));
        EXPECT_TRUE(fs::is_empty(temporary));
    }
}

TEST_F(CliBinaryTest, DevicesArePicturesDestinationsNeverReplaced) {
    const std::string code = Lines(Cli({"build", "--seed", "7"}).out).at(0);
    // /dev/full accepts being opened but fails each write as a full disk does, so no real disk has
    // to be filled.
    const CliRun full = Cli({"render", code, "--image", "/dev/full"});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "Could not save the image /dev/full: No space left on device\n");
    // A save that put a new file in place of its target would leave an ordinary file here instead
    // of the device.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));

    // Both names mean standard output, which Run sends to a file, so the picture is read back from
    // there.
    for (const char* output : {"-", "/dev/stdout"}) {
        SCOPED_TRACE(output);
        const CliRun piped = Cli({"render", code, "--image", output});
        EXPECT_EQ(piped.status, 0) << piped.err;
        // The picture starts at the first byte, so no other text comes before it on standard
        // output.
        EXPECT_EQ(piped.out.substr(0, 4), "\x89PNG");
    }
    // A name of - has no extension, so a format other than PNG has to be given as an option.
    const CliRun pdf = Cli({"render", code, "--image", "-", "--format", "pdf", "--scale", "1"});
    EXPECT_EQ(pdf.out.substr(0, 5), "%PDF-");
}

TEST_F(CliBinaryTest, OutputThatCannotBeWrittenFailsTheCommand) {
    const std::string code = Lines(Cli({"build", "--seed", "42"}).out).at(0);
    // The outputs run from a few lines to a thousand codes. A long one can fail while it is being
    // written, a short one perhaps only when the buffer is flushed at the end, and both must be
    // reported.
    const std::vector<std::string> commands[] = {
        {"build", "--count", "1000"},
        {"build", "--count", "3", "--json"},
        {"stats", code},
        {"survey", "--count", "20"},
        {"decode", code},
        {"settings"},
        {"--help"},
    };
    for (const auto& arguments : commands) {
        SCOPED_TRACE(arguments.front());
        // Only standard output goes to the full device. Standard error still goes to its file, so
        // the message can be checked.
        const CliRun run = Cli(arguments, "/dev/full");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "hexwright-cli: could not write the output: No space left on device\n");
    }
}

TEST_F(CliBinaryTest, TextsThatAreNotWholeWorldCodesAreShownWithAWarningAnd65) {
    const std::string code = Lines(Cli({"build", "--seed", "42"}).out).at(0);
    const std::string warning =
        "hexwright-cli: warning: the text is not a complete world code; what it holds is shown\n";
    // The three texts are one that is no code, an empty one and a real code cut after 20
    // characters. The empty one is still passed as an argument, so it is not the same as giving
    // none.
    for (const std::string& text : {std::string("!!!"), std::string(), code.substr(0, 20)}) {
        SCOPED_TRACE(text);
        const CliRun json = Cli({"stats", text, "--json"});
        EXPECT_EQ(json.status, 65);
        EXPECT_EQ(json.err, warning);
        // An incomplete code gets neither true nor false but null, and no criterion counts as
        // failed, because part of a board cannot be judged.
        EXPECT_NE(json.out.find("\"complete\":false,\"failed\":[],\"balanced\":null}"),
                  std::string::npos);
        const CliRun plain = Cli({"stats", text});
        EXPECT_EQ(plain.status, 65);
        EXPECT_NE(plain.out.find("balanced: no verdict, not a complete world code\n"),
                  std::string::npos);
        const CliRun decoded = Cli({"decode", text});
        EXPECT_EQ(decoded.status, 65);
        EXPECT_EQ(decoded.err, warning);
        const std::vector<std::string> lines = Lines(decoded.out);
        ASSERT_FALSE(lines.empty());
        // The last line is a code that decodes to the board shown, or none.
        if (!lines.back().empty()) {
            // When there is a code, decoding it must succeed with status 0 and describe the same
            // board, so the damaged text has been turned into a whole code for what it holds.
            const CliRun again = Cli({"decode", lines.back()});
            EXPECT_EQ(again.status, 0);
            EXPECT_EQ(again.out, decoded.out);
        }
        const CliRun rendered = Cli({"render", text, "--image", Path("x.png").string()});
        EXPECT_EQ(rendered.status, 65);
        // The picture is made in spite of the status 65, as the other commands also show what the
        // text holds.
        EXPECT_TRUE(fs::exists(Path("x.png")));
    }
    // A whole code stays as it was: judged, no warning, status 0.
    const CliRun whole = Cli({"stats", code, "--json"});
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(whole.err, "");
    // The member complete appears only for incomplete codes, so the output for whole ones does not
    // have it.
    EXPECT_EQ(whole.out.find("complete"), std::string::npos);
    // A space before the code and a line break after it, as left by copying, do not make it
    // incomplete.
    EXPECT_EQ(Cli({"decode", " " + code + "\n"}).status, 0);
}

TEST_F(CliBinaryTest, EveryCommandThatTakesACodeTakesAShareLinkAsWell) {
    const std::string code = Lines(Cli({"build", "--seed", "11"}).out).at(0);
    const std::string link = Lines(Cli({"link", code}).out).at(0);
    std::string escaped = link;
    // Percent-escapes the characters that some programs escape when they pass a link on, so that
    // #w= becomes %23w%3D. The search goes on behind each escape that was put in.
    for (size_t at = 0; (at = escaped.find_first_of("+/#=&", at)) != std::string::npos;) {
        const std::string escape = escaped[at] == '+'   ? "%2B"
                                   : escaped[at] == '/' ? "%2F"
                                   : escaped[at] == '#' ? "%23"
                                   : escaped[at] == '=' ? "%3D"
                                                        : "%26";
        escaped.replace(at, 1, escape);
        at += escape.size();
    }
    const std::vector<std::vector<std::string>> commands = {
        {"decode"}, {"stats", "--json"}, {"link"}, {"render", "--image", Path("w.png").string()}};
    for (const std::vector<std::string>& command : commands) {
        const auto run = [&](const std::string& given) {
            std::vector<std::string> arguments = command;
            // The text goes right after the command's name and before its options, as in stats,
            // then the code, then --json.
            arguments.insert(arguments.begin() + 1, given);
            return Cli(arguments);
        };
        const CliRun fromCode = run(code);
        // Only render writes this file and it comes last in the list, so for the commands before
        // it both pictures are read as empty and agree.
        const std::string picture = ReadAll(Path("w.png"));
        // The same world is given as a bare link, as a link inside a sentence with a full stop
        // after it, as the fragment alone and as the escaped link. Each must give just what the
        // code gives, with nothing on standard error.
        for (const std::string& given : {link, "Our board: " + link + ".", "#w=" + code, escaped}) {
            SCOPED_TRACE(command[0] + " " + given);
            const CliRun fromLink = run(given);
            EXPECT_EQ(fromLink.status, 0);
            EXPECT_EQ(fromLink.out, fromCode.out);
            EXPECT_EQ(fromLink.err, "");
            EXPECT_EQ(ReadAll(Path("w.png")), picture);
        }
        // The code in this link is whole and only the format number is higher. The link is refused
        // without any output, since a newer format may mean something else by the same text.
        const CliRun newer = run("https://example.org/#w=" + code + "&v=2");
        EXPECT_EQ(newer.status, 65);
        EXPECT_EQ(newer.out, "");
        EXPECT_EQ(newer.err,
                  "hexwright-cli: This link was made by a newer Hexwright (format 2); this "
                  "Hexwright reads format 1.\n");
    }
}

TEST_F(CliBinaryTest, SetupListsThePiecesAndTheRowsAndNamesBoxesOnlyWithSettings) {
    // The settings of the preset are kept as text because they are used twice: to build the world
    // and later to name the boxes for it.
    const std::string preset = Lines(Cli({"settings", "--preset", "1"}).out).at(0);
    const std::string code = Lines(Cli({"build", "--settings", preset, "--seed", "5"}).out).at(0);
    const CliRun text = Cli({"setup", code});
    EXPECT_EQ(text.status, 0);
    const std::vector<std::string> lines = Lines(text.out);
    EXPECT_EQ(lines.at(0), "Setup: 19 Hexes (Hexagon + Water)");
    EXPECT_NE(text.out.find("\nTiles (19)\n"), std::string::npos);
    // The rows end with number 5: that one must be listed, and a row 6 must not.
    EXPECT_NE(text.out.find("\n  Row 5: "), std::string::npos);
    EXPECT_EQ(text.out.find("\n  Row 6: "), std::string::npos);
    const CliRun json = Cli({"setup", code, "--json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out.substr(0, 9), "{\"tiles\":");
    // The code alone does not tell which boxes the pieces come from, so the member is there but
    // null.
    EXPECT_NE(json.out.find(",\"boxes\":null}\n"), std::string::npos);
    // With the settings given as well, the same board gets its boxes filled in.
    const CliRun boxed = Cli({"setup", code, "--json", "--settings", preset});
    EXPECT_NE(boxed.out.find(",\"boxes\":{\"tiles\":{"), std::string::npos);
    // A share link works for setup too and gives the same JSON as the code.
    EXPECT_EQ(Cli({"setup", "https://example.org/#w=" + code + "&v=1", "--json"}).out, json.out);
    const CliRun cut = Cli({"setup", code.substr(0, 12)});
    EXPECT_EQ(cut.status, 65);
    EXPECT_NE(cut.err.find("not a complete world code"), std::string::npos);
    // The name ends in .png, so there is no second page on which the setup sheet could go, and the
    // option is refused.
    EXPECT_NE(Cli({"render", code, "--image", Path("w.png").string(), "--setup"})
                  .err.find("--setup needs a PDF"),
              std::string::npos);
}

}  // namespace
}  // namespace hexwright
