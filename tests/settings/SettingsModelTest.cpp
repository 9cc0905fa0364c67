/*
 * Drives the settings model through selections, slider moves, presets and settings text, and
 * checks what its lists, sliders and labels then hold. A changed set selection refills the size
 * list and the pool lists, a changed size moves the tile slider's maximum, and the slider's
 * position feeds the sea and land labels, so a test can change one control and look further down
 * that chain. The first tests take a model without applied settings, or a bare list or slider;
 * those on the fixture start from the state that the empty text gives.
 */
#include "settings/SettingsModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/PoolLists.h"
#include "settings/Presets.h"

namespace hexwright {
namespace {

using namespace ControlId;

std::vector<std::string> Texts(const CComboModel& list) {
    std::vector<std::string> texts;
    for (const CComboModel::Item& item : list.Items())
        texts.push_back(item.text);
    return texts;
}

// The item data holds the size type, which is not the position: with a keeps set the types run 0,
// 1, 2, 3, 4, 6, so position 5 is type 6.
std::vector<int> SizeTypes(const CSettingsModel& model) {
    std::vector<int> types;
    for (const CComboModel::Item& item : model.MainCombo(kSizeList).Items()) {
        types.push_back(item.data);
    }
    return types;
}

// Whether an identifier of type Id may look a list up on the main dialog, and
// whether it may be given with a page of the caller's choosing.
template <typename Id>
concept FindsOnMainDialog = requires(CSettingsModel& model, Id id) {
    model.MainCombo(id);
};
template <typename Id>
concept TakesAnyPage = requires(CSettingsModel& model, Id id) {
    model.Combo(ControlPage::MainDialog, id);
    model.FindCombo(ControlPage::MainDialog, id);
    model.OnSelectionChanged(ControlPage::MainDialog, id, 0);
};

class SettingsModelTest : public ::testing::Test {
protected:
    SettingsModelTest() { model.ApplySettingsText(""); }

    CComboModel& SetsList(int id) { return model.Combo(ControlPage::Sets, id); }
    CComboModel& Main(MainDialogId id) { return model.MainCombo(id); }
    void ChooseSets(int id, int index) { model.OnSelectionChanged(ControlPage::Sets, id, index); }

