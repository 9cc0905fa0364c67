#include "app/DialogFont.h"

#include <gtest/gtest.h>

namespace hexwright {
namespace {

struct ReportedFontCase {
    QFont reported;
    int pixels;
};

QFont PixelSized(int pixels) {
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(pixels);
    return font;
}

TEST(DialogFontTest, FollowsTheDesktopSizeOnlyWhereTheDesktopSetsOne) {
    const ReportedFontCase cases[] = {
        {QFont(QStringLiteral("Sans Serif"), 9), 11},  // Qt's own fallback: the template's size
        {PixelSized(20), 11},                          // no point size to follow
        {QFont(QStringLiteral("Sans Serif"), 12), 16},
        {QFont(QStringLiteral("Noto Sans"), 10), 13},
        {QFont(QStringLiteral("Cantarell"), 11), 15},
        {QFont(QStringLiteral("Noto Sans"), 14), 19},
        {QFont(QStringLiteral("Noto Sans"), 30), 21},  // kept on a 1080-line screen
        {QFont(QStringLiteral("Noto Sans"), 4), 8},    // kept readable
    };
    for (const ReportedFontCase& c : cases) {
        const QString name = c.reported.toString();
        EXPECT_EQ(DialogFontPixels(c.reported), c.pixels) << name.toStdString();
        EXPECT_DOUBLE_EQ(DialogFontScale(c.reported), c.pixels / 11.0) << name.toStdString();
    }
}

// The offscreen platform, like a plain X server, reports Qt's fallback: the
// window keeps the template's font and size there.
TEST(DialogFontTest, WithoutADesktopSettingTheTemplateFontStays) {
    EXPECT_EQ(DialogFont().pixelSize(), 11);
    EXPECT_DOUBLE_EQ(DialogFontScale(ReportedDesktopFont()), 1.0);
}

}  // namespace
}  // namespace hexwright
