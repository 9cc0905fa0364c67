/*
 * Writes a settings model as one JSON object, with its settings text and a list each for combos,
 * sliders and labels. JsonArray gives every control the same opening members through Address, then
 * adds what the list's own lambda returns.
 */
#include "web/ControlsJson.h"

#include <string_view>

#include "balance/JsonText.h"
#include "settings/ControlChoices.h"

namespace hexwright {

namespace {

// Leaves the object open: JsonArray adds the closing brace, so a describe function must return
// members that begin with a comma.
std::string Address(const CControlModel& control) {
    return "{\"page\":\"" + std::string(ControlPageName(control.Page())) +
           "\",\"id\":" + std::to_string(control.Id()) +
           ",\"visible\":" + (control.IsVisible() ? "true" : "false");
}

template <typename Control, typename Describe>
std::string JsonArray(const std::vector<Control>& controls, Describe describe) {
    std::string json = "[";
    for (const Control& control : controls)
        json += (json.size() > 1 ? "," : "") + Address(control) + describe(control) + "}";
    return json + "]";
}

}  // namespace

std::string ControlsJson(const CSettingsModel& model) {
    const std::string combos = JsonArray(model.Combos(), [](const CComboModel& combo) {
        std::string items = ",\"items\":[";
        for (const CComboModel::Item& item : combo.Items()) {
            // A finished item ends in "]", so a trailing "[" marks the first one; two items give
            // [["a",0],["b",1]].
            items += (items.back() == '[' ? "[" : ",[") + JsonString(item.text) + "," +
                     std::to_string(item.data) + "]";
        }
        return items + "],\"selection\":" + std::to_string(combo.Selection());
    });
    const std::string sliders = JsonArray(model.Sliders(), [](const CSliderModel& slider) {
        return ",\"minimum\":" + std::to_string(slider.Minimum()) +
               ",\"maximum\":" + std::to_string(slider.Maximum()) +
               ",\"position\":" + std::to_string(slider.Position());
    });
    const std::string labels = JsonArray(model.Labels(), [](const CLabelModel& label) {
        return ",\"text\":" + JsonString(label.Text());
    });
    return "{\"settings\":" + JsonString(model.BuildSettingsText()) + ",\"combos\":" + combos +
           ",\"sliders\":" + sliders + ",\"labels\":" + labels + "}";
}

}  // namespace hexwright
