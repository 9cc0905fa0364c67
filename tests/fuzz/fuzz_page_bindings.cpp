// Calls the functions the page calls, in any order, with arbitrary texts and
// numbers, as a page does that passes on whatever is typed, pasted or linked.
// Every answer must be one JSON value (the settings text a line of fields),
// and after any calls the core must answer a fixed question as it did at
// first: no call leaves it broken.
//
// Input: a stream the FuzzedDataProvider reads, function by function.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "JsonCheck.h"
#include "Require.h"
#include "balance/BalanceCriteria.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsModel.h"
#include "web/CoreBindings.h"

namespace {

using hexwright::fuzz::CJsonCheck;

// Turns the input's bytes into a sequence of calls to the hw_ functions and aborts on the first
// answer that breaks its rule. CallOne picks a function, draws its arguments through SomeText,
// SomeNumber and SomeTries, and has the answer checked. Nothing here resets the core between calls
// or runs, so each run ends by comparing FixedAnswer with the one kept from before the first drawn
// call. The default settings text is made once and serves both as an argument and in that fixed
// question.
const std::string& DefaultSettings() {
    static const std::string text = hexwright::CSettingsModel().BuildSettingsText();
    return text;
}

// Names the function and its answer, then aborts through the shared Require. The message is put
// together only on failure, as this runs after every call.
void Require(bool holds, const char* function, const std::string& answer) {
    if (!holds)
        hexwright::fuzz::Require(false, std::string(function) + " answered " + answer);
}

void RequireJson(const char* function, const char* answer) {
    // Null is tested first because IsJson takes a string_view, which cannot be made from a null
    // pointer; the std::string for the message needs the same care.
    Require(answer != nullptr && CJsonCheck::IsJson(answer), function, answer ? answer : "null");
}

// A number as the page may pass one: small, at an edge, or anything.
int SomeNumber(FuzzedDataProvider& input) {
    // Values 2 and 3 both go to the default, so about half the draws are arbitrary ints and a
    // quarter each are small or at an edge.
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return input.ConsumeIntegralInRange(-2, 12);
        case 1:
            return input.PickValueInArray({INT_MIN, -1, 0, INT_MAX});
        default:
            return input.ConsumeIntegral<int>();
    }
}

// Tries for a balanced build: few enough that a run stays quick, or out of
// range, which the core refuses before searching.
int SomeTries(FuzzedDataProvider& input) {
    // This branch gives refused numbers too, -1 and 0; only its 1 to 30 can start a search.
    if (input.ConsumeBool())
        return input.ConsumeIntegralInRange(-1, 30);
    return input.PickValueInArray({INT_MIN, 0, hexwright::kMostBalancedTries + 1, INT_MAX});
}

// A text as typed or pasted: anything, sometimes at or just past the longest
// the core takes (the first line of a file).
std::string SomeText(FuzzedDataProvider& input, size_t length) {
    // Values 0 and 1 give special texts, which ignore length; the other 16 draw at most length
    // characters. A drained stream gives the lowest value, 0, so texts drawn after the input runs
    // out are the default settings.
    switch (input.ConsumeIntegralInRange(0, 17)) {
        case 0:
            return DefaultSettings();
        case 1: {
            // The fixed ending keeps piece from being empty: the drawn part may be, and the loop
            // below would then never end.
            const std::string piece = input.ConsumeRandomLengthString(16) + "GEQAB";
            std::string text;
            const size_t longest =
                hexwright::kMaxFileLineLength + input.ConsumeIntegralInRange(0, 1);
            while (text.size() < longest)
                text += piece;
            // A piece has 5 to 21 characters, so the loop can overshoot by up to 20; the cut makes
            // the length exact.
            return text.substr(0, longest);
        }
        default:
            return input.ConsumeRandomLengthString(length);
    }
}

