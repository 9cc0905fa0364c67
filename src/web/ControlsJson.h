#pragma once

#include <string>

#include "settings/SettingsModel.h"

namespace hexwright {

// Every control of the configuration model as JSON, for the page to draw:
// {"settings": the settings text, "combos": [{page, id, items: [[text, data],
// ...], selection, visible}], "sliders": [{page, id, minimum, maximum,
// position, visible}], "labels": [{page, id, text, visible}]}. Pages are
// named "main", "sets", "land", "numbers" and "ports".
std::string ControlsJson(const CSettingsModel& model);

// The page a name of ControlsJson stands for; false for an unknown name.
bool ControlPageNamed(std::string_view name, ControlPage& page);

}  // namespace hexwright
