/*
 * Writes the settings model's controls as one comma-separated line of numbers and applies such a
 * line back to them. Both directions walk one table: a row's place is the field's place in the
 * text, and the row names the control, the conversion between written number and list index, and
 * the fallback. Applying first parses the text into raw integers, then converts, range-checks and
 * selects field by field. Order matters there, because earlier fields refill lists or set ranges
 * that later fields are checked against.
 */
#include "settings/SettingsText.h"

#include <limits>

#include "settings/SettingsModel.h"

namespace hexwright {

using namespace ControlId;

namespace {

// How a list field's written value relates to the list's selected index.
enum class Conversion {
    Index,
    IndexPlusOne,
    IndexPlusTwo,
    // The die lists write their entry's dice (item data); reading takes the
    // entry of the even value at or below, 14 and 20 meaning d20.
    InitialDie,       // d2 .. d12, d20
    InitialExtraDie,  // none, +d2 .. +d12, +d20
    RemainingDie,     // d2 .. d8
};

// Tells the two ways of writing a list apart: by position, or by the number its entry carries. A
// new die conversion has to be added here, or its index would be written instead of its dice.
bool WritesItemData(Conversion conversion) {
    return conversion == Conversion::InitialDie || conversion == Conversion::InitialExtraDie ||
           conversion == Conversion::RemainingDie;
}

// SizeList stands apart from List because its number is searched for among the entries' item data
// rather than turned into an index.
enum class FieldKind { List, SizeList, TileSlider, HillSlider };

// The fallback is a position for a slider but an entry index for a list, not a written value: 2
// for the first die list means its third entry, d6. Only List rows use the conversion.
struct SettingsField {
    FieldKind kind;
    ControlPage page;
    int id;
    Conversion conversion;
    int fallback;
};

constexpr SettingsField List(ControlPage page, int id, int fallback,
                             Conversion conversion = Conversion::Index) {
    return {FieldKind::List, page, id, conversion, fallback};
}

constexpr ControlPage kMain = ControlPage::MainDialog;
constexpr ControlPage kSets = ControlPage::Sets;
constexpr ControlPage kLand = ControlPage::LandPool;
constexpr ControlPage kNumber = ControlPage::NumberPool;
constexpr ControlPage kPort = ControlPage::PortPool;

constexpr int kTileFallback = 20;
constexpr int kHillFallback = 50;
constexpr int kSizeFallbackEntry = 1;

// The order is the text format: moving, inserting or dropping a row changes what existing texts
// mean, and kLastSetsField and kMethodField must follow. The Size row has to precede the tile
// slider, whose range it sets.
constexpr SettingsField kFields[kSettingsFieldCount] = {
    List(kSets, kClassicSetsList, 0, Conversion::IndexPlusOne),
    List(kSets, kClassicExtensionSetsList, 0),
    List(kSets, kTidesSetsList, 0, Conversion::IndexPlusOne),
    List(kSets, kTidesExtensionSetsList, 0),
    List(kSets, kKeepsSetsList, 0),
    List(kSets, kKeepsExtensionSetsList, 0),
    List(kLand, kPastureList, 4),
    List(kLand, kMountainsList, 4),
    List(kLand, kForestList, 4),
    List(kLand, kHillsList, 4),
    List(kLand, kFieldsList, 4),
    List(kLand, kGoldmineList, 0),
    List(kLand, kDesertList, 0),
    List(kNumber, kChip2List, 1),
    List(kNumber, kChip3List, 2),
    List(kNumber, kChip4List, 2),
    List(kNumber, kChip5List, 2),
    List(kNumber, kChip6List, 2),
    List(kNumber, kChip8List, 2),
    List(kNumber, kChip9List, 3),
    List(kNumber, kChip10List, 3),
    List(kNumber, kChip11List, 2),
    List(kNumber, kChip12List, 1),
    List(kPort, kSheepPortList, 1),
    List(kPort, kOrePortList, 1),
    List(kPort, kWoodPortList, 1),
    List(kPort, kClayPortList, 1),
    List(kPort, kWheatPortList, 1),
    List(kPort, kGenericPortList, 4),
    {FieldKind::SizeList, kMain, kSizeList, Conversion::Index, kSizeFallbackEntry},
    {FieldKind::TileSlider, kMain, kTileSlider, Conversion::Index, kTileFallback},
    List(kMain, kPortsList, 9),
    List(kMain, kMethodList, 1),
    List(kMain, kSpeedList, 3),
    List(kMain, kInitialIslandCountList, 0, Conversion::IndexPlusOne),
    List(kMain, kInitialIslandDieList, 2, Conversion::InitialDie),
    List(kMain, kInitialIslandExtraDieList, 3, Conversion::InitialExtraDie),
    List(kMain, kInitialIslandBonusList, 0),
    List(kMain, kRemainingIslandDieList, 2, Conversion::RemainingDie),
    List(kMain, kRemainingIslandBonusList, 0),
    {FieldKind::HillSlider, kMain, kHillSlider, Conversion::Index, kHillFallback},
    List(kMain, kNumbersList, 2),
    List(kMain, kIslandCountList, 0, Conversion::IndexPlusTwo),
    List(kMain, kMinIslandAreaList, 4, Conversion::IndexPlusOne),
};

// These count from 0, while ApplySettingsText reports fields from 1: the Method row is 32 here and
// 33 in a report.
constexpr int kLastSetsField = 5;
constexpr int kMethodField = 32;

// Inverse of RequestedIndex for lists written by position: with IndexPlusTwo, index 0 is written
// as 2 and 2 reads back as 0. The die conversions need no case, since BuildSettingsText takes
// their item data instead.
int64_t WrittenValue(Conversion conversion, int64_t index) {
    switch (conversion) {
        case Conversion::IndexPlusOne:
            return index + 1;
        case Conversion::IndexPlusTwo:
            return index + 2;
        default:
            break;
    }
    return index;
}

// Wide arithmetic, so that a saturated value cannot wrap into range.
int64_t RequestedIndex(Conversion conversion, int64_t value) {
    switch (conversion) {
        case Conversion::IndexPlusOne:
            return value - 1;
        case Conversion::IndexPlusTwo:
            return value - 2;
        case Conversion::InitialDie:
            // Odd values round down through the integer division: 6 and 7 both give index 2. The
            // d20 entry directly follows d12, so 20 is treated as 14, giving 14 / 2 - 1 = 6.
            return (value == 20 ? 14 : value) / 2 - 1;
        case Conversion::InitialExtraDie:
            return (value == 20 ? 14 : value) / 2;
        case Conversion::RemainingDie:
            return value / 2 - 1;
        case Conversion::Index:
            break;
    }
    return value;
}

// Folds each index that is negative or too large for an int into -1, so the caller's plain range
// test rejects it.
int NarrowIndex(int64_t index) {
    return index < 0 || index > std::numeric_limits<int>::max() ? -1 : static_cast<int>(index);
}

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

int32_t ReadToken(std::string_view token) {
    size_t at = 0;
    while (at < token.size() && IsSpace(token[at]))
        ++at;
    bool negative = false;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) {
        negative = token[at] == '-';
        ++at;
    }
    constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
    // The negative limit is one above the positive one, so -2147483648 is read exactly; its
    // magnitude fits only the wider type.
    constexpr int64_t kLow = -static_cast<int64_t>(std::numeric_limits<int32_t>::min());
    const int64_t limit = negative ? kLow : kHigh;
    int64_t magnitude = 0;
    for (; at < token.size() && token[at] >= '0' && token[at] <= '9'; ++at) {
        // Clamping after each digit keeps the next product within 64 bits however long the digit
        // run is.
        magnitude = std::min(limit, magnitude * 10 + (token[at] - '0'));
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

std::array<int32_t, kSettingsFieldCount> ParseSettingsValues(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::array<int32_t, kSettingsFieldCount> values;
    values.fill(kMissingSettingsValue);
    size_t count = 0;
    size_t at = 0;
    while (at < text.size() && count < values.size()) {
        const size_t end = std::min(text.find(',', at), text.size());
        // An empty token uses up no field: "3,,5" fills the first two fields with 3 and 5. Leaving
        // a value out therefore shifts the later ones forward, and it is the fields at the end
        // that go missing.
        if (end > at)
            values[count++] = ReadToken(text.substr(at, end - at));
        at = end + 1;
    }
    return values;
}

std::string CSettingsModel::BuildSettingsText() const {
    std::string text;
    for (const SettingsField& field : kFields) {
        int64_t value = 0;
        switch (field.kind) {
            case FieldKind::List: {
                const CComboModel& list = Combo(field.page, field.id);
                // With no entry chosen, the number written is one that reads back as out of range:
                // a selection of -1 under IndexPlusOne becomes 0, which asks for index -1 again.
                if (!WritesItemData(field.conversion))
                    value = WrittenValue(field.conversion, list.Selection());
                else if (list.Selection() >= 0)
                    value = list.SelectedItemData();
                else
                    value = list.ItemData(0) - 2;  // no entry: the dice run on below the first
                break;
            }
            case FieldKind::SizeList:
                value = Combo(field.page, field.id).SelectedItemData();
                break;
            case FieldKind::TileSlider:
            case FieldKind::HillSlider:
                value = Slider(field.id).Position();
                break;
        }
        if (!text.empty())
            text += ',';
        text += std::to_string(value);
    }
    return text;
}

std::vector<int> CSettingsModel::ApplySettingsText(std::string_view text) {
    const std::array<int32_t, kSettingsFieldCount> values = ParseSettingsValues(text);
    // Set on the list itself and not through OnSelectionChanged, whose rule would apply the
    // preset's row to other controls.
    MainCombo(kPresetList).Select(0);
    std::vector<int> fallbacks;
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        const SettingsField& field = kFields[i];
        const int32_t value = values[i];
        bool read = true;
        switch (field.kind) {
            case FieldKind::List: {
                CComboModel& list = Combo(field.page, field.id);
                const int requested = NarrowIndex(RequestedIndex(field.conversion, value));
                // Judged against the entries the list holds at this moment, which is why the lists
                // must be filled before their fields are reached.
                read = requested >= 0 && requested < list.Count();
                SelectIndexOrFallback(list, requested, field.fallback);
                break;
            }
            case FieldKind::SizeList: {
                CComboModel& sizes = Combo(field.page, field.id);
                int entry = field.fallback;
                read = false;
                // Stops at the first entry carrying the value; without a match, entry keeps the
                // fallback index.
                for (int e = 0; e < sizes.Count() && !read; ++e) {
                    read = sizes.ItemData(e) == value;
                    if (read)
                        entry = e;
                }
                sizes.Select(entry);
                // Must run before the next field, because the tile slider's value is checked
                // against the maximum of the chosen size.
                ApplySizeRange();
                break;
            }
            case FieldKind::TileSlider:
            case FieldKind::HillSlider: {
                CSliderModel& slider = Slider(field.id);
                read = value >= 0 && value <= slider.Maximum();
                slider.SetPosition(read ? value : field.fallback);
                if (field.kind == FieldKind::TileSlider) {
                    UpdateTileLabels();
                } else {
                    UpdateHillLabel();
                }
                break;
            }
        }
        // Waits for the last Sets field so that the lists are rebuilt from the complete selection,
        // and before later fields choose entries in them.
        if (i == kLastSetsField)
            RefreshSetDependentLists();
        // Selecting directly bypasses the Method list's rule, so its controls are shown from here.
        if (i == kMethodField)
            ShowMethodControls();
        if (!read)
            fallbacks.push_back(i + 1);
    }
    return fallbacks;
}

}  // namespace hexwright
