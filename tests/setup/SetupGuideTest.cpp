/*
 * Builds one board from the default settings and checks that the setup guide, stepping by hex or
 * by row, covers each hex in board order and then each harbour once.
 */
#include "setup/SetupGuide.h"

#include <gtest/gtest.h>

#include "../builder/OrdinaryBuild.h"
#include "settings/SettingsModel.h"

namespace hexwright {
namespace {

TEST(SetupGuideTest, EveryHexInRowOrderThenEveryHarbourOnce) {
    CSettingsModel model;
    model.ApplySettingsText("");
    const std::optional<CWorldBoard> board = test::OrdinaryBuild(model, 21);
    ASSERT_TRUE(board);
    const SetupLayout layout = LayOutBoard(*board);
    std::vector<HexPosition> hexes;
    board->ForEachHex([&](int x, int y) { hexes.push_back({x, y}); });
    std::vector<HexPosition> harbours;
    board->ForEachFramePosition([&](int x, int y) {
        if (board->PortKindAt(x, y) >= 0)
            harbours.push_back({x, y});
    });
    // On a board without harbours the order check below would pass without testing anything.
    ASSERT_FALSE(harbours.empty());
    for (const bool byRows : {false, true}) {
        const std::vector<GuideStep> steps = GuideSteps(*board, layout, byRows);
        std::vector<HexPosition> litHexes;
        std::vector<HexPosition> litHarbours;
        for (const GuideStep& step : steps) {
            // The two sides differ only when a step has either hexes or a harbour, so a step with
            // both or with neither fails.
            EXPECT_NE(step.hexes.empty(), !step.harbour.has_value());
            EXPECT_TRUE(byRows || step.hexes.size() <= 1);
            // Once a harbour has been collected, each later step must carry one too.
            EXPECT_TRUE(litHarbours.empty() || step.harbour) << "harbours come last";
            litHexes.insert(litHexes.end(), step.hexes.begin(), step.hexes.end());
            if (step.harbour)
                litHarbours.push_back(*step.harbour);
            EXPECT_FALSE(step.what.empty());
        }
        EXPECT_EQ(litHexes, hexes);
        EXPECT_EQ(litHarbours, harbours);
        // By rows there is one step per row, otherwise one per hex; harbours get a step each in
        // both modes.
        EXPECT_EQ(steps.size(), (byRows ? layout.rows.size() : hexes.size()) + harbours.size());
    }
    const std::vector<GuideStep> one = GuideSteps(*board, layout, false);
    EXPECT_EQ(one[0].where, "Row 1, hex 1");
    EXPECT_EQ(GuideSteps(*board, layout, true)[1].where, "Row 2");
}

}  // namespace
}  // namespace hexwright
