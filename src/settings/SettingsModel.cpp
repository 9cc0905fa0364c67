/*
 * Keeps the configuration controls consistent: a choice on one is stored, then the lists, ranges,
 * labels and visibility that depend on it are recomputed. The constructor creates the controls but
 * leaves the Size, Ports and pool lists empty until RefreshSetDependentLists fills them from the
 * Sets lists. Choices enter through OnSelectionChanged and OnSliderMoved, which pick the follow-up
 * by page and identifier. Changes flow from the sets to the piece and size lists, then to the tile
 * slider's range and its labels, and ApplyPreset follows that order.
 */
#include "settings/SettingsModel.h"

#include <cstdio>
#include <stdexcept>

#include "board/BoardShapes.h"
#include "settings/PoolLists.h"
#include "settings/Presets.h"

namespace hexwright {

using namespace ControlId;

namespace {

// Both ends are included: prefix "+" with 1 to 10 gives the ten texts "+1" to "+10".
std::vector<std::string> Numbered(std::string_view prefix, int first, int last,
                                  std::string_view suffix = "") {
    std::vector<std::string> texts;
    for (int n = first; n <= last; ++n) {
        texts.push_back(std::string(prefix) + std::to_string(n) + std::string(suffix));
    }
    return texts;
}

// The empty entry takes index 0, so in the bonus lists the index equals the bonus: "+3" stands at
// index 3.
std::vector<std::string> WithEmptyFirst(std::vector<std::string> texts) {
    texts.insert(texts.begin(), std::string());
    return texts;
}

// The entries of a die list, named after their dice ("d6", with the prefix)
// and carrying the number of faces as item data; 0 faces is the empty entry.
std::vector<CComboModel::Item> DieItems(std::string_view prefix, std::vector<int32_t> faces) {
    std::vector<CComboModel::Item> items;
    for (int32_t face : faces) {
        const std::string text = face == 0 ? "" : std::string(prefix) + "d" + std::to_string(face);
        items.push_back({text, face});
    }
    return items;
}

std::vector<std::string> PresetNames() {
    std::vector<std::string> names;
    for (int item = 0; item < kPresetItemCount; ++item)
        names.emplace_back(PresetName(item));
    return names;
}

// Gives a pointer into the vector, or nullptr when page and identifier match no control. Adding a
// control may move the vector's elements and leave such pointers dangling, so the vectors are
// filled in the constructor before anyone holds one.
template <typename Control>
Control* FindById(std::vector<Control>& controls, ControlPage page, int id) {
    for (Control& control : controls) {
        if (control.Page() == page && control.Id() == id)
            return &control;
    }
    return nullptr;
}

// Turns a failed lookup into an exception. The Find methods are for callers that can do without
// the control, and Combo, Slider and Label, which pass through here, for those that need it.
template <typename Control>
Control& Existing(Control* control) {
    if (control == nullptr)
        throw std::out_of_range("no such configuration control");
    return *control;
}

// The format must take exactly two ints; a result beyond 63 characters is cut.
std::string Format(const char* format, int first, int second) {
    char text[64];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

}  // namespace

CSettingsModel::CSettingsModel() {
    struct ComboTemplate {
        ControlPage page;
        int id;
        std::vector<std::string> items;
    };
    // An empty item list marks a list filled later: the die lists further down, Size and Ports by
    // RefreshSetDependentLists. The order of the Method entries matters, as ShowMethodControls
    // compares their indexes.
    const ComboTemplate templates[] = {
        {ControlPage::Sets, kClassicSetsList, {"1", "2"}},
        {ControlPage::Sets, kClassicExtensionSetsList, {"0", "1", "2"}},
        {ControlPage::Sets, kTidesSetsList, {"1", "2"}},
        {ControlPage::Sets, kTidesExtensionSetsList, {"0", "1", "2"}},
        {ControlPage::Sets, kKeepsSetsList, {"0", "1"}},
        {ControlPage::Sets, kKeepsExtensionSetsList, {"0", "1"}},
        {ControlPage::MainDialog, kPresetList, PresetNames()},
        {ControlPage::MainDialog, kSizeList, {}},
        {ControlPage::MainDialog, kPortsList, {}},
        {ControlPage::MainDialog,
         kMethodList,
         {"Random Tiles", "Dice Islands", "Terrain Generator", "Rivers"}},
        {ControlPage::MainDialog, kSpeedList, {"Slow", "Medium", "Fast", "Instant"}},
        {ControlPage::MainDialog, kInitialIslandCountList, Numbered("", 1, 6, "x")},
        {ControlPage::MainDialog, kInitialIslandDieList, {}},
        {ControlPage::MainDialog, kInitialIslandExtraDieList, {}},
        {ControlPage::MainDialog, kInitialIslandBonusList, WithEmptyFirst(Numbered("+", 1, 10))},
        {ControlPage::MainDialog, kRemainingIslandDieList, {}},
        {ControlPage::MainDialog, kRemainingIslandBonusList, WithEmptyFirst(Numbered("+", 1, 5))},
        {ControlPage::MainDialog, kIslandCountList, Numbered("", 2, 6)},
        {ControlPage::MainDialog, kMinIslandAreaList, Numbered("", 1, 20)},
        {ControlPage::MainDialog,
         kNumbersList,
         {"Any Combination", "No Red Near Other Red", "No Same or Red Adjacent"}},
    };
    for (const ComboTemplate& entry : templates) {
        combos_.emplace_back(entry.page, entry.id);
        combos_.back().SetTexts(entry.items);
    }
    // The die lists carry their dice as item data, which the build reads.
    const std::pair<MainDialogId, std::vector<CComboModel::Item>> dieLists[] = {
        {kInitialIslandDieList, DieItems("", {2, 4, 6, 8, 10, 12, 20})},
        {kInitialIslandExtraDieList, DieItems("+", {0, 2, 4, 6, 8, 10, 12, 20})},
        {kRemainingIslandDieList, DieItems("", {2, 4, 6, 8})},
    };
    // The lookup needs the lists to exist already, so this follows the loop over the templates.
    // The die lists start with nothing selected.
    for (const auto& [id, items] : dieLists)
        MainCombo(id).Reset(items, -1);
    // Pool lists start without entries, because their length depends on how many pieces the chosen
    // sets hold.
    for (const PoolList& list : kLandPoolLists)
        combos_.emplace_back(ControlPage::LandPool, list.id);
    for (const PoolList& list : kNumberPoolLists)
        combos_.emplace_back(ControlPage::NumberPool, list.id);
    for (const PoolList& list : kPortPoolLists)
        combos_.emplace_back(ControlPage::PortPool, list.id);

    // A slider's range is 0 to 100 until it is told otherwise.
    sliders_.emplace_back(ControlPage::MainDialog, kTileSlider, 0, 100, 5);
    sliders_.emplace_back(ControlPage::MainDialog, kHillSlider, 0, 100, 10);

    labels_.emplace_back(ControlPage::MainDialog, kSeaLabel, "Sea Tiles:");
    labels_.emplace_back(ControlPage::MainDialog, kLandLabel, "Land Tiles:");
    labels_.emplace_back(ControlPage::MainDialog, kInitialIslandsLabel, "Initial Islands:");
    labels_.emplace_back(ControlPage::MainDialog, kRemainingIslandsLabel, "Remaining Islands:");
    labels_.emplace_back(ControlPage::MainDialog, kHillLabel, "Hill Factor:");
    labels_.emplace_back(ControlPage::MainDialog, kIslandCountLabel, "Number of Islands:");
    labels_.emplace_back(ControlPage::MainDialog, kMinIslandAreaLabel, "Minimum Island Area:");
}

CComboModel* CSettingsModel::FindCombo(ControlPage page, int id) {
    return FindById(combos_, page, id);
}
const CComboModel* CSettingsModel::FindCombo(ControlPage page, int id) const {
    // The const lookup borrows the other one, which must therefore go on searching without
    // changing anything in the model.
    return const_cast<CSettingsModel*>(this)->FindCombo(page, id);
}
CSliderModel* CSettingsModel::FindSlider(int id) {
    return FindById(sliders_, ControlPage::MainDialog, id);
}
const CSliderModel* CSettingsModel::FindSlider(int id) const {
    return const_cast<CSettingsModel*>(this)->FindSlider(id);
}
CLabelModel* CSettingsModel::FindLabel(int id) {
    return FindById(labels_, ControlPage::MainDialog, id);
}
const CLabelModel* CSettingsModel::FindLabel(int id) const {
    return const_cast<CSettingsModel*>(this)->FindLabel(id);
}

CComboModel& CSettingsModel::Combo(ControlPage page, int id) {
    return Existing(FindCombo(page, id));
}
const CComboModel& CSettingsModel::Combo(ControlPage page, int id) const {
    return Existing(FindCombo(page, id));
}
CSliderModel& CSettingsModel::Slider(int id) {
    return Existing(FindSlider(id));
}
const CSliderModel& CSettingsModel::Slider(int id) const {
    return Existing(FindSlider(id));
}
CLabelModel& CSettingsModel::Label(int id) {
    return Existing(FindLabel(id));
}
const CLabelModel& CSettingsModel::Label(int id) const {
    return Existing(FindLabel(id));
}

// Each control's revision can only grow, so the sum moves whenever any control changes, and a view
// can compare this one number before looking at single controls.
uint64_t CSettingsModel::Revision() const {
    uint64_t sum = 0;
    for (const CComboModel& combo : combos_)
        sum += combo.Revision();
    for (const CSliderModel& slider : sliders_)
        sum += slider.Revision();
    for (const CLabelModel& label : labels_)
        sum += label.Revision();
    return sum;
}

// Stores the choice first, since the follow-up steps read the new selection back from the model.
// An unknown control is ignored, and an index out of range clears the selection but still runs the
// follow-up.
void CSettingsModel::OnSelectionChanged(ControlPage page, int id, int index) {
    CComboModel* list = FindCombo(page, id);
    if (list == nullptr)
        return;
    list->Select(index);
    if (page == ControlPage::Sets) {
        // The sets bound the pool lists, the port count and the sizes, so all of them are
        // refreshed whichever Sets list changed.
        RefreshSetDependentLists();
        return;
    }
    if (page != ControlPage::MainDialog)
        return;
    switch (id) {
        case kSizeList:
            ApplySizeRange();
            break;
        case kPresetList:
            // Passes the stored selection rather than the argument: an index out of range has
            // become -1 by now, which has no preset row and applies nothing.
            ApplyPreset(list->Selection());
            break;
        case kMethodList:
            ShowMethodControls();
            break;
        case kNumbersList:
            RefreshSetDependentLists();
            break;
        default:
            break;
    }
}

void CSettingsModel::OnSliderMoved(int id, int position) {
    CSliderModel* slider = FindSlider(id);
    if (slider == nullptr)
        return;
    // The slider may clamp the position, so the label updates read it back instead of using the
    // argument.
    slider->SetPosition(position);
    if (id == kTileSlider)
        UpdateTileLabels();
    if (id == kHillSlider)
        UpdateHillLabel();
}

void CSettingsModel::ChoosePreset(int item) {
    OnSelectionChanged(kPresetList, item);
}

void CSettingsModel::ChooseMethod(int method) {
    OnSelectionChanged(kMethodList, method);
}

// Searches by item data because a size's index depends on the sets. With every size offered, type
// 8 stands at index 7 and type 7 at index 10; each size left out before them moves them up. A type
// not on offer changes nothing.
bool CSettingsModel::ChooseSizeType(int32_t sizeType) {
    const CComboModel& sizes = MainCombo(kSizeList);
    for (int i = 0; i < sizes.Count(); ++i) {
        if (sizes.ItemData(i) == sizeType) {
            OnSelectionChanged(kSizeList, i);
            return true;
        }
    }
    return false;
}

const CComboModel& CSettingsModel::PresetList() const {
    return MainCombo(kPresetList);
}

const CComboModel& CSettingsModel::MethodList() const {
    return MainCombo(kMethodList);
}

SetSelection CSettingsModel::ReadSetSelection() const {
    auto index = [this](int id) { return Combo(ControlPage::Sets, id).Selection(); };
    // The Classic and Tides base lists begin at "1", so their index is one less than the number of
    // boxes; the other four begin at "0" and need no shift.
    return {index(kClassicSetsList) + 1, index(kClassicExtensionSetsList),
            index(kTidesSetsList) + 1,   index(kTidesExtensionSetsList),
            index(kKeepsSetsList),       index(kKeepsExtensionSetsList)};
}

void CSettingsModel::RefreshSetDependentLists() {
    const SetSelection sets = ReadSetSelection();
    for (const PoolList& list : kLandPoolLists) {
        // The list gets the entries 0 to the supply. When the supply drops to 4, a selected 6
        // moves to 4, while a smaller choice is kept.
        FillCountList(Combo(ControlPage::LandPool, list.id), LandCountForSets(sets, list.piece));
    }
    for (const PoolList& list : kNumberPoolLists) {
        FillCountList(Combo(ControlPage::NumberPool, list.id), ChipCountForSets(sets, list.piece));
    }
    for (const PoolList& list : kPortPoolLists) {
        FillCountList(Combo(ControlPage::PortPool, list.id), PortCountForSets(sets, list.piece));
    }
    // Kind -1 asks for the ports of all kinds together.
    FillCountList(MainCombo(kPortsList), PortCountForSets(sets, -1));

    CComboModel& sizeList = MainCombo(kSizeList);
    std::vector<CComboModel::Item> sizes;
    for (int type : kSizeListOrder) {
        // The type travels as item data, since its index shifts when sizes before it are not
        // offered.
        if (IsSizeOffered(sets, type))
            sizes.push_back({std::string(SizeListText(type)), type});
    }
    // The selection is kept by index, not by size type, so the same index may name another size
    // afterwards. An index past the end moves to the last entry, and to -1 if no size is offered.
    int selection = sizeList.Selection();
    // The cast keeps the comparison signed; unsigned, a selection of -1 would count as huge and
    // end up on the last entry.
    if (selection >= static_cast<int>(sizes.size()))
        selection = static_cast<int>(sizes.size()) - 1;
    sizeList.Reset(std::move(sizes), selection);

    // Needed even if the index did not move, because the size behind it may have.
    ApplySizeRange();
}

void CSettingsModel::ApplySizeRange() {
    // Setting the range also clamps the position: with 25 land tiles, a change to a board of 19
    // hexes leaves 19. The labels show both values and so come afterwards.
    Slider(kTileSlider).SetRange(0, HexCountForSize(MainCombo(kSizeList).SelectedItemData()));
    UpdateTileLabels();
}

void CSettingsModel::UpdateTileLabels() {
    const CSliderModel& slider = Slider(kTileSlider);
    const int land = slider.Position();
    const int hexes = slider.Maximum();
    // For 37 hexes with the slider at 19 the labels read "Sea Tiles: 18/37" and "Land Tiles:
    // 19/37".
    Label(kSeaLabel).SetText(Format("Sea Tiles: %d/%d", hexes - land, hexes));
    Label(kLandLabel).SetText(Format("Land Tiles: %d/%d", land, hexes));
}

void CSettingsModel::UpdateHillLabel() {
    char text[64];
    // The slider holds whole percents, shown as a fraction: 5 reads "0.05".
    std::snprintf(text, sizeof text, "Hill Factor: %.02f", Slider(kHillSlider).Position() * 0.01);
    Label(kHillLabel).SetText(text);
}

void CSettingsModel::ShowMethodControls() {
    const int method = MainCombo(kMethodList).Selection();
    // Takes the identifier arrays by their own type because their lengths differ. Each may mix
    // lists, sliders and labels, so every identifier is tried as all three kinds and the lookups
    // that find nothing are skipped.
    auto show = [this](const auto& ids, bool visible) {
        for (int id : ids) {
            if (CComboModel* list = FindCombo(ControlPage::MainDialog, id))
                list->SetVisible(visible);
            if (CSliderModel* slider = FindSlider(id))
                slider->SetVisible(visible);
            if (CLabelModel* label = FindLabel(id))
                label->SetVisible(visible);
        }
    };
    // These numbers are indexes in the Method list. Random Tiles, at 0, has no controls of its
    // own, so it hides all three groups, as does no selection.
    show(kDiceIslandsControls, method == 1);
    show(kTerrainGeneratorControls, method == 2);
    show(kRiversControls, method == 3);
}

// Every step here relies on the one before: the sets decide which entries the lists have, and the
// size decides how far the slider goes. An item without a row, such as the empty item 0, leaves
// the current settings as they are.
void CSettingsModel::ApplyPreset(int item) {
    const PresetConfiguration* row = PresetRow(item);
    if (row == nullptr)
        return;
    // Selects directly instead of through OnSelectionChanged, so the dependent lists are rebuilt
    // once for all six lists and not after each.
    for (int i = 0; i < 6; ++i)
        Combo(ControlPage::Sets, kSetsLists[i]).Select(row->setsIndexes[i]);
    // Must come before the counts are selected: an index beyond a list still filled for the old
    // sets would select nothing.
    RefreshSetDependentLists();
    // The row's counts stand in the same order as the pool tables, so one index serves both;
    // reordering either would give counts to the wrong pieces.
    for (int i = 0; i < 7; ++i)
        Combo(ControlPage::LandPool, kLandPoolLists[i].id).Select(row->landCounts[i]);
    for (int i = 0; i < 10; ++i)
        Combo(ControlPage::NumberPool, kNumberPoolLists[i].id).Select(row->chipCounts[i]);
    for (int i = 0; i < 6; ++i)
        Combo(ControlPage::PortPool, kPortPoolLists[i].id).Select(row->portCounts[i]);
    // The row holds an index into the Size list as these sets fill it, not a size type, so it is
    // valid only after the refresh.
    MainCombo(kSizeList).Select(row->sizePosition);
    // The range has to be set before the position: 30 land tiles put on a slider still ending at
    // 19 would be clamped to 19.
    ApplySizeRange();
    Slider(kTileSlider).SetPosition(row->landTiles);
    UpdateTileLabels();
    MainCombo(kPortsList).Select(row->portCount);
}

}  // namespace hexwright
