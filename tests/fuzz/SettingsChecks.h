// What every settings text must leave the model in, whatever its bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Require.h"
#include "settings/SettingsModel.h"

namespace hexwright::fuzz {

inline bool IsConsistent(const CSettingsModel& model) {
    for (const CComboModel& list : model.Combos()) {
        if (list.Selection() < -1 || list.Selection() >= list.Count())
            return false;
        // Every list that settings apply to ends up with a selection; only
        // lists that the model leaves empty may have none.
        if (list.Count() > 0 && list.Selection() == -1)
            return false;
    }
    for (const CSliderModel& slider : model.Sliders()) {
        if (slider.Position() < slider.Minimum() || slider.Position() > slider.Maximum()) {
            return false;
        }
    }
    return true;
}

// Applies the text: every list selection must stay within its list, every
// slider within its range, and applying the text the model then writes must
// change nothing.
inline void ApplyAndCheck(std::string_view text) {
    CSettingsModel model;
    model.ApplySettingsText(text);
    Require(IsConsistent(model), "a list or slider out of its range");
    const std::string written = model.BuildSettingsText();
    const uint64_t revision = model.Revision();
    model.ApplySettingsText(written);
    Require(model.Revision() == revision, "applying the written text changes the model");
    Require(model.BuildSettingsText() == written, "the written text reads back as another");
}

}  // namespace hexwright::fuzz
