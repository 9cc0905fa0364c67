#pragma once

#include <gtest/gtest.h>

#include "settings/ControlModels.h"
#include "settings/SettingsModel.h"

namespace hexwright::test {

// Tests that start from the settings at their defaults and change them as
// the window's main page does.
class DefaultSettingsTest : public ::testing::Test {
protected:
    DefaultSettingsTest() { model.ApplySettingsText(""); }

    void Choose(int id, int index) { model.OnSelectionChanged(ControlPage::MainDialog, id, index); }

    CSettingsModel model;
};

}  // namespace hexwright::test