    CSettingsModel model;
};

// Lists with fixed items are filled at construction, while the size, port and pool lists stay
// empty until settings are applied. Selection -1 means that nothing is selected, and all lists
// start visible because no method has hidden any yet.
TEST(FreshSettingsModelTest, HoldsTheTemplatesBeforeAnySettingsApply) {
    const CSettingsModel model;
    EXPECT_EQ(Texts(model.Combo(kClassicSetsList)), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Texts(model.Combo(kKeepsExtensionSetsList)), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(Texts(model.MainCombo(kNumbersList)),
              (std::vector<std::string>{"Any Combination", "No Red Near Other Red",
                                        "No Same or Red Adjacent"}));
    EXPECT_EQ(Texts(model.MainCombo(kInitialIslandExtraDieList)),
              (std::vector<std::string>{"", "+d2", "+d4", "+d6", "+d8", "+d10", "+d12", "+d20"}));
    EXPECT_EQ(model.MainCombo(kInitialIslandBonusList).Count(), 11);
    EXPECT_EQ(model.MainCombo(kInitialIslandBonusList).Text(10), "+10");
    EXPECT_EQ(model.MainCombo(kInitialIslandCountList).Text(5), "6x");
    EXPECT_EQ(model.MainCombo(kMinIslandAreaList).Count(), 20);
    EXPECT_EQ(model.MainCombo(kPresetList).Count(), kPresetItemCount);
    EXPECT_EQ(model.MainCombo(kPresetList).Text(3),
              "Halvane Tides - Scenario 8: \"Far Shores\" (III)");
    for (const CComboModel& list : model.Combos()) {
        EXPECT_EQ(list.Selection(), -1) << list.Id();
        EXPECT_TRUE(list.IsVisible()) << list.Id();
    }
    EXPECT_EQ(model.MainCombo(kSizeList).Count(), 0);
    EXPECT_EQ(model.MainCombo(kPortsList).Count(), 0);
    EXPECT_EQ(model.Combo(kPastureList).Count(), 0);
    EXPECT_EQ(model.Slider(kHillSlider).Maximum(), 100);
    EXPECT_EQ(model.Slider(kHillSlider).TickFrequency(), 10);
    EXPECT_EQ(model.Slider(kTileSlider).TickFrequency(), 5);
    EXPECT_EQ(model.Label(kSeaLabel).Text(), "Sea Tiles:");
}

TEST(FreshSettingsModelTest, FindsControlsByPageAndIdentifier) {
    CSettingsModel model;
    // 1049 is the identifier of one list on the main dialog and of another on the Sets page, so a
    // bare number does not name a list without its page. The item counts, 3 and 2, tell the two
    // apart.
    CComboModel* numbers = model.FindCombo(ControlPage::MainDialog, 1049);
    CComboModel* classic = model.FindCombo(ControlPage::Sets, 1049);
    ASSERT_NE(numbers, nullptr);
    ASSERT_NE(classic, nullptr);
    EXPECT_NE(numbers, classic);
    EXPECT_EQ(numbers->Count(), 3);
    EXPECT_EQ(classic->Count(), 2);
    EXPECT_EQ(model.FindCombo(ControlPage::LandPool, kSizeList.id), nullptr);
    EXPECT_EQ(model.FindCombo(ControlPage::MainDialog, kPastureList.id), nullptr);
    EXPECT_NE(model.FindSlider(kHillSlider), nullptr);
    EXPECT_EQ(model.FindSlider(kHillLabel), nullptr);
    EXPECT_NE(model.FindLabel(kMinIslandAreaLabel), nullptr);
    // The Find calls answer a wrong page with a null pointer, whereas Combo throws.
    EXPECT_THROW(model.Combo(ControlPage::PortPool, kPastureList.id), std::out_of_range);
    // An identifier brings its page: naming another page with it does not build.
    static_assert(FindsOnMainDialog<MainDialogId> && !FindsOnMainDialog<SetsPageId>);
    static_assert(TakesAnyPage<int> && !TakesAnyPage<SetsPageId> && !TakesAnyPage<MainDialogId>);
    EXPECT_EQ(&model.Combo(kClassicSetsList), classic);
    EXPECT_EQ(&model.MainCombo(kNumbersList), numbers);
}

// Filling builds the items 0 to max, so the count is max + 1, and a selection beyond the new end
// moves to the last item: position 8 of 9 items becomes 4 when max is 4. A growing list keeps its
// position, and -1 stays -1 rather than turning into item 0.
TEST(ComboRulesTest, FillCountListKeepsOrClampsTheSelection) {
    struct Case {
        int itemsBefore;
        int selected;
        int max;
        int expected;
    };
    const Case cases[] = {{9, 8, 4, 4},   {9, 3, 4, 3},   {5, 4, 8, 4},
                          {5, -1, 8, -1}, {0, -1, 3, -1}, {5, 2, 0, 0}};
    for (const Case& c : cases) {
        CComboModel list(ControlPage::LandPool, kPastureList);
        FillCountList(list, c.itemsBefore - 1);
        list.Select(c.selected);
        FillCountList(list, c.max);
        EXPECT_EQ(list.Count(), c.max + 1);
        EXPECT_EQ(list.Text(c.max), std::to_string(c.max));
        EXPECT_EQ(list.Selection(), c.expected) << c.selected << " -> max " << c.max;
    }
}

// A requested position inside the list wins; otherwise the fallback is taken, and a fallback past
// the end becomes the last item. With 3 items, request 9 and fallback 4 give position 2. An empty
// list has nothing to select and stays at -1 whatever is asked.
TEST(ComboRulesTest, SelectIndexOrFallbackRule) {
    struct Case {
        int count;
        int requested;
        int fallback;
        int expected;
    };
    const Case cases[] = {
        {5, 3, 1, 3}, {5, 5, 1, 1}, {5, -1, 1, 1}, {5, -99, 4, 4},
        {3, 9, 4, 2}, {3, 9, 3, 2}, {0, 0, 0, -1}, {0, -99, 4, -1},
    };
    for (const Case& c : cases) {
        CComboModel list(ControlPage::LandPool, kPastureList);
        FillCountList(list, c.count - 1);
        SelectIndexOrFallback(list, c.requested, c.fallback);
        EXPECT_EQ(list.Selection(), c.expected)
            << c.count << " items, requested " << c.requested << ", fallback " << c.fallback;
    }
}

// Repeating a fill, a selection or a visibility that already holds must not move the revision, so
// comparing revisions tells whether a list has changed.
TEST(ComboRulesTest, RevisionsMoveOnlyWithChanges) {
    CComboModel list(ControlPage::LandPool, kPastureList);
    FillCountList(list, 4);
    list.Select(2);
    const uint64_t revision = list.Revision();
    FillCountList(list, 4);
    list.Select(2);
    list.SetVisible(true);
    EXPECT_EQ(list.Revision(), revision);
    list.Select(7);  // out of range: nothing selected
    EXPECT_EQ(list.Selection(), -1);
    EXPECT_GT(list.Revision(), revision);
}

// Shrinking the range pulls the position in with it, from 60 to 32, and later moves clamp against
// the new range. Widening it to 67 leaves the position at 32: the earlier 60 is not remembered.
TEST(SliderModelTest, RangesAndPositionsClamp) {
    CSliderModel slider(ControlPage::MainDialog, kTileSlider, 0, 100, 5);
    slider.SetPosition(60);
    slider.SetRange(0, 32);
    EXPECT_EQ(slider.Position(), 32);
    slider.SetPosition(-3);
    EXPECT_EQ(slider.Position(), 0);
    slider.SetPosition(40);
    EXPECT_EQ(slider.Position(), 32);
    slider.SetRange(0, 67);
    EXPECT_EQ(slider.Position(), 32);
}

TEST_F(SettingsModelTest, EmptyTextGivesTheDefaultState) {
    EXPECT_EQ(model.ReadSetSelection(), (SetSelection{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Main(kSizeList).Text(Main(kSizeList).Selection()), "39 Hexes (Rectangle)");
    // The slider counts land tiles, so the sea label shows the remainder: 39 - 20 = 19.
    EXPECT_EQ(model.Label(kSeaLabel).Text(), "Sea Tiles: 19/39");
    EXPECT_EQ(model.Label(kLandLabel).Text(), "Land Tiles: 20/39");
    EXPECT_EQ(model.Label(kHillLabel).Text(), "Hill Factor: 0.50");
    EXPECT_EQ(Main(kPortsList).Selection(), 9);
    EXPECT_EQ(Main(kMethodList).Text(Main(kMethodList).Selection()), "Dice Islands");
    EXPECT_EQ(Main(kSpeedList).Text(Main(kSpeedList).Selection()), "Instant");
    const MainDialogId islandLists[] = {kInitialIslandCountList,    kInitialIslandDieList,
                                        kInitialIslandExtraDieList, kInitialIslandBonusList,
                                        kRemainingIslandDieList,    kRemainingIslandBonusList};
    const std::vector<std::string> islands = {"1x", "d6", "+d6", "", "d6", ""};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Main(islandLists[i]).Text(Main(islandLists[i]).Selection()), islands[i]);
    }
    EXPECT_EQ(Main(kNumbersList).Text(Main(kNumbersList).Selection()), "No Same or Red Adjacent");
    EXPECT_EQ(Main(kIslandCountList).Text(Main(kIslandCountList).Selection()), "2");
    EXPECT_EQ(Main(kMinIslandAreaList).Text(Main(kMinIslandAreaList).Selection()), "5");
    EXPECT_EQ(Main(kPresetList).Selection(), 0);
}

// With a keeps set the list has nine sizes, and position 8 is the last of them. Taking the set
// away leaves five, so the selection clamps to 4 and the slider's maximum follows the size now
// selected, from 38 to 60.
TEST_F(SettingsModelTest, SizeListFollowsTheKeepsSetsAndClampsItsSelection) {
    ChooseSets(kKeepsSetsList, 1);
    EXPECT_EQ(SizeTypes(model), (std::vector<int>{0, 1, 2, 3, 4, 6, 8, 9, 10}));
    model.OnSelectionChanged(kSizeList, 8);
    EXPECT_EQ(Main(kSizeList).Text(8), "38 Hexes (Hexagon + Peninsula)");
    EXPECT_EQ(model.Slider(kTileSlider).Maximum(), 38);
    ChooseSets(kKeepsSetsList, 0);
    EXPECT_EQ(Main(kSizeList).Count(), 5);
    EXPECT_EQ(Main(kSizeList).Selection(), 4);
    EXPECT_EQ(Main(kSizeList).Text(4), "60 Hexes (Rectangle)");
    EXPECT_EQ(model.Slider(kTileSlider).Maximum(), 60);
}

// The selection is kept by position, not by size. Position 5 is the 67-hex rectangle while the
// classic extension is chosen; once that item is gone, the same position names the 19-hex hexagon.
// The slider then drops from 40 to its new maximum of 19, which leaves 19 - 19 = 0 sea tiles.
TEST_F(SettingsModelTest, DroppingTheLargeRectangleClampsTheTileSlider) {
    ChooseSets(kClassicExtensionSetsList, 1);
    ChooseSets(kKeepsSetsList, 1);
    ChooseSets(kKeepsExtensionSetsList, 1);
    EXPECT_EQ(Main(kSizeList).Count(), 14);
    EXPECT_EQ(Main(kSizeList).Text(5), "67 Hexes (Rectangle)");
    model.OnSelectionChanged(kSizeList, 5);
    model.OnSliderMoved(kTileSlider, 40);
    ChooseSets(kClassicExtensionSetsList, 0);
    EXPECT_EQ(Main(kSizeList).Selection(), 5);
    EXPECT_EQ(Main(kSizeList).Text(5), "19 Hexes (Hexagon + Water)");
    EXPECT_EQ(model.Slider(kTileSlider).Maximum(), 19);
    EXPECT_EQ(model.Slider(kTileSlider).Position(), 19);
    EXPECT_EQ(model.Label(kSeaLabel).Text(), "Sea Tiles: 0/19");
}

// With two classic extension sets the pasture list reaches at least 8; without them it ends at 5,
// so the selected 8 clamps to 5. The 3 in the mountains list still fits and is kept.
TEST_F(SettingsModelTest, PoolListsShrinkToTheirNewMaxima) {
    ChooseSets(kClassicExtensionSetsList, 2);
    CComboModel& pastures = model.Combo(kPastureList);
    pastures.Select(8);
    model.Combo(kMountainsList).Select(3);
    ChooseSets(kClassicExtensionSetsList, 0);
    EXPECT_EQ(pastures.Count(), 6);
    EXPECT_EQ(pastures.Selection(), 5);
    EXPECT_EQ(model.Combo(kMountainsList).Selection(), 3);
}

TEST_F(SettingsModelTest, ChangingTheNumberRuleRefreshesWithoutVisibleChange) {
    const std::string before = model.BuildSettingsText();
    const uint64_t sizeRevision = Main(kSizeList).Revision();
    model.OnSelectionChanged(kNumbersList, 0);
    std::string expected = before;
    // The default text ends in 2,2,5, so the fifth character from the end is the number rule as
    // long as the two fields after it have one digit each.
    expected.replace(expected.size() - 5, 1, "0");  // field 41, the number rule
    EXPECT_EQ(model.BuildSettingsText(), expected);
    EXPECT_EQ(Main(kSizeList).Revision(), sizeRevision);
}

TEST_F(SettingsModelTest, SmallerSizeClampsTheSlider) {
    model.OnSliderMoved(kTileSlider, 39);
    model.OnSelectionChanged(kSizeList, 0);
    EXPECT_EQ(model.Slider(kTileSlider).Position(), 32);
    EXPECT_EQ(model.Label(kSeaLabel).Text(), "Sea Tiles: 0/32");
    EXPECT_EQ(model.Label(kLandLabel).Text(), "Land Tiles: 32/32");
}

// The factor is the slider position divided by 100, shown with two decimals. Position 250 is first
// clamped to the maximum of 100, which gives 1.00.
TEST_F(SettingsModelTest, HillLabelShowsTheFactor) {
    const std::pair<int, std::string> cases[] = {{37, "Hill Factor: 0.37"},
                                                 {100, "Hill Factor: 1.00"},
                                                 {0, "Hill Factor: 0.00"},
                                                 {250, "Hill Factor: 1.00"}};
    for (const auto& [position, text] : cases) {
        model.OnSliderMoved(kHillSlider, position);
        EXPECT_EQ(model.Label(kHillLabel).Text(), text);
    }
}

TEST_F(SettingsModelTest, MethodShowsOnlyItsOwnControls) {
    const std::vector<int> dice(std::begin(kDiceIslandsControls), std::end(kDiceIslandsControls));
    const std::vector<int> terrain(std::begin(kTerrainGeneratorControls),
                                   std::end(kTerrainGeneratorControls));
    const std::vector<int> rivers(std::begin(kRiversControls), std::end(kRiversControls));
    // Entry i is the group that method i shows. Method 0 has a null entry, which equals no group's
    // address, so all three groups are expected to be hidden.
    const std::vector<int>* shown[] = {nullptr, &dice, &terrain, &rivers};
    auto visible = [this](int id) {
        if (const CComboModel* list = model.FindCombo(ControlPage::MainDialog, id)) {
            return list->IsVisible();
        }
        if (const CSliderModel* slider = model.FindSlider(id))
            return slider->IsVisible();
        return model.Label(id).IsVisible();
    };
    for (int method = 0; method < 4; ++method) {
        model.OnSelectionChanged(kMethodList, method);
        for (const std::vector<int>* group : {&dice, &terrain, &rivers}) {
            for (int id : *group) {
                // Groups are compared by address, not by content. The check also rules out a
                // control in two groups, since one method would then expect it both shown and
                // hidden.
                EXPECT_EQ(visible(id), group == shown[method])
                    << "method " << method << " id " << id;
            }
        }
    }
    EXPECT_TRUE(Main(kMethodList).IsVisible());
    EXPECT_TRUE(Main(kNumbersList).IsVisible());
}

// The preset changes the sets too: it selects a keeps set, and only with that does the size list
// offer the 19-hex hexagon that the preset selects. All 19 tiles are land, so the sea count is 0.
TEST_F(SettingsModelTest, ClassicPresetSelectsItsRow) {
    model.OnSelectionChanged(kPresetList, 1);
    EXPECT_EQ(model.ReadSetSelection(), (SetSelection{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(SizeTypes(model), (std::vector<int>{0, 1, 2, 3, 4, 6, 8, 9, 10}));
    EXPECT_EQ(Main(kSizeList).Text(Main(kSizeList).Selection()), "19 Hexes (Hexagon + Water)");
    EXPECT_EQ(model.Label(kSeaLabel).Text(), "Sea Tiles: 0/19");
    EXPECT_EQ(model.Label(kLandLabel).Text(), "Land Tiles: 19/19");
    EXPECT_EQ(Main(kPortsList).Selection(), 9);
    EXPECT_EQ(Main(kPresetList).Selection(), 1);
}

TEST_F(SettingsModelTest, MaximumPresetSelectsEveryLastSet) {
    model.OnSelectionChanged(kPresetList, 7);
    for (int id : kSetsLists)
        EXPECT_EQ(SetsList(id).Selection(), SetsList(id).Count() - 1);
    EXPECT_EQ(model.Slider(kTileSlider).Position(), 67);
    EXPECT_EQ(model.Slider(kTileSlider).Maximum(), 67);
    EXPECT_EQ(Main(kPortsList).Selection(), 46);
    int land = 0;
    for (const PoolList& list : kLandPoolLists)
        land += model.Combo(ControlPage::LandPool, list.id).Selection();
    int chips = 0;
    for (const PoolList& list : kNumberPoolLists)
        chips += model.Combo(ControlPage::NumberPool, list.id).Selection();
    EXPECT_EQ(land, 86);
    EXPECT_EQ(chips, 112);
}

// A count beyond the end of its list could not be selected, so equality with the row shows that
// the preset's own sets make room for each of its counts. Applying the empty text first keeps one
// preset from building on the one before.
TEST_F(SettingsModelTest, EveryPresetRowFitsItsOwnLists) {
    for (int item = 1; item < kPresetItemCount; ++item) {
        model.ApplySettingsText("");
        model.OnSelectionChanged(kPresetList, item);
        const PresetConfiguration& row = *PresetRow(item);
        int chipTaking = 0;
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(model.Combo(ControlPage::LandPool, kLandPoolLists[i].id).Selection(),
                      row.landCounts[i]);
            // The seventh land count stays out of this sum because its hexes take no number chip.
            if (i < 6)
                chipTaking += row.landCounts[i];
        }
        int chips = 0;
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(model.Combo(ControlPage::NumberPool, kNumberPoolLists[i].id).Selection(),
                      row.chipCounts[i]);
            chips += row.chipCounts[i];
        }
        int ports = 0;
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(model.Combo(ControlPage::PortPool, kPortPoolLists[i].id).Selection(),
                      row.portCounts[i]);
            ports += row.portCounts[i];
        }
        EXPECT_EQ(Main(kSizeList).Selection(), row.sizePosition) << "preset " << item;
        EXPECT_EQ(model.Slider(kTileSlider).Position(), row.landTiles) << "preset " << item;
        EXPECT_EQ(Main(kPortsList).Selection(), row.portCount) << "preset " << item;
        EXPECT_GE(chips, std::min(row.landTiles, chipTaking)) << "preset " << item;
        EXPECT_GE(ports, row.portCount) << "preset " << item;
    }
}

TEST_F(SettingsModelTest, ExpansionPresetCarriesEnoughChipsAndPorts) {
    model.OnSelectionChanged(kPresetList, 2);
    EXPECT_EQ(Main(kSizeList).Text(Main(kSizeList).Selection()), "30 Hexes (Hexagon + Water)");
    // The land counts are 6, 5, 6, 5, 6, 0 and 2, so 28 hexes take a chip, and the chip counts, 2,
    // eight times 3, and 2, add up to exactly 28. The port counts 2, 1, 1, 1, 1 and 5 likewise
    // give the 11 ports of the row.
    EXPECT_EQ(model.BuildSettingsText(),
              "1,1,1,0,1,1,6,5,6,5,6,0,2,2,3,3,3,3,3,3,3,3,2,2,1,1,1,1,5,7,30,11,1,3,1,6,6,0,6,0,"
              "50,2,2,5");
}

// The slider is moved off its default first, so a preset call that reset the model would show in
// the text. Item 0 is the empty entry, and -1 and 8 have no preset row.
TEST_F(SettingsModelTest, EmptyPresetItemChangesNothing) {
    model.OnSliderMoved(kTileSlider, 25);
    const std::string before = model.BuildSettingsText();
    model.OnSelectionChanged(kPresetList, 0);
    model.ApplyPreset(-1);
    model.ApplyPreset(8);
    EXPECT_EQ(model.BuildSettingsText(), before);
}

TEST_F(SettingsModelTest, ModelRevisionTracksEveryChange) {
    const uint64_t before = model.Revision();
    // The default position is already 20, so this move changes nothing and the revision stays.
    model.OnSliderMoved(kTileSlider, 20);
    EXPECT_EQ(model.Revision(), before);
    model.OnSliderMoved(kTileSlider, 21);
    EXPECT_GT(model.Revision(), before);
}

}  // namespace
}  // namespace hexwright
