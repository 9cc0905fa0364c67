#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/ControlIds.h"

namespace hexwright {

// What every configuration control has: its address, whether it is shown,
// and a revision that grows with every change of its state, so a view can
// refresh only the widgets whose revision moved since it last looked.
class CControlModel {
public:
    CControlModel(ControlPage page, int id) : page_(page), id_(id) {}

    ControlPage Page() const { return page_; }
    int Id() const { return id_; }
    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible);
    uint64_t Revision() const { return revision_; }

protected:
    void Touch() { ++revision_; }

private:
    ControlPage page_;
    int id_;
    bool visible_ = true;
    uint64_t revision_ = 0;
};

// A drop-down list: items with their item data, and a selection (-1 for none).
class CComboModel : public CControlModel {
public:
    struct Item {
        std::string text;
        int32_t data = 0;
        friend bool operator==(const Item&, const Item&) = default;
    };

    // What a read of the item data of no entry gives.
    static constexpr int32_t kNoItemData = -1;

    using CControlModel::CControlModel;

    int Count() const { return static_cast<int>(items_.size()); }
    const std::vector<Item>& Items() const { return items_; }
    // The text of an entry; empty for an index out of range.
    std::string Text(int index) const;
    // The item data of an entry; kNoItemData for an index out of range.
    int32_t ItemData(int index) const;
    int Selection() const { return selection_; }
    int32_t SelectedItemData() const { return ItemData(selection_); }

    // Selects an entry; an index out of range selects nothing, as the real
    // control does.
    void Select(int index);
    // Replaces all items and the selection at once.
    void Reset(std::vector<Item> items, int selection);
    void SetTexts(const std::vector<std::string>& texts);

private:
    bool InRange(int index) const { return index >= 0 && index < Count(); }
    std::vector<Item> items_;
    int selection_ = -1;
};

// A slider with tick marks: a range, a position that always lies within it
// (setting a range or a position clamps, as the real control does) and a
// tick frequency.
class CSliderModel : public CControlModel {
public:
    CSliderModel(ControlPage page, int id, int minimum, int maximum, int tickFrequency);

    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    int Position() const { return position_; }
    int TickFrequency() const { return tickFrequency_; }

    void SetRange(int minimum, int maximum);
    void SetPosition(int position);
    void SetTickFrequency(int frequency);

private:
    int minimum_;
    int maximum_;
    int position_;
    int tickFrequency_;
};

// A static text.
class CLabelModel : public CControlModel {
public:
    CLabelModel(ControlPage page, int id, std::string text)
        : CControlModel(page, id), text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string text);

private:
    std::string text_;
};

// Refills a list with the numbers 0 to max and keeps its selection, or moves
// it to the last item when it lies beyond; no selection stays none.
void FillCountList(CComboModel& list, int max);

// Selects requested when it is an index of the list, else the fallback; a
// fallback beyond the list becomes its last index. An empty list selects
// nothing.
void SelectIndexOrFallback(CComboModel& list, int requested, int fallback);

}  // namespace hexwright
