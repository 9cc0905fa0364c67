/*
 * Parses textual control choices and plays them on the settings model through the same handlers a
 * user's action takes, so dependent lists and labels follow after each one. Because of that, order
 * matters: an earlier choice can change which entries a later one may select.
 */
#include "settings/ControlChoices.h"

#include <array>
#include <charconv>
#include <utility>

namespace hexwright {

namespace {

constexpr std::array<std::pair<ControlPage, std::string_view>, 5> kPageNames = {{
    {ControlPage::MainDialog, "main"},
    {ControlPage::Sets, "sets"},
    {ControlPage::LandPool, "land"},
    {ControlPage::NumberPool, "numbers"},
    {ControlPage::PortPool, "ports"},
}};

bool ReadNumber(std::string_view text, int& value) {
    // The whole text must be a number: "12x", a leading plus or space and a value too large for
    // int all fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::string_view ControlPageName(ControlPage page) {
    for (const auto& [known, name] : kPageNames) {
        if (known == page)
            return name;
    }
    return "main";
}

bool ControlPageNamed(std::string_view name, ControlPage& page) {
    for (const auto& [known, knownName] : kPageNames) {
        if (knownName == name) {
            page = known;
            return true;
        }
    }
    return false;
}

bool ApplyControlChoice(CSettingsModel& model, ControlPage page, int id, int value) {
    if (page == ControlPage::MainDialog && model.FindSlider(id) != nullptr) {
        // Any value is accepted here, since the slider clamps it to its range.
        model.OnSliderMoved(id, value);
        return true;
    }
    const CComboModel* list = model.FindCombo(page, id);
    // Checked beforehand because the model would take an index out of range as clearing the
    // selection.
    if (list == nullptr || value < 0 || value >= list->Count())
        return false;
    model.OnSelectionChanged(page, id, value);
    return true;
}

std::string ApplyControlChoices(CSettingsModel& model, std::string_view choices) {
    while (!choices.empty()) {
        const size_t comma = choices.find(',');
        const std::string_view choice = choices.substr(0, comma);
        // A comma at the very end leaves nothing to parse and is accepted, whereas an empty choice
        // between two commas is refused.
        choices = comma == std::string_view::npos ? std::string_view() : choices.substr(comma + 1);
        const size_t colon = choice.find(':');
        const size_t equals = choice.find('=');
        ControlPage page = ControlPage::MainDialog;
        int id = 0;
        int value = 0;
        // The tests run left to right, so the text is cut only once both marks are known to be in
        // order. On a failure the choices before this one stay applied.
        if (colon == std::string_view::npos || equals == std::string_view::npos || equals < colon ||
            !ControlPageNamed(choice.substr(0, colon), page) ||
            !ReadNumber(choice.substr(colon + 1, equals - colon - 1), id) ||
            !ReadNumber(choice.substr(equals + 1), value) ||
            !ApplyControlChoice(model, page, id, value)) {
            return "no such choice: " + std::string(choice);
        }
    }
    return {};
}

}  // namespace hexwright
