/*
 * Finds the help text for a control from its page and id, and translates it at the moment of the
 * call. The main dialog and the sets page have a table each, scanned for the id; on the three pool
 * pages one text serves the whole page and the id plays no part. The tables hold English literals
 * that are merely marked for extraction, and translation waits until a row has matched. An id
 * without a row yields an empty string.
 */
#include "app/ControlTips.h"

#include <QCoreApplication>
#include <span>

#include "app/CommandIds.h"
#include "settings/ControlIds.h"

namespace hexwright {

using namespace ControlId;

namespace {

struct Tip {
    // Must occur once per table, because the search stops at the first match. The same number in
    // the other table does no harm, as the page picks the table first.
    int id;
    // The English source text, which is also the key into the translations: after rewording it
    // here, the English shows until the catalogue has the new wording.
    const char* text;
};

// The texts of this file, in the catalogue's "ControlTips" context.
struct Texts {
    // The context declared here has to equal the one in each QT_TRANSLATE_NOOP below. With a
    // different name tr would find no entry and hand back the English text.
    Q_DECLARE_TR_FUNCTIONS(ControlTips)
};

// The ranges in these texts are plain prose and not read from the model, so a change to a
// control's values, such as the 1 to 6 first islands, needs the same change here. Likewise Ctrl+B
// and Load Code repeat a shortcut and a caption from the dialog templates.
constexpr Tip kMainDialogTips[] = {
    {kConfigTabs, QT_TRANSLATE_NOOP("ControlTips",
                                    "The pieces at hand: the sets you own, and the tiles, chips "
                                    "and ports a build may draw from them.")},
    {kPresetList, QT_TRANSLATE_NOOP("ControlTips",
                                    "Ready-made settings for common boards: choosing one sets the "
                                    "size, the land and sea, the ports and the pools.")},
    {kSizeList, QT_TRANSLATE_NOOP("ControlTips",
                                  "The board's shape and size: rectangles 9 to 19 hexes wide and "
                                  "hexagons of several sizes, as the sets at hand allow.")},
    {kTileSlider, QT_TRANSLATE_NOOP("ControlTips",
                                    "How the board's hexes split into land and sea: left for more "
                                    "sea, right for more land, within what the size and the pools "
                                    "allow.")},
    {kPortsList, QT_TRANSLATE_NOOP("ControlTips",
                                   "How many ports go round the coast, from none to what the "
                                   "port pool holds.")},
    {kMethodList, QT_TRANSLATE_NOOP("ControlTips",
                                    "How the land is laid: Random Tiles scatters it, Dice Islands "
                                    "grows islands of rolled sizes, Terrain Generator raises it "
                                    "from a height map, Rivers splits it into islands.")},
    {kSpeedList, QT_TRANSLATE_NOOP("ControlTips",
                                   "How a build is shown: Slow, Medium and Fast let you watch the "
                                   "world being laid, Instant shows it finished.")},
    {kInitialIslandCountList,
     QT_TRANSLATE_NOOP("ControlTips", "How many islands Dice Islands starts with: 1 to 6.")},
    {kInitialIslandDieList, QT_TRANSLATE_NOOP("ControlTips",
                                              "The die rolled for the size of each first island: "
                                              "d2 to d20.")},
    {kInitialIslandExtraDieList,
     QT_TRANSLATE_NOOP("ControlTips",
                       "A second die added to each first island's size: none, or d2 to d20.")},
    {kInitialIslandBonusList,
     QT_TRANSLATE_NOOP("ControlTips",
                       "Hexes added to each first island's size: none, or 1 to 10.")},
    {kRemainingIslandDieList,
     QT_TRANSLATE_NOOP("ControlTips",
                       "The die rolled for the size of each later island: d2 to d8.")},
    {kRemainingIslandBonusList,
     QT_TRANSLATE_NOOP("ControlTips", "Hexes added to each later island's size: none, or 1 to 5.")},
    {kHillSlider, QT_TRANSLATE_NOOP("ControlTips",
                                    "How rough the Terrain Generator's height map is, 0 to 100: "
                                    "low gives one smooth mass of land, high many scattered "
                                    "hills.")},
    {kIslandCountList,
     QT_TRANSLATE_NOOP("ControlTips", "How many islands Rivers splits the land into: 2 to 6.")},
    {kMinIslandAreaList, QT_TRANSLATE_NOOP("ControlTips",
                                           "The fewest hexes an island of Rivers may have: 1 to "
                                           "20.")},
    {kNumbersList, QT_TRANSLATE_NOOP("ControlTips",
                                     "Where number chips may lie: anywhere, with no red 6 or 8 "
                                     "beside another, or with no equal or red numbers side by "
                                     "side.")},
    {kBuildButton,
     QT_TRANSLATE_NOOP("ControlTips", "Builds a new world with these settings (Ctrl+B).")},
    {kWorldCodeEdit, QT_TRANSLATE_NOOP("ControlTips",
                                       "The world on the board as text: copy it to share the "
                                       "world, or paste a code and press Load Code.")},
    {kLoadCodeButton,
     QT_TRANSLATE_NOOP("ControlTips", "Shows the world whose code is in the box.")},
};

// The edition is named by the label of the control's row, not by the tip. Rows with the same
// wording share one catalogue entry, since source text and context are equal.
constexpr Tip kSetsTips[] = {
    {kClassicSetsList,
     QT_TRANSLATE_NOOP("ControlTips", "Base game boxes of this edition: 1 or 2.")},
    {kClassicExtensionSetsList,
     QT_TRANSLATE_NOOP("ControlTips", "5-6 player extensions of this edition: 0 to 2.")},
    {kTidesSetsList, QT_TRANSLATE_NOOP("ControlTips", "Base game boxes of this edition: 1 or 2.")},
    {kTidesExtensionSetsList,
     QT_TRANSLATE_NOOP("ControlTips", "5-6 player extensions of this edition: 0 to 2.")},
    {kKeepsSetsList, QT_TRANSLATE_NOOP("ControlTips", "Base game boxes of this edition: 0 or 1.")},
    {kKeepsExtensionSetsList,
     QT_TRANSLATE_NOOP("ControlTips", "5-6 player extensions of this edition: 0 or 1.")},
};

// Translates on each call and keeps no result, so after a change of language the caller has to ask
// again to get the new text.
QString FindTip(std::span<const Tip> tips, int id) {
    for (const Tip& tip : tips) {
        if (tip.id == id)
            return Texts::tr(tip.text);
    }
    // Also the result for the unnamed labels, whose id of -1 has no row.
    return {};
}

}  // namespace

QString ControlToolTip(ControlPage page, int id) {
    // With no default case, a compiler that warns about unhandled enumerators points here when a
    // page is added.
    switch (page) {
        case ControlPage::MainDialog:
            return FindTip(kMainDialogTips, id);
        case ControlPage::Sets:
            return FindTip(kSetsTips, id);
        case ControlPage::LandPool:
            // A literal written directly inside tr is extracted from here and needs no
            // QT_TRANSLATE_NOOP; the adjacent pieces join into one source text.
            return Texts::tr(
                "How many tiles of this terrain a build may use, from none to all the sets "
                "at hand hold.");
        case ControlPage::NumberPool:
            return Texts::tr(
                "How many chips of this number a build may use, from none to all the sets "
                "at hand hold.");
        case ControlPage::PortPool:
            return Texts::tr(
                "How many ports of this kind a build may use, from none to all the sets "
                "at hand hold.");
    }
    // Reached only by a page value that no case names.
    return {};
}

}  // namespace hexwright
