#include "app/DialogFont.h"

#include <gtest/gtest.h>

namespace hexwright {
namespace {

QFont PixelSized(int pixels) {
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(pixels);
    return font;
}

struct ReportedFontCase {
    QFont reported;
    double roomScale;
    int pixels;
};

TEST(DialogFontTest, FollowsTheDesktopSizeOnlyWhereTheDesktopSetsOne) {
    const ReportedFontCase cases[] = {
        // Qt's own fallback, or no point size: the template's size.
        {QFont(QStringLiteral("Sans Serif"), 9), 3.0, 11},
        {PixelSized(20), 3.0, 11},
        // A desktop setting, at 96 dpi.
        {QFont(QStringLiteral("Sans Serif"), 12), 3.0, 16},
        {QFont(QStringLiteral("Noto Sans"), 10), 3.0, 13},
        {QFont(QStringLiteral("Cantarell"), 11), 3.0, 15},
        {QFont(QStringLiteral("Noto Sans"), 4), 3.0, 8},
        // The window must still fit the screen, but never shrinks for it.
        {QFont(QStringLiteral("Noto Sans"), 14), 1.25, 13},
        {QFont(QStringLiteral("Noto Sans"), 14), 0.8, 11},
        {QFont(QStringLiteral("Noto Sans"), 6), 0.8, 8},
    };
    for (const ReportedFontCase& c : cases) {
        EXPECT_EQ(DialogFontPixels(c.reported, c.roomScale), c.pixels)
            << c.reported.toString().toStdString() << " in room " << c.roomScale;
    }
}

// The offscreen platform, like a plain X server, reports Qt's fallback: the
// window keeps the template's font and size there.
TEST(DialogFontTest, WithoutADesktopSettingTheTemplateFontStays) {
    EXPECT_EQ(DialogFont().pixelSize(), 11);
    EXPECT_DOUBLE_EQ(DialogFontScale(), 1.0);
}

}  // namespace
}  // namespace hexwright
