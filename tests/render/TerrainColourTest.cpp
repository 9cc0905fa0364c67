// The land tiles of the program's own sheet must stay apart for players
// with red-green colour blindness and in greyscale print: compared by the
// average colour of each tile picture.
#include <gtest/gtest.h>

#include "ColourVision.h"
#include "render/SceneQt.h"
#include "render/SpriteSheets.h"

namespace hexwright {
namespace {

using testing::DeltaE2000;
using testing::LinearRgb;
using testing::Simulate;
using testing::Vision;

// The mean linear-light colour of the opaque pixels of tile picture k.
LinearRgb AverageTileColour(const QImage& tiles, int kind) {
    LinearRgb sum{};
    int count = 0;
    for (int y = 0; y < kTileSize.height; ++y) {
        for (int x = 0; x < kTileSize.width; ++x) {
            const QRgb pixel = tiles.pixel(kind * kTileSize.width + x, y);
            if (qAlpha(pixel) < 255)
                continue;
            const LinearRgb c = testing::ToLinear(pixel);
            for (int i = 0; i < 3; ++i)
                sum[i] += c[i];
            ++count;
        }
    }
    for (double& channel : sum)
        channel /= count;
    return sum;
}

TEST(TerrainColourTest, EveryTwoLandKindsDifferUnderColourBlindnessAndInGreyscale) {
    const QImage tiles = BuiltInSpriteSheets().tiles.convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(tiles.isNull());
    const char* names[] = {"sea",   "pasture", "mountains", "forest",
                           "hills", "fields",  "goldmine",  "desert"};
    for (Vision vision :
         {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia, Vision::Greyscale}) {
        for (int a = TerrainKind::Pasture; a <= TerrainKind::Desert; ++a) {
            for (int b = a + 1; b <= TerrainKind::Desert; ++b) {
                const double difference = DeltaE2000(Simulate(AverageTileColour(tiles, a), vision),
                                                     Simulate(AverageTileColour(tiles, b), vision));
                EXPECT_GE(difference, 10.0)
                    << names[a] << " and " << names[b] << " in vision " << static_cast<int>(vision);
            }
        }
    }
}

}  // namespace
}  // namespace hexwright
