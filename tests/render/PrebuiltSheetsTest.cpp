// The sheets the build draws ahead must be the art drawn at run time, pixel
// for pixel, once stored as straight PNG files and premultiplied again.
#include <gtest/gtest.h>

#include "render/SpriteSheets.h"
#include "render/art/ArtSheets.h"

namespace hexwright {
namespace {

TEST(PrebuiltSheetsTest, EqualTheArtDrawnAtTheirScale) {
    if (!HEXWRIGHT_SHEETS_DRAWN_AHEAD)
        GTEST_SKIP() << "this build does not draw the sheets ahead";
    for (int scale : {2, 3}) {
        SCOPED_TRACE(scale);
        const std::optional<SpriteSheets> prebuilt = LoadPrebuiltSpriteSheets(scale);
        ASSERT_TRUE(prebuilt.has_value()) << "the build draws the sheets at this scale";
        EXPECT_EQ(prebuilt->scale, scale);
        const art::SheetSet drawn = art::DrawSheetSet(scale);
        const std::pair<const QImage*, const QImage*> pairs[] = {
            {&prebuilt->frame, &drawn.frame},
            {&prebuilt->frameStrips, &drawn.strips},
            {&prebuilt->largeFrame, &drawn.largeFrame},
            {&prebuilt->frameExtensions, &drawn.extensions},
            {&prebuilt->tiles, &drawn.tiles},
            {&prebuilt->numbers, &drawn.numbers},
            {&prebuilt->ports, &drawn.ports}};
        for (const auto& [loaded, art] : pairs) {
            ASSERT_EQ(loaded->format(), art->format());
            EXPECT_TRUE(*loaded == *art) << loaded->width() << " x " << loaded->height();
        }
    }
}

TEST(PrebuiltSheetsTest, AScaleTheBuildDidNotDrawHasNone) {
    EXPECT_FALSE(LoadPrebuiltSpriteSheets(7).has_value());
}

}  // namespace
}  // namespace hexwright
