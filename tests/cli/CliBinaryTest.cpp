#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Version.h"

namespace hexwright {
namespace {

namespace fs = std::filesystem;

const std::string kDefaultText =
    "1,0,1,0,0,0,4,4,4,4,4,0,0,1,2,2,2,2,2,3,3,2,1,1,1,1,1,1,4,1,20,9,1,3,1,6,6,0,6,0,50,2,2,5";
// The default text without Pastures: 16 land tiles for 20.
const std::string kNoPastures =
    "1,0,1,0,0,0,0,4,4,4,4,0,0,1,2,2,2,2,2,3,3,2,1,1,1,1,1,1,4,1,20,9,1,3,1,6,6,0,6,0,50,2,2,5";

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Quote(const std::string& argument) {
    std::string quoted = "'";
    for (char c : argument)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

class CliBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("hexwright-cli-test-" + std::to_string(::getpid()) + "-" + info->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    CliRun Cli(const std::vector<std::string>& arguments) {
        std::string command = Quote(HEXWRIGHT_CLI_PATH);
        for (const std::string& argument : arguments)
            command += " " + Quote(argument);
        const fs::path out = folder_ / "out.txt";
        const fs::path err = folder_ / "err.txt";
        command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(out), ReadAll(err)};
    }

    fs::path Path(const std::string& name) const { return folder_ / name; }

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
    EXPECT_EQ(Cli({"decode", "-h"}).out, help.out);
}

TEST_F(CliBinaryTest, WrongArgumentsSayWhatIsWrongThenShowTheUsage) {
    struct Case {
        std::vector<std::string> arguments;
        std::string firstLine;
    };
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
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(c.arguments);
        EXPECT_EQ(run.status, 64) << c.firstLine;
        const std::vector<std::string> lines = Lines(run.err);
        ASSERT_GE(lines.size(), 2u) << c.firstLine;
        EXPECT_EQ(lines[0], "hexwright-cli: " + c.firstLine);
        EXPECT_EQ(lines[1], "Usage:");
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(CliBinaryTest, UnopenableSettingsFileExitsWith66) {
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
    EXPECT_EQ(Cli({"settings", "--settings", "-1,2"}).out, "1,2" + kDefaultText.substr(3) + "\n");
    EXPECT_EQ(Cli({"settings", "--preset", "7"}).out,
              "2,2,2,2,1,1,14,14,14,14,14,6,10,8,12,12,12,12,12,12,12,12,8,6,4,4,4,4,24,5,67,46,1,"
              "3,1,6,6,0,6,0,50,2,2,5\n");
    const std::string file = WriteFile("two-lines.hws", "2,1\n1,2,1,2,1,1\n");
    EXPECT_EQ(Cli({"settings", "--settings-file=" + file}).out,
              Cli({"settings", "--settings", "2,1"}).out);
}

TEST_F(CliBinaryTest, BuildPrintsOneCodePerWorldAndRepeatsForASeed) {
    const CliRun three = Cli({"build", "--seed", "42", "--count", "3"});
    EXPECT_EQ(three.status, 0);
    const std::vector<std::string> codes = Lines(three.out);
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_NE(codes[0], codes[1]);
    EXPECT_EQ(Cli({"build", "--seed=42", "--count=3"}).out, three.out);
    EXPECT_EQ(Cli({"build", "--seed", "42"}).out, codes[0] + "\n");
    const std::string file = WriteFile("default.hws", kDefaultText);
    EXPECT_EQ(Cli({"build", "--seed", "42", "--count", "3", "--settings-file", file}).out,
              three.out);
    EXPECT_EQ(Cli({"build", "--seed", "42", "--count", "0"}).out, "");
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
    EXPECT_EQ(lines.back(), code);
    EXPECT_NE(run.out.find("Ports: 9\n"), std::string::npos);
    EXPECT_NE(run.out.find(", facing "), std::string::npos);
}

// The first bytes that identify each image format.
bool StartsWith(const std::string& data, const std::string& prefix) {
    return data.compare(0, prefix.size(), prefix) == 0;
}

TEST_F(CliBinaryTest, ImagesTakeTheirFormatFromTheOptionThenTheExtension) {
    const std::string code = "GEQABEQABEQABQYABEQABEQABEQAgAB";
    struct Case {
        std::string file;
        std::vector<std::string> format;
        std::string magic;
    };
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
    const auto word = [&data](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(data.at(at + i));
        return value;
    };
    return {word(16), word(20)};
}

TEST_F(CliBinaryTest, ScaleDrawsTheImageThatManyTimesLarger) {
    const std::string code = "GEQABEQABEQABQYABEQABEQABEQAgAB";
    ASSERT_EQ(Cli({"render", code, "--image", Path("one.png").string()}).status, 0);
    const CliRun run = Cli({"render", code, "--image", Path("two.png").string(), "--scale", "2"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto [width, height] = PngSize(ReadAll(Path("one.png")));
    EXPECT_EQ(PngSize(ReadAll(Path("two.png"))), std::make_pair(2 * width, 2 * height));
}

TEST_F(CliBinaryTest, BuildWritesTheLastWorldAsAnImage) {
    const CliRun run =
        Cli({"build", "--seed", "3", "--count", "2", "--image", Path("world.png").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out).size(), 2u);
    EXPECT_TRUE(StartsWith(ReadAll(Path("world.png")), "\x89PNG"));
}

TEST_F(CliBinaryTest, ImageErrors) {
    EXPECT_EQ(Cli({"render", "GEA"}).status, 64);
    EXPECT_EQ(Cli({"render", "GEA", "--image", "x.png", "--format", "gif"}).status, 64);
    EXPECT_EQ(Cli({"build", "--format", "png"}).status, 64);
    for (const char* scale : {"0", "9", "2x", "-1"})
        EXPECT_EQ(Cli({"render", "GEA", "--image", "x.png", "--scale", scale}).status, 64) << scale;
    EXPECT_EQ(Cli({"build", "--scale", "2"}).status, 64);
    const CliRun run = Cli({"render", "GEA", "--image", Path("missing/x.png").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Could not save the image"), std::string::npos);
}

}  // namespace
}  // namespace hexwright
