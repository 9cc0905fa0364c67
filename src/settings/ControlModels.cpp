/*
 * Changes the state of the dialog's list, slider and label models. Each setter first brings its
 * input into range, where it has one, then returns early if nothing would differ, and only
 * otherwise stores it and raises the revision. A view that compares revisions therefore sees no
 * change from a repeated call. The two helpers at the end work through the same list setters.
 */
#include "settings/ControlModels.h"

#include <algorithm>

namespace hexwright {

void CControlModel::SetVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    Touch();
}

std::string CComboModel::Text(int index) const {
    return InRange(index) ? items_[index].text : std::string();
}

int32_t CComboModel::ItemData(int index) const {
    return InRange(index) ? items_[index].data : kNoItemData;
}

void CComboModel::Select(int index) {
    const int selection = InRange(index) ? index : -1;
    if (selection == selection_)
        return;
    selection_ = selection;
    Touch();
}

void CComboModel::Reset(std::vector<Item> items, int selection) {
    // Checked against the new items before the comparison, so a selection out of range counts as
    // none and cannot raise the revision by itself.
    if (selection < 0 || selection >= static_cast<int>(items.size()))
        selection = -1;
    if (items == items_ && selection == selection_)
        return;
    items_ = std::move(items);
    selection_ = selection;
    Touch();
}

void CComboModel::SetTexts(const std::vector<std::string>& texts) {
    std::vector<Item> items;
    items.reserve(texts.size());
    for (const std::string& text : texts)
        items.push_back({text, 0});
    // New texts drop any earlier selection.
    Reset(std::move(items), -1);
}

CSliderModel::CSliderModel(ControlPage page, int id, int minimum, int maximum, int tickFrequency)
    : CControlModel(page, id),
      minimum_(minimum),
      maximum_(std::max(minimum, maximum)),
      position_(minimum),
      tickFrequency_(tickFrequency) {}

void CSliderModel::SetRange(int minimum, int maximum) {
    maximum = std::max(minimum, maximum);
    // Narrowing moves the position: 50 in 0 to 60 becomes 39 in 0 to 39, and widening again does
    // not bring 50 back.
    const int position = std::clamp(position_, minimum, maximum);
    if (minimum == minimum_ && maximum == maximum_ && position == position_)
        return;
    minimum_ = minimum;
    maximum_ = maximum;
    position_ = position;
    Touch();
}

void CSliderModel::SetPosition(int position) {
    position = std::clamp(position, minimum_, maximum_);
    if (position == position_)
        return;
    position_ = position;
    Touch();
}

void CSliderModel::SetTickFrequency(int frequency) {
    if (frequency == tickFrequency_)
        return;
    tickFrequency_ = frequency;
    Touch();
}

void CLabelModel::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    Touch();
}

void FillCountList(CComboModel& list, int max) {
    std::vector<CComboModel::Item> items;
    // Item index and number are equal here, so callers can select a count by its value.
    for (int count = 0; count <= max; ++count)
        items.push_back({std::to_string(count), 0});
    int selection = list.Selection();
    if (selection > max)
        selection = max;
    list.Reset(std::move(items), selection);
}

void SelectIndexOrFallback(CComboModel& list, int requested, int fallback) {
    const int count = list.Count();
    // With 3 items a fallback of 4 becomes 2.
    if (count <= fallback)
        fallback = count - 1;
    list.Select(requested >= 0 && requested < count ? requested : fallback);
}

}  // namespace hexwright
