#include "web/ControlsJson.h"

#include <array>
#include <string_view>
#include <utility>

#include "balance/JsonText.h"

namespace hexwright {

namespace {

constexpr std::array<std::pair<ControlPage, std::string_view>, 5> kPageNames = {{
    {ControlPage::MainDialog, "main"},
    {ControlPage::Sets, "sets"},
    {ControlPage::LandPool, "land"},
    {ControlPage::NumberPool, "numbers"},
    {ControlPage::PortPool, "ports"},
}};

std::string_view PageName(ControlPage page) {
    for (const auto& [known, name] : kPageNames) {
        if (known == page)
            return name;
    }
    return "main";
}

std::string Address(const CControlModel& control) {
    return "{\"page\":\"" + std::string(PageName(control.Page())) +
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

bool ControlPageNamed(std::string_view name, ControlPage& page) {
    for (const auto& [known, knownName] : kPageNames) {
        if (knownName == name) {
            page = known;
            return true;
        }
    }
    return false;
}

}  // namespace hexwright
