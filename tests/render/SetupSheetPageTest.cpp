#include "render/SetupSheetPage.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "../builder/OrdinaryBuild.h"
#include "settings/ControlIds.h"
#include "settings/SettingsModel.h"

namespace hexwright {
namespace {

using namespace ControlId;

// Every set at hand and every harbour they hold: the longest sheets.
constexpr const char* kLargestSets =
    "2,2,2,2,1,1,14,14,14,14,14,6,10,8,12,12,12,12,12,12,12,12,8,6,4,4,4,4,24,5,67,46,1,3,1,6,6,"
    "0,6,0,50,2,2,5";

// The sheet of the world with the most harbours a build of this size lays.
SetupSheetText LongestSheet(int sizeType) {
    CSettingsModel model;
    model.ApplySettingsText(kLargestSets);
    const CComboModel& sizes = model.MainCombo(kSizeList);
    for (int i = 0; i < sizes.Count(); ++i) {
        if (sizes.ItemData(i) == sizeType)
            model.OnSelectionChanged(kSizeList, i);
    }
    model.OnSelectionChanged(kPortsList, model.MainCombo(kPortsList).Count() - 1);
    std::optional<SetupSheetText> longest;
    size_t mostLines = 0;
    for (const uint32_t seed : {3u, 30u, 300u}) {
        const std::optional<CWorldBoard> board = test::OrdinaryBuild(model, seed);
        if (!board)
            continue;
        SetupSheetText sheet = WriteSetupSheet(*board, ListSetup(*board, model.ReadSetSelection()),
                                               LayOutBoard(*board));
        if (!longest || sheet.harbours.lines.size() > mostLines) {
            mostLines = sheet.harbours.lines.size();
            longest = std::move(sheet);
        }
    }
    return *longest;
}

TEST(SetupSheetPageTest, EveryBoardsSheetFitsOneA4AndOneLetterPageAtNinePointsOrMore) {
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        QBuffer output;
        output.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&output);
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF()));
        const QRectF page = pdf.pageLayout().fullRectPixels(pdf.resolution());
        const QRectF area = SetupSheetArea(pdf.resolution());
        EXPECT_TRUE(page.contains(area)) << paper;
        for (int sizeType = 0; sizeType < kSizeTypeCount; ++sizeType) {
            const SetupSheetText sheet = LongestSheet(sizeType);
            for (const bool qr : {false, true}) {
                const SheetPageFit fit = FitSetupSheet(pdf, area, sheet, qr);
                EXPECT_TRUE(fit.fits) << "size type " << sizeType << ", paper " << paper;
                EXPECT_GE(fit.bodyPoints, kSmallestSheetPoints);
            }
        }
    }
}

TEST(SetupSheetPageTest, ASheetTooLongForThePageIsDrawnAtTheSmallestSizeAndSaysSo) {
    SetupSheetText sheet = LongestSheet(5);
    sheet.rows.lines.insert(sheet.rows.lines.end(), 200, sheet.rows.lines.front());
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&output);
    const SheetPageFit fit = FitSetupSheet(pdf, SetupSheetArea(pdf.resolution()), sheet, true);
    EXPECT_FALSE(fit.fits);
    EXPECT_EQ(fit.bodyPoints, kSmallestSheetPoints);
}

}  // namespace
}  // namespace hexwright
