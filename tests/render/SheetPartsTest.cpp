// A picture drawn from only the sheets its board needs is the picture drawn
// from the whole set.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../balance/BalanceBoards.h"
#include "CrowdedBoard.h"
#include "SyntheticSheets.h"
#include "render/SpriteSheets.h"
#include "render/WorldImage.h"
#include "render/art/ArtSheets.h"

namespace hexwright {
namespace {

// Expected in each case below, even for a cleared board.
constexpr unsigned kAlways = art::kTileSheet | art::kNumberSheet;

TEST(SheetPartsTest, ABoardNeedsItsOwnFrameAndPortsOnlyWhenItHasThem) {
    struct Case {
        CWorldBoard board;
        unsigned parts;
    };
    const Case cases[] = {
        {test::SizedBoard(0), kAlways | art::kRectangleFrameSheets},
        {test::CrowdedBoard(5), kAlways | art::kRectangleFrameSheets | art::kPortSheet},
        {test::SizedBoard(10), kAlways | art::kLargeFrameSheet},
        {test::CrowdedBoard(6), kAlways | art::kLargeFrameSheet | art::kPortSheet},
        {test::CrowdedBoard(13),
         kAlways | art::kLargeFrameSheet | art::kFrameExtensionSheet | art::kPortSheet},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SheetPartsFor(c.board), c.parts) << "size type " << c.board.sizeType;
}

TEST(SheetPartsTest, TheNeededSheetsDrawTheWholePicture) {
    for (int sizeType : {1, 7, 13}) {
        for (const CWorldBoard& board :
             {test::SizedBoard(sizeType), test::CrowdedBoard(sizeType)}) {
            const unsigned parts = SheetPartsFor(board);
            EXPECT_TRUE(RenderWorldImage(board, SpriteSheetsAtScale(2, parts), {.shown = true}) ==
                        RenderWorldImage(board, SpriteSheetsAtScale(2), {.shown = true}))
                << "size type " << sizeType << ", parts " << parts;
        }
    }
}

TEST(SheetPartsTest, ArtDrawnInPartsIsTheSameArt) {
    const art::SheetSet all = art::DrawSheetSet(1);
    const unsigned parts = art::kLargeFrameSheet | art::kPortSheet;
    const art::SheetSet some = art::DrawSheetSet(1, parts);
    EXPECT_TRUE(some.largeFrame == all.largeFrame);
    EXPECT_TRUE(some.ports == all.ports);
    // Sheets that were not asked for stay null images.
    for (const QImage* left :
         {&some.frame, &some.strips, &some.extensions, &some.tiles, &some.numbers})
        EXPECT_TRUE(left->isNull());
}

TEST(SheetPartsTest, FinerSheetsBecomeReadyWithoutWaiting) {
    // Where no sheets were drawn ahead they are drawn here, which takes a
    // sanitizer build on a busy machine well over ten seconds: the bound only
    // keeps a load that never ends from holding up the suite.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    const SpriteSheets* ready = SpriteSheetsIfReady(3);
    while (ready == nullptr && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ready = SpriteSheetsIfReady(3);
    }
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready, &SpriteSheetsAtScale(3));
    EXPECT_EQ(SpriteSheetsIfReady(1), &BuiltInSpriteSheets());
}

}  // namespace
}  // namespace hexwright
