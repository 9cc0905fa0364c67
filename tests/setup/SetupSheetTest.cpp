/*
 * Checks the piece list and the row layout made from a board against figures reached another way.
 * The first test builds boards from a settings model, runs ListSetup and LayOutBoard on the same
 * board, and holds both against ComputeWorldStatistics, HexCountForSize and the order of
 * ForEachHex. The other two check which game box a piece is credited to, through SoleGameBox for a
 * preset's sets and through ListSetup with and without a set selection. The sets must be applied
 * before a size is chosen, because the size is looked up among the items the list then holds.
 */
#include "setup/SetupSheet.h"

#include <gtest/gtest.h>

#include <vector>

#include "../balance/BalanceBoards.h"
#include "../builder/OrdinaryBuild.h"
#include "balance/WorldStatistics.h"
#include "settings/ControlIds.h"
#include "settings/SettingsModel.h"

namespace hexwright {
namespace {

using namespace ControlId;

// Every set at hand, so that every board size is offered.
constexpr const char* kLargestSets =
    "2,2,2,2,1,1,14,14,14,14,14,6,10,8,12,12,12,12,12,12,12,12,8,6,4,4,4,4,24,5,67,46,1,3,1,6,6,"
    "0,6,0,50,2,2,5";

// Searches by item data, so no test has to assume that a size's list position equals its size
// type; OnSelectionChanged is then given the position. FAIL returns from this helper only: the
// calling test is marked failed but runs on with the earlier selection.
void ChooseItemWithData(CSettingsModel& model, MainDialogId id, int data) {
    const CComboModel& list = model.MainCombo(id);
    for (int i = 0; i < list.Count(); ++i) {
        if (list.ItemData(i) == data) {
            model.OnSelectionChanged(id, i);
            return;
        }
    }
    FAIL() << "no item " << data << " in list " << id;
}

TEST(SetupSheetTest, TheListCountsTheWorldsPiecesAndTheRowsNameEveryHexOnceInOrder) {
    for (int sizeType = 0; sizeType < kSizeTypeCount; ++sizeType) {
        for (int method = 0; method < 4; ++method) {
            CSettingsModel model;
            model.ApplySettingsText(kLargestSets);
            ChooseItemWithData(model, kSizeList, sizeType);
            model.OnSelectionChanged(kMethodList, method);
            // The last seed is above 2147483647, so it fits uint32_t but not a signed 32-bit
            // integer.
            for (const uint32_t seed : {1u, 77u, 4000000000u}) {
                SCOPED_TRACE("size " + std::to_string(sizeType) + " method " +
                             std::to_string(method) + " seed " + std::to_string(seed));
                const std::optional<CWorldBoard> board = test::OrdinaryBuild(model, seed);
                // Fatal, because everything below dereferences the optional.
                ASSERT_TRUE(board);
                const SetupList list = ListSetup(*board);
                const SetupLayout layout = LayOutBoard(*board);
                const WorldStatistics statistics = ComputeWorldStatistics(*board, 4);

                EXPECT_EQ(list.TileCount(), HexCountForSize(sizeType));
                EXPECT_EQ(list.emptyHexes, 0);
                int chips = 0;
                int pips = 0;
                for (int resource = 0; resource < kResourceCount; ++resource) {
                    // The list counts by terrain kind and the statistics by resource, one apart:
                    // resource 0 is compared with tiles[1].
                    EXPECT_EQ(list.tiles[resource + 1], statistics.resources[resource].hexes);
                    chips += statistics.resources[resource].chips;
                    pips += statistics.resources[resource].pips;
                }
                EXPECT_EQ(list.ChipCount(), chips);
                int listedPips = 0;
                // Weighting each count by its pips catches chips listed under a number with other
                // pips, which the bare chip total would let through.
                for (int value = 0; value < SetupList::kChipValues; ++value)
                    listedPips += list.chips[value] * ChipPips(value);
                EXPECT_EQ(listedPips, pips);
                // Tallied from the layout and compared whole with the list's counts, so a harbour
                // that one side lacks or files under another kind fails.
                std::array<int, SetupList::kHarbourKinds> laid{};
                for (const LaidHarbour& harbour : layout.harbours) {
                    ++laid[harbour.kind];
                    // Fatal, since touches[0] is read next.
                    ASSERT_FALSE(harbour.touches.empty());
                    EXPECT_TRUE(IsLand(board->Terrain(harbour.touches[0].x, harbour.touches[0].y)));
                }
                EXPECT_EQ(laid, list.harbours);
                // The selected position in the ports list serves as an upper bound: a board may
                // carry fewer harbours, but not more.
                EXPECT_LE(list.HarbourCount(), model.MainCombo(kPortsList).Selection());

                std::vector<HexPosition> inBoardOrder;
                board->ForEachHex([&](int x, int y) { inBoardOrder.push_back({x, y}); });
                std::vector<HexPosition> inRows;
                // Starts below row 0, so that the strict comparison also holds for the first row.
                int lastRow = -1;
                for (const std::vector<HexPosition>& row : layout.rows) {
                    ASSERT_FALSE(row.empty());
                    EXPECT_GT(row[0].y, lastRow);
                    lastRow = row[0].y;
                    for (size_t i = 0; i < row.size(); ++i) {
                        EXPECT_EQ(row[i].y, lastRow);
                        EXPECT_TRUE(i == 0 || row[i].x > row[i - 1].x);
                        inRows.push_back(row[i]);
                        // PlaceOf must be the inverse of rows: indexing with its answer has to
                        // give the same hex back.
                        const std::optional<LayoutPlace> place = layout.PlaceOf(row[i]);
                        ASSERT_TRUE(place);
                        EXPECT_EQ(layout.rows[place->row][place->place], row[i]);
                    }
                }
                // Equal sequences rule out a missing, doubled or misplaced hex at once.
                EXPECT_EQ(inRows, inBoardOrder);
                EXPECT_EQ(layout.HexCount(), HexCountForSize(sizeType));
            }
        }
    }
}

TEST(SetupSheetTest, OnlyTheGoldFieldsComeFromOneBoxAndOnlyWithoutTheTidesExtension) {
    // Preset: the box the gold fields come from. Every other piece lies in
    // the classic box and the tides box alike, so no box is named for it.
    const std::pair<int, int> presets[] = {
        {0, GameBox::Tides}, {1, GameBox::Tides}, {2, GameBox::Tides}, {3, GameBox::Tides},
        {4, GameBox::Tides}, {5, GameBox::None},  {6, GameBox::None},  {7, GameBox::None}};
    for (const auto& [preset, goldBox] : presets) {
        SCOPED_TRACE("preset " + std::to_string(preset));
        CSettingsModel model;
        model.ApplySettingsText("");
        // Preset 0 selects nothing and checks the model as ApplySettingsText leaves it.
        if (preset > 0)
            model.OnSelectionChanged(kPresetList, preset);
        const SetSelection sets = model.ReadSetSelection();
        for (int terrain = 0; terrain < SetupList::kTileKinds; ++terrain) {
            EXPECT_EQ(SoleGameBox(sets, PieceGroup::Tile, terrain),
                      terrain == TerrainKind::Goldmine ? goldBox : GameBox::None)
                << "terrain " << terrain;
        }
        for (int value = 2; value <= 12; ++value)
            EXPECT_EQ(SoleGameBox(sets, PieceGroup::Chip, value), GameBox::None) << value;
        for (int kind = 0; kind < SetupList::kHarbourKinds; ++kind)
            EXPECT_EQ(SoleGameBox(sets, PieceGroup::Harbour, kind), GameBox::None) << kind;
    }
}

TEST(SetupSheetTest, TheListNamesBoxesOnlyForPiecesOnTheBoardAndOnlyWithTheSets) {
    const CWorldBoard board = test::SeaBoardWith({{4, 2, TerrainKind::Goldmine, 9}});
    const SetSelection tides{1, 0, 1, 0, 1, 0};
    // With no sets given the boxes are unknown, which boxesKnown tells apart from known sets that
    // name no box.
    EXPECT_FALSE(ListSetup(board).boxesKnown);
    const SetupList list = ListSetup(board, tides);
    EXPECT_TRUE(list.boxesKnown);
    EXPECT_EQ(list.tileBoxes[TerrainKind::Goldmine], GameBox::Tides);
    EXPECT_EQ(list.tileBoxes[TerrainKind::Desert], GameBox::None);
    // Nineteen hexes less the one gold hex.
    EXPECT_EQ(list.tiles[TerrainKind::Sea], 18);
    EXPECT_EQ(list.chips[9], 1);
}

}  // namespace
}  // namespace hexwright
