#include "web/CoreBindings.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "Version.h"
#include "balance/BalanceCriteria.h"
#include "balance/CriterionWords.h"
#include "balance/JsonText.h"
#include "balance/StatisticsReport.h"
#include "balance/WorldStatistics.h"
#include "builder/BalancedSearch.h"
#include "builder/BuildCommand.h"
#include "builder/WatchedBuild.h"
#include "scene/BoardScene.h"
#include "scene/BoardViewPlan.h"
#include "scene/SceneGeometry.h"
#include "scene/SceneJson.h"
#include "settings/ControlChoices.h"
#include "settings/ControlIds.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "settings/SettingsText.h"
#include "web/ControlsJson.h"
#include "web/CriteriaText.h"
#include "web/SetupPageJson.h"
#include "web/StatisticsWords.h"
#include "worldcode/GivenWorldCode.h"
#include "worldcode/ShareLink.h"
#include "worldcode/WorldCode.h"

namespace hexwright {
namespace {

std::string& Reply() {
    static std::string reply;
    return reply;
}

const char* Answer(std::string text) {
    Reply() = std::move(text);
    return Reply().c_str();
}

// The heights of a step's height map or land mask as the view shows them:
// each grid point's grey, two hex digits, row by row over the main board; ''
// in the other views. ReadGreys gives back heights with those greys and
// signs; what it cannot read stays 0.
std::string GreysText(const WorldState& world) {
    if (world.viewMode != BoardViewMode::HeightMap && world.viewMode != BoardViewMode::LandMask)
        return {};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (int y = 0; y < world.mainBoard.StoredRows(); ++y) {
        for (int x = 0; x < world.mainBoard.StoredColumns(); ++x) {
            const int grey = HeightGrey(world.HeightGrid[y][x]);
            text += kDigits[grey >> 4];
            text += kDigits[grey & 15];
        }
    }
    return text;
}

void ReadGreys(std::string_view text, WorldState& world) {
    const auto digit = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    size_t at = 0;
    for (int y = 0; y < world.mainBoard.StoredRows(); ++y) {
        for (int x = 0; x < world.mainBoard.StoredColumns(); ++x, at += 2) {
            if (at + 1 >= text.size())
                return;
            const int high = digit(text[at]);
            const int low = digit(text[at + 1]);
            if (high >= 0 && low >= 0)
                world.HeightGrid[y][x] = (high * 16 + low + 0.5) / 127.5 - 0.5;
        }
    }
}

CSettingsModel ModelOf(const char* settingsText) {
    CSettingsModel model;
    model.ApplySettingsText(settingsText);
    return model;
}

// The page's configuration: one model, as the window has one, that every
// choice on the page changes.
CSettingsModel& PageModel() {
    static CSettingsModel model;
    return model;
}

// The longest text the page may hand in: the first line of a settings or
// world code file, as the window and the command-line tool read one. The page
// cuts what it passes one character past this, so that a longer paste is
// refused here with the reason.
constexpr size_t kLongestText = kMaxFileLineLength;

// A text the page hands in, and what the refusal calls it and the file or
// link that holds at most the longest text.
struct GivenText {
    const char* text;
    const char* what;
    const char* holder;
};

// A settings text read as a settings file is: as far as its first line may
// go.
std::string AsFileLine(const char* text) {
    return std::string(text, strnlen(text, kLongestText));
}

GivenText SettingsText(const char* text) {
    return {text, "The settings text", "a settings file"};
}
GivenText WorldCodeText(const char* text) {
    return {text, "The world code", "a world code file"};
}
GivenText CriteriaTextGiven(const char* text) {
    return {text, "The criteria text", "a share link"};
}

// {"refusal": why} (or under another key) for the first text that is too
// long, as "The world code is too long: a world code file holds at most 4095
// characters."; nothing when every text fits.
std::optional<std::string> RefuseTooLong(std::initializer_list<GivenText> texts,
                                         const char* key = "refusal") {
    for (const GivenText& given : texts) {
        if (strnlen(given.text, kLongestText + 1) > kLongestText) {
            return "{\"" + std::string(key) + "\":" +
                   JsonString(std::string(given.what) + " is too long: " + given.holder +
                              " holds at most " + std::to_string(kLongestText) + " characters.") +
                   "}";
        }
    }
    return std::nullopt;
}

std::string ItemTexts(const CComboModel& list) {
    std::string json = "[";
    for (int i = 0; i < list.Count(); ++i)
        json += (i == 0 ? "" : ",") + JsonString(list.Text(i));
    return json + "]";
}

// The core's words in the page's language: each English pattern and the
// page's own for it, as the page's catalogue gives them.
std::unordered_map<std::string, std::string>& PageWords() {
    static std::unordered_map<std::string, std::string> words;
    return words;
}

// A balanced search's world as JSON members: its code, the generator state an
// ordinary build starts from to make it (before rearranging) and whether it
// was rearranged.
std::string FoundWorldMembers(const BalancedWorld& world) {
    return "\"code\":" + JsonString(EncodeWorldCode(world.board)) +
           ",\"state\":" + std::to_string(world.generatorState) +
           ",\"rearranged\":" + (world.rearranged ? "true" : "false");
}

const WordLookup& PageLookup() {
    static const WordLookup lookup = [](const char* english) {
        const auto found = PageWords().find(english);
        return found == PageWords().end() ? std::string(english) : found->second;
    };
    return lookup;
}

// A refused build as the page shows it: {"refusal"} in English, and
// "shortage": {"words", "n"}, for the page to say in its language with the
// count's plural form.
std::string RefusalJson(const PoolShortage& shortage) {
    return "{\"refusal\":" + JsonString(ShortageText(shortage)) +
           ",\"shortage\":{\"words\":" + JsonString(shortage.words) +
           ",\"n\":" + std::to_string(shortage.count) + "}}";
}

}  // namespace
}  // namespace hexwright

