#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hexwright {

class CRandomGenerator;

// A double-ended queue of tile, chip or port codes.
class CTilePool {
public:
    // What Front yields on an empty pool: a code that every board write guard
    // rejects, so a draw from an empty pool can never reach a board.
    static constexpr int32_t kNoCode = INT32_MIN;

    void AppendCopies(int count, int32_t code);
    void PushBack(int32_t code) { codes_.push_back(code); }
    int32_t Front() const { return IsEmpty() ? kNoCode : codes_[head_]; }
    void PopFront() {
        if (IsEmpty())
            return;
        ++head_;
        if (IsEmpty() || head_ >= kMinReclaim)
            ReclaimDrawnSlots();
    }
    int32_t TakeFront() {
        const int32_t code = Front();
        PopFront();
        return code;
    }
    int Size() const { return static_cast<int>(codes_.size() - head_); }
    bool IsEmpty() const { return head_ == codes_.size(); }
    int32_t At(int i) const { return InRange(i) ? codes_[head_ + i] : kNoCode; }
    void SetAt(int i, int32_t code) {
        if (InRange(i))
            codes_[head_ + i] = code;
    }
    void Truncate(int n);
    // Swaps every position i with a position drawn over the whole pool.
    void Shuffle(CRandomGenerator& random);

    friend bool operator==(const CTilePool& a, const CTilePool& b);

private:
    bool InRange(int i) const { return i >= 0 && i < Size(); }
    void ReclaimDrawnSlots();

    // Drawn slots are reclaimed once they outnumber the codes still held.
    static constexpr std::size_t kMinReclaim = 64;

    // The codes live in codes_[head_] onwards. Drawing from the front only
    // moves head_; the drawn slots are reclaimed now and then, so the
    // redraw loops of number placement stay on one contiguous array.
    std::vector<int32_t> codes_;
    std::size_t head_ = 0;
};

}  // namespace hexwright
