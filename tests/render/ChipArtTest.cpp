// The number chips of the program's own sheet must be readable at their
// real size: tall heavy digits, dots that can be counted, and 6 and 8 told
// apart by colour and again without it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ColourVision.h"
#include "render/SceneQt.h"
#include "render/SpriteSheets.h"

namespace hexwright {
namespace {

using testing::ContrastRatio;
using testing::RelativeLuminance;

constexpr int kChipValues[10] = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
constexpr int kChip = 24;

bool IsLikely(int value) {
    return value == 6 || value == 8;
}

struct Chip {
    QImage image;  // straight ARGB, 24 x 24
    int value;

    QRgb At(int x, int y) const { return image.pixel(x, y); }
    // The face's own colour, in the middle between the digits and the dots.
    QRgb Face() const { return At(12, 15); }
    // Ink: clearly darker than the face, as every digit and dot is.
    bool IsInk(int x, int y) const {
        return qAlpha(At(x, y)) == 255 &&
               RelativeLuminance(At(x, y)) < 0.5 * RelativeLuminance(Face());
    }
};

std::vector<Chip> SheetChips() {
    const QImage sheet = BuiltInSpriteSheets().numbers.convertToFormat(QImage::Format_ARGB32);
    std::vector<Chip> chips;
    for (int i = 0; i < 10; ++i)
        chips.push_back({sheet.copy(i * kChip, 0, kChip, kChip), kChipValues[i]});
    return chips;
}

// Rows 2 to 19, inside the ring; the digits sit above the dots with at
// least one ink-free row between them.
struct InkRows {
    int digitTop = -1, digitBottom = -1, dotTop = -1, dotBottom = -1;
};

InkRows FindInkRows(const Chip& chip) {
    InkRows rows;
    bool gapSeen = false;
    for (int y = 2; y < 20; ++y) {
        bool ink = false;
        for (int x = 5; x < 19; ++x)
            ink = ink || chip.IsInk(x, y);
        if (ink && !gapSeen) {
            if (rows.digitTop < 0)
                rows.digitTop = y;
            rows.digitBottom = y;
        } else if (!ink && rows.digitTop >= 0) {
            gapSeen = true;
        } else if (ink && gapSeen) {
            if (rows.dotTop < 0)
                rows.dotTop = y;
            rows.dotBottom = y;
        }
    }
    return rows;
}

TEST(ChipArtTest, DigitsAreAtLeastElevenPixelsHighAndHeavy) {
    for (const Chip& chip : SheetChips()) {
        const InkRows rows = FindInkRows(chip);
        ASSERT_GE(rows.digitTop, 0) << chip.value;
        EXPECT_GE(rows.digitBottom - rows.digitTop + 1, 11) << chip.value;
        // A heavy face: somewhere a stroke is at least two full pixels wide.
        int widest = 0;
        for (int y = rows.digitTop; y <= rows.digitBottom; ++y) {
            int run = 0;
            for (int x = 3; x < 21; ++x) {
                run = chip.IsInk(x, y) ? run + 1 : 0;
                widest = std::max(widest, run);
            }
        }
        EXPECT_GE(widest, 2) << chip.value;
    }
}

TEST(ChipArtTest, DotsAreRoundCountableAndOnePerWayToThrow) {
    for (const Chip& chip : SheetChips()) {
        const InkRows rows = FindInkRows(chip);
        ASSERT_GE(rows.dotTop, 0) << chip.value;
        EXPECT_GE(rows.dotBottom - rows.dotTop + 1, 2) << chip.value;
        // Dots are the ink runs along the dot rows, separated by face.
        std::vector<int> widths;
        int run = 0;
        for (int x = 5; x < 19; ++x) {
            bool ink = false;
            for (int y = rows.dotTop; y <= rows.dotBottom; ++y)
                ink = ink || chip.IsInk(x, y);
            if (ink) {
                ++run;
            } else if (run > 0) {
                widths.push_back(run);
                run = 0;
            }
        }
        if (run > 0)
            widths.push_back(run);
        EXPECT_EQ(static_cast<int>(widths.size()), 6 - std::abs(7 - chip.value)) << chip.value;
        for (int width : widths)
            EXPECT_GE(width, 2) << chip.value;
    }
}

TEST(ChipArtTest, SixAndEightAreDeepRedAndStandOutInGreyscaleToo) {
    for (const Chip& chip : SheetChips()) {
        // The darkest digit pixel stands for the ink.
        QRgb ink = chip.Face();
        const InkRows rows = FindInkRows(chip);
        ASSERT_GE(rows.digitTop, 0) << chip.value;
        for (int y = rows.digitTop; y <= rows.digitBottom; ++y) {
            for (int x = 5; x < 19; ++x) {
                if (chip.IsInk(x, y) && RelativeLuminance(chip.At(x, y)) < RelativeLuminance(ink))
                    ink = chip.At(x, y);
            }
        }
        EXPECT_GE(ContrastRatio(ink, chip.Face()), 4.5) << chip.value;
        if (IsLikely(chip.value)) {
            EXPECT_GT(qRed(ink), 2 * std::max(qGreen(ink), qBlue(ink))) << chip.value;
        }
    }
    // Without colour: the ring just inside the rim is dark on 6 and 8 only.
    const auto ringLuminance = [](const Chip& chip) {
        double sum = 0;
        int count = 0;
        for (int y = 0; y < kChip; ++y) {
            for (int x = 0; x < kChip; ++x) {
                const double r = std::hypot(x + 0.5 - 12, y + 0.5 - 12);
                if (r >= 9.4 && r <= 10.6) {
                    sum += RelativeLuminance(chip.At(x, y));
                    ++count;
                }
            }
        }
        return sum / count;
    };
    double brightestLikely = 0, darkestOther = 1;
    for (const Chip& chip : SheetChips()) {
        if (IsLikely(chip.value))
            brightestLikely = std::max(brightestLikely, ringLuminance(chip));
        else
            darkestOther = std::min(darkestOther, ringLuminance(chip));
    }
    EXPECT_LT(brightestLikely, 0.6 * darkestOther);
}

}  // namespace
}  // namespace hexwright
