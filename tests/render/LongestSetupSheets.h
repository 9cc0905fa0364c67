#pragma once

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <optional>
#include <vector>

#include "../builder/OrdinaryBuild.h"
#include "settings/ControlIds.h"
#include "settings/SettingsModel.h"
#include "setup/SetupWords.h"

namespace hexwright::test {

// Every set at hand and every harbour they hold: the longest sheets.
inline constexpr const char* kLargestSets =
    "2,2,2,2,1,1,14,14,14,14,14,6,10,8,12,12,12,12,12,12,12,12,8,6,4,4,4,4,24,5,67,46,1,3,1,6,6,"
    "0,6,0,50,2,2,5";

// For each size type, the world with the most harbours a build of that size
// lays on a few seeds, with the sets it was built with.
struct SheetWorld {
    CWorldBoard board;
    SetSelection sets;
};

// Built once a process: the worlds take a while, and every caller reads them.
inline const std::vector<SheetWorld>& LongestSheetWorlds() {
    static const std::vector<SheetWorld> worlds = [] {
        std::vector<SheetWorld> longestOfEach;
        for (int sizeType = 0; sizeType < kSizeTypeCount; ++sizeType) {
            CSettingsModel model;
            model.ApplySettingsText(kLargestSets);
            const CComboModel& sizes = model.MainCombo(ControlId::kSizeList);
            for (int i = 0; i < sizes.Count(); ++i) {
                if (sizes.ItemData(i) == sizeType)
                    model.OnSelectionChanged(ControlId::kSizeList, i);
            }
            model.OnSelectionChanged(ControlId::kPortsList,
                                     model.MainCombo(ControlId::kPortsList).Count() - 1);
            std::optional<CWorldBoard> longest;
            for (const uint32_t seed : {3u, 30u, 300u}) {
                const std::optional<CWorldBoard> board = OrdinaryBuild(model, seed);
                if (board && (!longest || LayOutBoard(*board).harbours.size() >
                                              LayOutBoard(*longest).harbours.size()))
                    longest = board;
            }
            longestOfEach.push_back({*longest, model.ReadSetSelection()});
        }
        return longestOfEach;
    }();
    return worlds;
}

inline SetupSheetText SheetOf(const SheetWorld& world, const WordLookup& lookup = {}) {
    return WriteSetupSheet(world.board, ListSetup(world.board, world.sets),
                           LayOutBoard(world.board), lookup);
}

// A portrait page of `paper` at 300 dpi without margins, printed into
// memory, as the sheets are measured against it.
class CPdfPage {
public:
    explicit CPdfPage(QPageSize::PageSizeId paper) : pdf_(&output_) {
        output_.open(QIODevice::WriteOnly);
        pdf_.setResolution(300);
        pdf_.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF()));
    }
    QPdfWriter& Writer() { return pdf_; }

private:
    QBuffer output_;
    QPdfWriter pdf_;
};

}  // namespace hexwright::test