void CallOne(FuzzedDataProvider& input) {
    // Only 18 falls to the default, so a new case needs the upper bound raised too. The numbers
    // are part of the input format: renumbering makes saved inputs call other functions.
    switch (input.ConsumeIntegralInRange(0, 18)) {
        case 0:
            RequireJson("hw_choices", hw_choices());
            break;
        case 1: {
            const std::string base = SomeText(input, 512);
            const std::string text =
                hw_settings_text(base.c_str(), SomeNumber(input), SomeNumber(input));
            Require(text.find('\n') == std::string::npos && !text.empty(), "hw_settings_text",
                    text);
            break;
        }
        case 2: {
            // Each argument is drawn in a statement of its own, which fixes the order the stream
            // is read in; C++ leaves the order within an argument list open.
            const std::string settings = SomeText(input, 512);
            const uint32_t seed = input.ConsumeIntegral<uint32_t>();
            const int balanced = input.ConsumeIntegralInRange(0, 2) == 0 ? 1 : 0;
            const int tries = SomeTries(input);
            const std::string criteria = SomeText(input, 128);
            RequireJson("hw_build",
                        hw_build(settings.c_str(), seed, balanced, tries, criteria.c_str()));
            break;
        }
        case 3: {
            const std::string code = SomeText(input, 256);
            const std::string criteria = SomeText(input, 128);
            RequireJson("hw_stats", hw_stats(code.c_str(), criteria.c_str()));
            break;
        }
        case 4: {
            const std::string text = SomeText(input, 512);
            RequireJson("hw_open_world", hw_open_world(text.c_str()));
            break;
        }
        case 5: {
            const std::string criteria = SomeText(input, 128);
            RequireJson("hw_criteria", hw_criteria(criteria.c_str()));
            break;
        }
        case 6: {
            const std::string criteria = SomeText(input, 128);
            const std::string name = input.PickValueInArray<std::string>(
                {"max-corner", "red-apart", "seats", "rearrange", "min-corner"});
            const std::string chosen = input.ConsumeBool() ? name : SomeText(input, 32);
            // The number goes over as text, so it may be empty, malformed or far too long.
            const std::string number = SomeText(input, 12);
            RequireJson("hw_change_criteria",
                        hw_change_criteria(criteria.c_str(), chosen.c_str(),
                                           input.ConsumeIntegral<int>(), number.c_str()));
            break;
        }
        case 7: {
            const std::string code = SomeText(input, 256);
            const std::string base = SomeText(input, 128);
            RequireJson("hw_share_link", hw_share_link(code.c_str(), base.c_str()));
            break;
        }
        case 8: {
            const std::string code = SomeText(input, 256);
            const std::string settings = SomeText(input, 256);
            RequireJson("hw_setup", hw_setup(code.c_str(), settings.c_str()));
            break;
        }
        case 9: {
            const std::string settings = SomeText(input, 512);
            RequireJson("hw_controls_apply", hw_controls_apply(settings.c_str()));
            break;
        }
        case 10: {
            const std::string page = input.ConsumeBool()
                                         ? input.PickValueInArray<std::string>(
                                               {"main", "sets", "land", "numbers", "ports"})
                                         : SomeText(input, 16);
            RequireJson("hw_controls_select",
                        hw_controls_select(page.c_str(), input.ConsumeIntegralInRange(999, 1100),
                                           SomeNumber(input)));
            break;
        }
        case 11:
            RequireJson(
                "hw_controls_slide",
                hw_controls_slide(input.ConsumeIntegralInRange(999, 1100), SomeNumber(input)));
            break;
        case 12: {
            const std::string settings = SomeText(input, 512);
            RequireJson("hw_build_steps",
                        hw_build_steps(settings.c_str(), input.ConsumeIntegral<uint32_t>()));
            break;
        }
        case 13: {
            const std::string settings = SomeText(input, 512);
            RequireJson("hw_unread_settings", hw_unread_settings(settings.c_str()));
            break;
        }
        case 14: {
            const std::string settings = SomeText(input, 512);
            RequireJson("hw_build_settings", hw_build_settings(settings.c_str()));
            break;
        }
        case 15: {
            // The page's words for the core's patterns, or none: what the
            // answers after it say in them must stay JSON.
            const std::string english =
                input.ConsumeBool()
                    ? input.PickValueInArray<std::string>(
                          {"", "misses: %1", ", ", "%1 %2", "%1: %2", "%1 beside %2", "sea"})
                    : SomeText(input, 32);
            const std::string words = SomeText(input, 64);
            // Nothing here undoes this call, so whatever the core keeps of it meets the later
            // calls, and FixedAnswer must come out the same despite it.
            RequireJson("hw_set_word", hw_set_word(english.c_str(), words.c_str()));
            break;
        }
        case 16: {
            const std::string code = SomeText(input, 256);
            RequireJson("hw_controls_size_of", hw_controls_size_of(code.c_str()));
            break;
        }
        case 17: {
            const std::string code = SomeText(input, 256);
            const std::string island = SomeText(input, 256);
            const std::string greys = SomeText(input, 400);
            RequireJson("hw_view_scene",
                        hw_view_scene(code.c_str(), island.c_str(), input.ConsumeIntegral<int>(),
                                      greys.c_str()));
            break;
        }
        default: {
            const std::string code = SomeText(input, 256);
            RequireJson("hw_scene",
                        hw_scene(code.c_str(), input.ConsumeIntegral<int>(), SomeNumber(input)));
            break;
        }
    }
}

std::string FixedAnswer() {
    // The answer is copied into a string, so the one kept from the start cannot change under a
    // later call. Settings, seed and the other arguments are constant, which leaves the core as
    // the only source of a difference.
    return hw_build(DefaultSettings().c_str(), 7, 0, 0, "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Set once, on the first run, and it must stay ahead of the loop. Later runs compare with the
    // same text, so a change carried over from an earlier input is caught too.
    static const std::string first = FixedAnswer();
    FuzzedDataProvider input(data, size);
    // Each pass uses up at least the byte that picks the function, so the loop ends. A call that
    // drains the stream midway still goes ahead, on the provider's fallback values.
    while (input.remaining_bytes() > 0)
        CallOne(input);
    Require(FixedAnswer() == first, "hw_build of a fixed world", FixedAnswer());
    return 0;
}
