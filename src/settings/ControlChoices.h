#pragma once

#include <string>
#include <string_view>

#include "settings/SettingsModel.h"

namespace hexwright {

// The names of the control pages where a control is told by text: "main",
// "sets", "land", "numbers", "ports".
std::string_view ControlPageName(ControlPage page);
// The page a name stands for; false for an unknown name.
bool ControlPageNamed(std::string_view name, ControlPage& page);

// A user's choice on one control, as the window's widgets make it: entry
// `value` of list `id` on `page`, or slider `id` moved to `value`. A list
// entry out of range or a control that does not exist changes nothing and
// gives false.
bool ApplyControlChoice(CSettingsModel& model, ControlPage page, int id, int value);

// A sequence of choices, "PAGE:ID=VALUE" joined by commas
// ("sets:1050=1,main:1027=30"), applied in order; the empty text when all
// were understood, else what was wrong with the first that was not.
std::string ApplyControlChoices(CSettingsModel& model, std::string_view choices);

}  // namespace hexwright