using namespace hexwright;

// Tells the page how many worlds a balanced search has tried, every so often,
// and the world it would give now (as hw_build's answer has it: code, state,
// rearranged) when that changed since the last report, else an empty text;
// the worker passes it on, so that the page can count while it waits and
// offer the best at Stop.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
EM_JS(void, ReportSearchProgress, (int tried, const char* best), {
    if (Module.onSearchProgress)
        Module.onSearchProgress(tried, UTF8ToString(best));
});
#else
static void ReportSearchProgress(int, const char*) {}
#endif

extern "C" {

// Says one of the core's English patterns in the page's language from now
// on; an empty pattern forgets them all, back to English.
const char* hw_set_word(const char* english, const char* words) {
    if (*english == '\0')
        PageWords().clear();
    else
        PageWords()[english] = words;
    return Answer("{}");
}

// What the page offers: the preset and method names, every balance
// criterion with its default and, for those with a bound, its range, the
// default choice as hw_criteria gives it, the seat counts a player may
// choose besides the board's own (0), and the version the About box shows.
const char* hw_choices() {
    const CSettingsModel model = ModelOf("");
    const CriterionRange seats = BalanceCriteria::kSeatsRange;
    return Answer("{\"presets\":" + ItemTexts(model.PresetList()) +
                  ",\"methods\":" + ItemTexts(model.MethodList()) +
                  ",\"criteria\":" + CriteriaJson(BalanceCriteria{}) + ",\"defaultChoice\":{" +
                  CriteriaChoiceJsonMembers(CriteriaChoice{}) + "}" + ",\"seats\":{\"lowest\":" +
                  std::to_string(seats.lowest) + ",\"highest\":" + std::to_string(seats.highest) +
                  "}" + ",\"defaultTries\":" + std::to_string(kDefaultBalancedTries) +
                  ",\"mostTries\":" + std::to_string(kMostBalancedTries) + ",\"longestText\":" +
                  std::to_string(kLongestText) + ",\"version\":" + JsonString(kVersionText) + "}");
}

// Which fields of a settings text were missing or unreadable and took their
// defaults, numbered from 1: {"unread": [...], "fields": 44}.
const char* hw_unread_settings(const char* settingsText) {
    CSettingsModel model;
    std::string json = "{\"unread\":[";
    for (const int field : model.ApplySettingsText(AsFileLine(settingsText)))
        json += (json.back() == '[' ? "" : ",") + std::to_string(field);
    return Answer(json + "],\"fields\":" + std::to_string(kSettingsFieldCount) + "}");
}

// The settings text of `baseText` after choosing preset item `preset` (none
// for 0) and then method `method` (none below 0), as the window's lists do.
const char* hw_settings_text(const char* baseText, int preset, int method) {
    CSettingsModel model = ModelOf(AsFileLine(baseText).c_str());
    if (preset > 0)
        model.ChoosePreset(preset);
    if (method >= 0)
        model.ChooseMethod(method);
    return Answer(model.BuildSettingsText());
}

// What a build reads from a settings text, by name: {"sizeType", "method",
// "numberRule", "speed", "landTiles", "seaTiles", "portCount", the pools'
// counts "landPool", "numberPool", "portPool" in their lists' order, and the
// methods' own settings}.
const char* hw_build_settings(const char* settingsText) {
    const BuildSettings settings = ReadBuildSettings(ModelOf(AsFileLine(settingsText).c_str()));
    std::string json;
    auto add = [&json](std::string_view name, const std::string& value) {
        json += (json.empty() ? "{" : ",") + JsonString(name) + ":" + value;
    };
    auto list = [](const auto& counts) {
        std::string text = "[";
        for (const int32_t count : counts)
            text += (text.size() == 1 ? "" : ",") + std::to_string(count);
        return text + "]";
    };
    const std::pair<std::string_view, int32_t> numbers[] = {
        {"sizeType", settings.sizeType},
        {"method", settings.method},
        {"numberRule", settings.numberRule},
        {"speed", settings.speed},
        {"landTiles", settings.landTiles},
        {"seaTiles", settings.seaTiles},
        {"portCount", settings.portCount},
        {"seaSupply", settings.seaSupply},
        {"initialIslandCount", settings.initialIslandCount},
        {"initialIslandDie", settings.initialIslandDie},
        {"initialIslandExtraDie", settings.initialIslandExtraDie},
        {"initialIslandBonus", settings.initialIslandBonus},
        {"remainingIslandDie", settings.remainingIslandDie},
        {"remainingIslandBonus", settings.remainingIslandBonus},
        {"hillPercent", settings.hillPercent},
        {"islandCount", settings.islandCount},
        {"minIslandArea", settings.minIslandArea},
    };
    for (const auto& [name, value] : numbers)
        add(name, std::to_string(value));
    add("landPool", list(settings.landPool));
    add("numberPool", list(settings.numberPool));
    add("portPool", list(settings.portPool));
    return Answer(json + "}");
}

// The first world `hexwright-cli build --settings TEXT --seed SEED` makes, or
// with `balanced` the one `... --balanced --tries TRIES CRITERIA` makes.
// {"code"} on success, {"refusal"} when the settings allow no build or the
// criteria text is wrong; a balanced search adds "state", "rearranged" and
// "tried", and "misses" when it meets not every criterion.
const char* hw_build(const char* settingsText, uint32_t seed, int balanced, int tries,
                     const char* criteriaText) {
    if (const auto refused = RefuseTooLong(
            {SettingsText(settingsText), CriteriaTextGiven(balanced ? criteriaText : "")}))
        return Answer(*refused);
    const CSettingsModel model = ModelOf(settingsText);
    if (!balanced) {
        WorldState world;
        CRandomGenerator interfaceRandom(seed);
        CSilentBuildSteps steps;
        const BuildPlan read = ReadBuild(ReadBuildSettings(model));
        if (read.IsRefused())
            return Answer(RefusalJson(*read.shortage));
        BuildWorldNow(read, world, interfaceRandom, steps);
        return Answer("{\"code\":" + JsonString(EncodeWorldCode(world.mainBoard)) + "}");
    }
    const CriteriaRead read = ReadCriteriaText(criteriaText);
    if (!read.error.empty())
        return Answer("{\"refusal\":" + JsonString(read.error) + "}");
    if (tries < 1 || tries > kMostBalancedTries)
        return Answer("{\"refusal\":" + JsonString(RangeError("tries", 1, kMostBalancedTries)) +
                      "}");
    const BalanceCriteria& criteria = read.choice.criteria;
    CCandidateStates states(seed);
    constexpr int kTriesPerReport = 250;
    std::string best;
    const BalancedSearchResult result = SearchBalancedWorld(
        ReadBuildSettings(model), criteria, states, {tries, read.choice.rearrange},
        [&best](int tried) {
            if (tried % kTriesPerReport == 0 || !best.empty()) {
                ReportSearchProgress(tried, best.c_str());
                best.clear();
            }
            return true;
        },
        [&best](const BalancedWorld& world) { best = "{" + FoundWorldMembers(world) + "}"; });
    if (!result.world)
        return Answer(RefusalJson(*result.shortage));
    std::string json = "{" + FoundWorldMembers(*result.world) +
                       ",\"tried\":" + std::to_string(result.world->candidatesTried);
    if (!result.world->Passes()) {
        json += ",\"misses\":" + JsonString(DescribeFailures(result.world->failed, criteria));
    }
    return Answer(json + "}");
}

// What `hexwright-cli stats CODE --json CRITERIA` prints, plus "words" (its
// corners and harbours in players' words, StatisticsWordsJson), "criteria" (each
// with its words and whether it is chosen) and "exact": whether the code is
// exactly the text of the world it decodes to (no skipped characters, nothing
// missing, nothing left over).
const char* hw_stats(const char* code, const char* criteriaText) {
    if (const auto refused = RefuseTooLong({WorldCodeText(code), CriteriaTextGiven(criteriaText)}))
        return Answer(*refused);
    const CriteriaRead read = ReadCriteriaText(criteriaText);
    if (!read.error.empty())
        return Answer("{\"refusal\":" + JsonString(read.error) + "}");
    const BalanceCriteria& criteria = read.choice.criteria;
    CWorldBoard board;
    DecodeWorldCode(code, board);
    const std::string again = EncodeWorldCode(board);
    const WorldStatistics statistics = ComputeWorldStatistics(board, criteria.seats);
    return Answer("{\"code\":" + JsonString(again) + "," +
                  StatisticsJsonMembers(statistics, criteria) + ",\"words\":" +
                  StatisticsWordsJson(board, statistics, criteria,
                                      FailedCriteria(statistics, criteria), PageLookup()) +
                  ",\"criteria\":" + CriteriaJson(criteria, PageLookup()) +
                  ",\"exact\":" + (again == code ? "true" : "false") + "}");
}

// A criteria text (the "text" these answers give, a link's or the command
// line's criteria without their dashes) as the page shows it: {"text",
// "criteria", "rearrange", "seats"}, or {"refusal"} when it is wrong.
const char* hw_criteria(const char* criteriaText) {
    if (const auto refused = RefuseTooLong({CriteriaTextGiven(criteriaText)}))
        return Answer(*refused);
    const CriteriaRead read = ReadCriteriaText(criteriaText);
    if (!read.error.empty())
        return Answer("{\"refusal\":" + JsonString(read.error) + "}");
    return Answer("{" + CriteriaChoiceJsonMembers(read.choice) + "}");
}

// hw_criteria of `criteriaText` after a control of the criteria changed:
// criterion `name` (or "rearrange", "seats") turned on or off, with the
// number its box holds (ChangeCriteria).
const char* hw_change_criteria(const char* criteriaText, const char* name, int on,
                               const char* number) {
    if (const auto refused = RefuseTooLong(
            {CriteriaTextGiven(criteriaText), CriteriaTextGiven(name), CriteriaTextGiven(number)}))
        return Answer(*refused);
    const CriteriaRead read = ChangeCriteria(criteriaText, name, on != 0, number);
    if (!read.error.empty())
        return Answer("{\"refusal\":" + JsonString(read.error) + "}");
    return Answer("{" + CriteriaChoiceJsonMembers(read.choice) + "}");
}

// The link that opens a world in the page served from `base`, as the window's
// Copy Share Link makes it: {"fragment": "#w=CODE&v=1", "link": base and
// fragment}, without "link" when the base is no http or https address.
const char* hw_share_link(const char* code, const char* base) {
    if (const auto refused =
            RefuseTooLong({WorldCodeText(code), {base, "The link's address", "a share link"}}))
        return Answer(*refused);
    std::string json = "{\"fragment\":" + JsonString(ShareLink("", code));
    if (const std::optional<std::string> normalised = NormaliseLinkBase(base))
        json += ",\"link\":" + JsonString(ShareLink(*normalised, code));
    return Answer(json + "}");
}

// The world a typed or pasted text opens, a code or a share link:
// {"code": the clean code, "complete": whether the text held one whole
// world}, or {"problem": why it opens none} for a link of a newer format or
// one without a world.
const char* hw_open_world(const char* text) {
    if (const auto refused = RefuseTooLong({{text, "The text", "a world code file"}}, "problem"))
        return Answer(*refused);
    const GivenWorldCode given = TakeWorldCode(text);
    if (!given.HasWorld())
        return Answer("{\"problem\":" + JsonString(GivenWorldCodeProblem(given, PageLookup())) +
                      "}");
    CWorldBoard board;
    const bool complete = DecodeWorldCode(given.code, board).IsComplete();
    return Answer("{\"code\":" + JsonString(EncodeWorldCode(board)) +
                  ",\"complete\":" + (complete ? "true" : "false") + "}");
}

// The setup sheet and the guided layout of a world code in the page's
// language, as SetupPageJson gives them; the boxes a kind comes from only
// with a settings text ("" for none).
const char* hw_setup(const char* code, const char* settingsText) {
    if (const auto refused = RefuseTooLong({WorldCodeText(code), SettingsText(settingsText)}))
        return Answer(*refused);
    const GivenWorldCode given = TakeWorldCode(code);
    CWorldBoard board;
    DecodeWorldCode(given.HasWorld() ? given.code : std::string(), board);
    std::optional<SetSelection> sets;
    if (*settingsText != '\0')
        sets = ModelOf(settingsText).ReadSetSelection();
    return Answer(SetupPageJson(board, sets, PageLookup()));
}

// The page's configuration after applying a settings text (every control
// set, as a settings file does), as ControlsJson gives it.
const char* hw_controls_apply(const char* settingsText) {
    PageModel().ApplySettingsText(AsFileLine(settingsText));
    return Answer(ControlsJson(PageModel()));
}

// After choosing entry `index` of list `id` on `page`, with the rules the
// window's lists follow; a list that does not exist changes nothing.
const char* hw_controls_select(const char* page, int id, int index) {
    ControlPage known = ControlPage::MainDialog;
    if (ControlPageNamed(page, known) && PageModel().FindCombo(known, id) != nullptr)
        ApplyControlChoice(PageModel(), known, id, index);
    return Answer(ControlsJson(PageModel()));
}

// After choosing the Size entry of the world a code holds, where the Sets
// offer its size: a friend's world's size for the next build.
const char* hw_controls_size_of(const char* code) {
    CWorldBoard board;
    DecodeWorldCode(TakeWorldCode(code).code, board);
    PageModel().ChooseSizeType(board.sizeType);
    return Answer(ControlsJson(PageModel()));
}

// After moving slider `id` to `position` (kept within its range).
const char* hw_controls_slide(int id, int position) {
    if (PageModel().FindSlider(id) != nullptr)
        ApplyControlChoice(PageModel(), ControlPage::MainDialog, id, position);
    return Answer(ControlsJson(PageModel()));
}

// Every step of the build `hexwright-cli build --settings TEXT --seed SEED
// --steps` shows: {"steps": [[code, island code or ""], ...]}, or {"refusal"}.
const char* hw_build_steps(const char* settingsText, uint32_t seed) {
    if (const auto refused = RefuseTooLong({SettingsText(settingsText)}))
        return Answer(*refused);
    CRandomGenerator interfaceRandom(seed);
    const WatchedBuild watched =
        WatchBuildNow(ReadBuild(ReadBuildSettings(ModelOf(settingsText))), interfaceRandom);
    if (watched.shortage)
        return Answer(RefusalJson(*watched.shortage));
    std::string json = "{\"steps\":[";
    for (const WatchedStep& step : watched.steps) {
        json += (json.back() == '[' ? "[" : ",[") + JsonString(EncodeWorldCode(step.board)) + "," +
                JsonString(step.island ? EncodeWorldCode(*step.island) : std::string()) + "," +
                std::to_string(static_cast<int>(step.mode)) + "," +
                JsonString(GreysText(ViewOf(step))) + "]";
    }
    return Answer(json + "]}");
}

// The drawing plan of a watched build's step as the window's board view
// shows it, from what hw_build_steps gives for that step.
const char* hw_view_scene(const char* code, const char* islandCode, int mode, const char* greys) {
    if (const auto refused = RefuseTooLong({WorldCodeText(code), WorldCodeText(islandCode)}))
        return Answer(*refused);
    WorldState world;
    DecodeWorldCode(code, world.mainBoard);
    if (*islandCode != '\0')
        DecodeWorldCode(islandCode, world.islandWorkBoard);
    world.viewMode = static_cast<BoardViewMode>(mode);
    ReadGreys(greys, world);
    return Answer(BoardViewSceneJson(PlanBoardView(world)));
}

// The drawing plan of a world code, with the balance marks when `marks` is set.
const char* hw_scene(const char* code, int marks, int seats) {
    if (const auto refused = RefuseTooLong({WorldCodeText(code)}))
        return Answer(*refused);
    CWorldBoard board;
    DecodeWorldCode(code, board);
    SceneOptions options;
    options.balanceMarks = marks != 0;
    const CriterionRange range = BalanceCriteria::kSeatsRange;
    options.markSeats = seats >= range.lowest && seats <= range.highest ? seats : 0;
    return Answer(BoardSceneJson(PlanBoardScene(board, options)));
}

}  // extern "C"
