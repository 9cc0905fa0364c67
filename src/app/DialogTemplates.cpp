/*
 * Holds the layout of the main dialog, its four configuration pages and the menus as constant
 * tables, and hands them out as spans. Positions are in dialog units and become pixels elsewhere,
 * so one set of numbers serves each screen and font size. Texts are English literals marked for
 * extraction under the context "DialogTemplates"; the literal itself is the key for translation.
 * Nothing is computed at run time: the pool pages get their coordinates from two constexpr
 * helpers, the other tables state them outright.
 */
#include "app/DialogTemplates.h"

#include <QtGlobal>

#include "app/CommandIds.h"
#include "settings/ControlIds.h"

namespace hexwright {

using namespace ControlId;

namespace {

// Equals the default of DialogItem::align, so a row that leaves the field out, as the combo boxes
// do, gets this value too.
constexpr TextAlign kLeft = TextAlign::Left;
constexpr TextAlign kCentre = TextAlign::Centre;
constexpr TextAlign kRight = TextAlign::Right;
constexpr ItemKind kCombo = ItemKind::ComboBox;
constexpr ItemKind kLabel = ItemKind::Label;

// The order of rows sets the tab order, so the preset list comes last although it lies at the top.
// Three groups share the area from x 340 to 556 and y 44 to 74: the island dice, the hill slider
// and the island count with its minimum area. Their rectangles overlap, so only one group can be
// visible at a time. A combo box's last number is its dropped height: the ports list at y 100 with
// 80 units passes the group box's lower edge at 120, but closed it ends at 113.
constexpr DialogItem kMainDialogItems[] = {
    {kConfigTabs, ItemKind::TabControl, "", 4, 20, 156, 100},
    {-1, ItemKind::GroupBox, QT_TRANSLATE_NOOP("DialogTemplates", "Board &Settings"), 164, 20, 168,
     100},
    {-1, kLabel, QT_TRANSLATE_NOOP("DialogTemplates", "Size:"), 172, 34, 16, 8, kRight},
    {kSizeList, kCombo, "", 192, 32, 132, 80},
    {-1, kLabel, QT_TRANSLATE_NOOP("DialogTemplates", "Tile Distribution"), 168, 52, 160, 8,
     kCentre},
    {kTileSlider, ItemKind::Slider, "", 168, 60, 160, 20},
    {kSeaLabel, kLabel, QT_TRANSLATE_NOOP("DialogTemplates", "Sea Tiles:"), 172, 82, 60, 8, kLeft},
    {kLandLabel, kLabel, QT_TRANSLATE_NOOP("DialogTemplates", "Land Tiles:"), 264, 82, 60, 8,
     kRight},
    {-1, kLabel, QT_TRANSLATE_NOOP("DialogTemplates", "Ports:"), 208, 102, 20, 8, kRight},
    {kPortsList, kCombo, "", 232, 100, 28, 80},
    {-1, ItemKind::GroupBox, QT_TRANSLATE_NOOP("DialogTemplates", "Build S&ettings:"), 336, 4, 224,
     116},
    {-1, kLabel, QT_TRANSLATE_NOOP("DialogTemplates", "Method:"), 344, 18, 28, 8, kRight},
    {kMethodList, kCombo, "", 376, 16, 80, 80},
    {-1, kLabel, QT_TRANSLATE_NOOP("DialogTemplates", "Speed:"), 468, 18, 32, 8, kRight},
    {kSpeedList, kCombo, "", 504, 16, 48, 80},
    {kInitialIslandsLabel, kLabel, QT_TRANSLATE_NOOP("DialogTemplates", "Initial Islands:"), 344,
     46, 60, 8, kRight},
    {kInitialIslandCountList, kCombo, "", 408, 44, 28, 80},
    {kInitialIslandDieList, kCombo, "", 440, 44, 28, 80},
    {kInitialIslandExtraDieList, kCombo, "", 472, 44, 36, 80},
    {kInitialIslandBonusList, kCombo, "", 512, 44, 32, 80},
    {kRemainingIslandsLabel, kLabel, QT_TRANSLATE_NOOP("DialogTemplates", "Remaining Islands:"),
     344, 62, 60, 8, kRight},
    {kRemainingIslandDieList, kCombo, "", 408, 60, 28, 80},
    {kRemainingIslandBonusList, kCombo, "", 440, 60, 28, 80},
    {kHillSlider, ItemKind::Slider, "", 340, 44, 216, 20},
    {kHillLabel, kLabel, QT_TRANSLATE_NOOP("DialogTemplates", "Hill Factor:"), 344, 66, 208, 8,
     kCentre},
    {kIslandCountLabel, kLabel, QT_TRANSLATE_NOOP("DialogTemplates", "Number of Islands:"), 344, 46,
     92, 8, kRight},
    {kIslandCountList, kCombo, "", 440, 44, 28, 80},
    {kMinIslandAreaLabel, kLabel, QT_TRANSLATE_NOOP("DialogTemplates", "Minimum Island Area:"), 344,
     62, 92, 8, kRight},
    {kMinIslandAreaList, kCombo, "", 440, 60, 28, 80},
    {-1, kLabel, QT_TRANSLATE_NOOP("DialogTemplates", "Numbers:"), 344, 102, 32, 8, kRight},
    {kNumbersList, kCombo, "", 380, 100, 104, 80},
    {kBuildButton, ItemKind::PushButton, QT_TRANSLATE_NOOP("DialogTemplates", "&Build World"), 492,
     92, 60, 20},
    {-1, kLabel, QT_TRANSLATE_NOOP("DialogTemplates", "&World Code:"), 4, 126, 44, 8, kRight},
    {kWorldCodeEdit, ItemKind::Edit, "", 52, 124, 432, 12},
    {kLoadCodeButton, ItemKind::PushButton, QT_TRANSLATE_NOOP("DialogTemplates", "&Load Code"), 488,
     124, 72, 12},
    {kBoardView, ItemKind::BoardView, "", 4, 140, 556, 340},
    {-1, kLabel, QT_TRANSLATE_NOOP("DialogTemplates", "Preset &Configurations:"), 4, 6, 76, 8,
     kRight},
    {kPresetList, kCombo, "", 84, 4, 248, 100},
};

// The three pool pages share one grid: labels 36 units wide at x 4 and 76,
// lists 28 units wide at x 44 and 116, rows 16 units apart from y 4.
constexpr DialogItem PoolLabel(const char* text, int column, int row) {
    // Columns and rows count from 1, and a column other than 1 means the second. Row 5 gives y = 6
    // + 16 * 4 = 70. A label starts 2 units below its list, which brings its 8 units of text near
    // the middle of the closed box of 13. The text comes in as a pointer, so QT_TRANSLATE_NOOP has
    // to wrap the literal at the call, where the extraction tool can see it.
    return {-1, kLabel, text, column == 1 ? 4 : 76, 6 + 16 * (row - 1), 36, 8, kRight};
}
// Row 5 starts at y = 4 + 16 * 4 = 68 and its closed box ends at 81, within the page's 84 units; a
// sixth row would start at 84 and be cut off. The second column ends at 116 + 28 = 144 of 148.
constexpr DialogItem PoolList(int id, int column, int row) {
    return {id, kCombo, "", column == 1 ? 44 : 116, 4 + 16 * (row - 1), 28, 80};
}

// Each label and the list after it must be given the same column and row, since nothing else ties
// the two together on the page. Five terrains fill the first column, and three places in the
// second are free.
constexpr DialogItem kLandPoolPageItems[] = {
    PoolLabel(QT_TRANSLATE_NOOP("DialogTemplates", "Pastures:"), 1, 1),
    PoolList(kPastureList, 1, 1),
    PoolLabel(QT_TRANSLATE_NOOP("DialogTemplates", "Mountains:"), 1, 2),
    PoolList(kMountainsList, 1, 2),
    PoolLabel(QT_TRANSLATE_NOOP("DialogTemplates", "Forests:"), 1, 3),
    PoolList(kForestList, 1, 3),
    PoolLabel(QT_TRANSLATE_NOOP("DialogTemplates", "Hills:"), 1, 4),
    PoolList(kHillsList, 1, 4),
    PoolLabel(QT_TRANSLATE_NOOP("DialogTemplates", "Fields:"), 1, 5),
    PoolList(kFieldsList, 1, 5),
    PoolLabel(QT_TRANSLATE_NOOP("DialogTemplates", "Goldmines:"), 2, 1),
    PoolList(kGoldmineList, 2, 1),
    PoolLabel(QT_TRANSLATE_NOOP("DialogTemplates", "Deserts:"), 2, 2),
    PoolList(kDesertList, 2, 2),
};

// There is no list for 7, so the first column ends with 6 and the second begins with 8. The ten
// lists fill the grid, and another one would need a different layout. The labels are bare numbers
// and carry no translation marker.
constexpr DialogItem kNumberPoolPageItems[] = {
    PoolLabel("2:", 1, 1),       PoolList(kChip2List, 1, 1),  PoolLabel("3:", 1, 2),
    PoolList(kChip3List, 1, 2),  PoolLabel("4:", 1, 3),       PoolList(kChip4List, 1, 3),
    PoolLabel("5:", 1, 4),       PoolList(kChip5List, 1, 4),  PoolLabel("6:", 1, 5),
    PoolList(kChip6List, 1, 5),  PoolLabel("8:", 2, 1),       PoolList(kChip8List, 2, 1),
    PoolLabel("9:", 2, 2),       PoolList(kChip9List, 2, 2),  PoolLabel("10:", 2, 3),
    PoolList(kChip10List, 2, 3), PoolLabel("11:", 2, 4),      PoolList(kChip11List, 2, 4),
    PoolLabel("12:", 2, 5),      PoolList(kChip12List, 2, 5),
};

// The label "3:1:" has no translation marker, unlike the names of the goods, so the extraction
// tool does not collect it from here.
constexpr DialogItem kPortPoolPageItems[] = {
    PoolLabel(QT_TRANSLATE_NOOP("DialogTemplates", "Sheep:"), 1, 1),
    PoolList(kSheepPortList, 1, 1),
    PoolLabel(QT_TRANSLATE_NOOP("DialogTemplates", "Ore:"), 1, 2),
    PoolList(kOrePortList, 1, 2),
    PoolLabel(QT_TRANSLATE_NOOP("DialogTemplates", "Wood:"), 1, 3),
    PoolList(kWoodPortList, 1, 3),
    PoolLabel(QT_TRANSLATE_NOOP("DialogTemplates", "Clay:"), 1, 4),
    PoolList(kClayPortList, 1, 4),
    PoolLabel(QT_TRANSLATE_NOOP("DialogTemplates", "Wheat:"), 1, 5),
    PoolList(kWheatPortList, 1, 5),
    PoolLabel("3:1:", 2, 1),
    PoolList(kGenericPortList, 2, 1),
};

// This page does not use the pool grid. Rows are 16 units apart from y 20, and each heading ends
// at the same x as the lists below it: 60 + 40 = 72 + 28 = 100, and 104 + 40 = 116 + 28 = 144. A
// fourth edition would start at y 68 and, closed, end at 81, which still fits the page's 84 units.
// The edition names are not marked for translation.
constexpr DialogItem kSetsPageItems[] = {
    {-1, kLabel, QT_TRANSLATE_NOOP("DialogTemplates", "Base Game:"), 60, 10, 40, 8, kCentre},
    {-1, kLabel, QT_TRANSLATE_NOOP("DialogTemplates", "5-6 Player:"), 104, 10, 40, 8, kCentre},
    {-1, kLabel, "Halvane Classic:", 4, 22, 64, 8, kRight},
    {kClassicSetsList, kCombo, "", 72, 20, 28, 80},
    {kClassicExtensionSetsList, kCombo, "", 116, 20, 28, 80},
    {-1, kLabel, "Halvane Tides:", 4, 38, 64, 8, kRight},
    {kTidesSetsList, kCombo, "", 72, 36, 28, 80},
    {kTidesExtensionSetsList, kCombo, "", 116, 36, 28, 80},
    {-1, kLabel, "Halvane Keeps:", 4, 54, 64, 8, kRight},
    {kKeepsSetsList, kCombo, "", 72, 52, 28, 80},
    {kKeepsExtensionSetsList, kCombo, "", 116, 52, 28, 80},
};

// A shortcut appears twice: after the tab in the text, where it is only shown, and in the third
// field, which names the key itself. Both must be changed together, in the translations as well.
// The letters after & differ within the menu; if two entries shared one, Qt would only move the
// selection between them and start neither. Since id 0 makes a separator, no command may have that
// id.
constexpr MenuItem kFileMenu[] = {
    {kLoadWorldCodeCommand, QT_TRANSLATE_NOOP("DialogTemplates", "L&oad World Code...\tCtrl+O"),
     "Ctrl+O"},
    {kSaveWorldCodeCommand, QT_TRANSLATE_NOOP("DialogTemplates", "&Save World Code...\tCtrl+S"),
     "Ctrl+S"},
    {kSaveWorldImageCommand, QT_TRANSLATE_NOOP("DialogTemplates", "Save World &Image...\tCtrl+I"),
     "Ctrl+I"},
    {kPrintWorldImageCommand, QT_TRANSLATE_NOOP("DialogTemplates", "&Print World Image...\tCtrl+P"),
     "Ctrl+P"},
    {kCopyShareLinkCommand, QT_TRANSLATE_NOOP("DialogTemplates", "Copy Share &Link\tCtrl+L"),
     "Ctrl+L"},
    {0, "", nullptr},
    {kLoadSettingsCommand, QT_TRANSLATE_NOOP("DialogTemplates", "Loa&d Settings..."), nullptr},
    {kSaveSettingsCommand, QT_TRANSLATE_NOOP("DialogTemplates", "S&ave Settings..."), nullptr},
    {kResetSettingsCommand, QT_TRANSLATE_NOOP("DialogTemplates", "&Reset Settings"), nullptr},
    {0, "", nullptr},
    {kExitCommand, QT_TRANSLATE_NOOP("DialogTemplates", "E&xit"), nullptr},
};

// The last field is given only for entries that can carry a check mark; elsewhere it defaults to
// false. Key sequences have to stay unique across all the menus, because Qt treats a sequence held
// by two enabled actions as ambiguous and triggers neither. Ctrl+B is also named in the build
// button's tip.
constexpr MenuItem kViewMenu[] = {
    {kToggleConfigurationCommand,
     QT_TRANSLATE_NOOP("DialogTemplates", "&Hide Configuration and Settings\tCtrl+H"), "Ctrl+H",
     true},
    {0, "", nullptr},
    {kBuildWorldCommand, QT_TRANSLATE_NOOP("DialogTemplates", "&Build World\tCtrl+B"), "Ctrl+B"},
    {kBackCommand, QT_TRANSLATE_NOOP("DialogTemplates", "Bac&k\tAlt+Left"), "Alt+Left"},
    {kForwardCommand, QT_TRANSLATE_NOOP("DialogTemplates", "&Forward\tAlt+Right"), "Alt+Right"},
    {0, "", nullptr},
    {kBalancedBuildsCommand, QT_TRANSLATE_NOOP("DialogTemplates", "Ba&lanced Builds..."), nullptr,
     true},
    {kWorldStatisticsCommand, QT_TRANSLATE_NOOP("DialogTemplates", "World S&tatistics\tCtrl+T"),
     "Ctrl+T"},
    {kSetupSheetCommand, QT_TRANSLATE_NOOP("DialogTemplates", "Set&up Sheet\tCtrl+U"), "Ctrl+U"},
    {kBalanceMarksCommand, QT_TRANSLATE_NOOP("DialogTemplates", "Show Balance &Marks\tCtrl+M"),
     "Ctrl+M", true},
};

constexpr MenuItem kHelpMenu[] = {
    {kAboutCommand, QT_TRANSLATE_NOOP("DialogTemplates", "&About"), nullptr},
};

// The order here is the order in the menu bar, and kViewMenuIndex counts on View being at index 1:
// a menu put before it needs that constant raised. The Alt letters F, V and H must also stay clear
// of those in the main dialog's captions, which use S, E, B, W, L and C.
constexpr MenuTemplate kMainMenuItems[] = {
    {QT_TRANSLATE_NOOP("DialogTemplates", "&File"), kFileMenu},
    {QT_TRANSLATE_NOOP("DialogTemplates", "&View"), kViewMenu},
    {QT_TRANSLATE_NOOP("DialogTemplates", "&Help"), kHelpMenu},
};

}  // namespace

// Like the functions below, returns a view of a table with static storage: nothing is copied, and
// the span and its text pointers stay valid for the whole run.
std::span<const DialogItem> MainDialogTemplate() {
    return kMainDialogItems;
}
std::span<const DialogItem> SetsPageTemplate() {
    return kSetsPageItems;
}
std::span<const DialogItem> LandPoolPageTemplate() {
    return kLandPoolPageItems;
}
std::span<const DialogItem> NumberPoolPageTemplate() {
    return kNumberPoolPageItems;
}
std::span<const DialogItem> PortPoolPageTemplate() {
    return kPortPoolPageItems;
}
// The inner spans point at the menu arrays above and take their lengths from them, so an entry
// added there needs no change here.
std::span<const MenuTemplate> MainMenuTemplate() {
    return kMainMenuItems;
}

}  // namespace hexwright
