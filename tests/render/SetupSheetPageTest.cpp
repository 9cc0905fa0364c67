/*
 * Checks that setup sheets are laid out on a single printed page at a readable size. Both tests
 * take a PDF writer from a page object, get the drawable area at that writer's resolution and pass
 * both to FitSetupSheet, whose result says whether the text fitted and at what body size. One test
 * covers sheets that must fit, the other the size at which shrinking stops.
 */
#include "render/SetupSheetPage.h"

#include <gtest/gtest.h>

#include "LongestSetupSheets.h"

namespace hexwright {
namespace {

TEST(SetupSheetPageTest, EveryBoardsSheetFitsOneA4AndOneLetterPageAtNinePointsOrMore) {
    const std::vector<test::SheetWorld>& worlds = test::LongestSheetWorlds();
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        test::CPdfPage printed(paper);
        QPdfWriter& pdf = printed.Writer();
        // The full rectangle includes the page margins, so this demands only that the area stays
        // on the paper.
        const QRectF page = pdf.pageLayout().fullRectPixels(pdf.resolution());
        const QRectF area = SetupSheetArea(pdf.resolution());
        EXPECT_TRUE(page.contains(area)) << paper;
        for (const test::SheetWorld& world : worlds) {
            const SetupSheetText sheet = test::SheetOf(world);
            for (const bool qr : {false, true}) {
                const SheetPageFit fit = FitSetupSheet(pdf, area, sheet, qr);
                EXPECT_TRUE(fit.fits)
                    << "size type " << world.board.sizeType << ", paper " << paper;
                EXPECT_GE(fit.bodyPoints, kSmallestSheetPoints);
            }
        }
    }
}

TEST(SetupSheetPageTest, ASheetTooLongForThePageIsDrawnAtTheSmallestSizeAndSaysSo) {
    SetupSheetText sheet = test::SheetOf(test::LongestSheetWorlds()[5]);
    sheet.rows.lines.insert(sheet.rows.lines.end(), 200, sheet.rows.lines.front());
    test::CPdfPage printed(QPageSize::A4);
    QPdfWriter& pdf = printed.Writer();
    const SheetPageFit fit = FitSetupSheet(pdf, SetupSheetArea(pdf.resolution()), sheet, true);
    EXPECT_FALSE(fit.fits);
    EXPECT_EQ(fit.bodyPoints, kSmallestSheetPoints);
}

}  // namespace
}  // namespace hexwright
