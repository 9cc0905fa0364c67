#pragma once

#include <string>

#include "settings/SettingsModel.h"

namespace hexwright {

// Every control of the configuration model as JSON, for the page to draw:
// {"settings": the settings text, "combos": [{page, id, items: [[text, data],
// ...], selection, visible}], "sliders": [{page, id, minimum, maximum,
// position, visible}], "labels": [{page, id, text, visible}]}, the pages by
// ControlPageName.
std::string ControlsJson(const CSettingsModel& model);

}  // namespace hexwright
