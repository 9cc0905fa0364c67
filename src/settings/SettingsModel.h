#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/ControlIds.h"
#include "settings/ControlModels.h"
#include "settings/PieceCounts.h"

namespace hexwright {

// Every configuration control of the main dialog and its four pages as plain
// data, with the rules that keep them consistent. The controls are the
// settings: there is no other store, and the settings text is computed from
// them. A fresh model is the dialog as its templates create it, before any
// settings are applied: template lists with their items and no selection,
// empty set-dependent lists, every control visible.
class CSettingsModel {
public:
    CSettingsModel();

    // Lookup by address, for a view that binds widgets generically; nullptr
    // when no such control exists.
    CComboModel* FindCombo(ControlPage page, int id);
    const CComboModel* FindCombo(ControlPage page, int id) const;
    template <ControlPage Named>
    CComboModel* FindCombo(ControlPage page, PageControlId<Named> id) = delete;
    template <ControlPage Named>
    const CComboModel* FindCombo(ControlPage page, PageControlId<Named> id) const = delete;
    CSliderModel* FindSlider(int id);
    const CSliderModel* FindSlider(int id) const;
    CLabelModel* FindLabel(int id);
    const CLabelModel* FindLabel(int id) const;

    // Lookup of a control that must exist, by its identifier, which knows
    // its page; or by page and number, for views that walk lists of numbers.
    template <ControlPage Page>
    CComboModel& Combo(PageControlId<Page> id) {
        return Combo(Page, id.id);
    }
    template <ControlPage Page>
    const CComboModel& Combo(PageControlId<Page> id) const {
        return Combo(Page, id.id);
    }
    CComboModel& Combo(ControlPage page, int id);
    const CComboModel& Combo(ControlPage page, int id) const;
    // An identifier names its page already.
    template <ControlPage Named>
    CComboModel& Combo(ControlPage page, PageControlId<Named> id) = delete;
    template <ControlPage Named>
    const CComboModel& Combo(ControlPage page, PageControlId<Named> id) const = delete;
    CComboModel& MainCombo(MainDialogId id) { return Combo(id); }
    const CComboModel& MainCombo(MainDialogId id) const { return Combo(id); }
    CSliderModel& Slider(int id);
    const CSliderModel& Slider(int id) const;
    CLabelModel& Label(int id);
    const CLabelModel& Label(int id) const;

    // Every control, in a fixed order, for views that walk them all.
    const std::vector<CComboModel>& Combos() const { return combos_; }
    const std::vector<CSliderModel>& Sliders() const { return sliders_; }
    const std::vector<CLabelModel>& Labels() const { return labels_; }
    // Whether any control's state, visibility included, changed since the
    // view last saw this value.
    uint64_t Revision() const;

    // User events, as the dialog routes them. A selection change stores the
    // index and runs the control's rule: the Size list re-applies the tile
    // range, the Preset list applies its row, the Method list shows its
    // controls, and the Numbers list or any list of the Sets page refreshes
    // the set-dependent lists.
    void OnSelectionChanged(ControlPage page, int id, int index);
    template <ControlPage Page>
    void OnSelectionChanged(PageControlId<Page> id, int index) {
        OnSelectionChanged(Page, id.id, index);
    }
    template <ControlPage Named>
    void OnSelectionChanged(ControlPage page, PageControlId<Named> id, int index) = delete;
    // A slider moved: stores the clamped position and rewrites its labels.
    void OnSliderMoved(int id, int position);
    // Choosing an entry of the Preset or Method list, as the window's user
    // does; the lists' entries.
    void ChoosePreset(int item);
    void ChooseMethod(int method);
    // Chooses the Size entry of a board size type, as the user would, when
    // the Sets offer it; false (nothing changed) when they do not.
    bool ChooseSizeType(int32_t sizeType);
    const CComboModel& PresetList() const;
    const CComboModel& MethodList() const;

    SetSelection ReadSetSelection() const;
    void RefreshSetDependentLists();
    void ApplySizeRange();
    void UpdateTileLabels();
    void UpdateHillLabel();
    void ShowMethodControls();
    void ApplyPreset(int item);

    std::string BuildSettingsText() const;
    // Applies each field of the text, a field that is missing or out of
    // range taking its fallback. Returns the fields that took it, numbered
    // from 1 in the text's order.
    std::vector<int> ApplySettingsText(std::string_view text);

private:
    std::vector<CComboModel> combos_;
    std::vector<CSliderModel> sliders_;
    std::vector<CLabelModel> labels_;
};

}  // namespace hexwright
