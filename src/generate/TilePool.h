#pragma once

#include <cstdint>
#include <deque>

namespace hexwright {

class RandomGenerator;

// A double-ended queue of tile, chip or port codes.
class TilePool {
public:
    // What Front yields on an empty pool: a code that every board write guard
    // rejects, so a draw from an empty pool can never reach a board.
    static constexpr int32_t kNoCode = INT32_MIN;

    void AppendCopies(int count, int32_t code);
    void PushBack(int32_t code) { codes_.push_back(code); }
    int32_t Front() const { return codes_.empty() ? kNoCode : codes_.front(); }
    void PopFront() {
        if (!codes_.empty()) codes_.pop_front();
    }
    int32_t TakeFront() {
        const int32_t code = Front();
        PopFront();
        return code;
    }
    int Size() const { return static_cast<int>(codes_.size()); }
    bool IsEmpty() const { return codes_.empty(); }
    int32_t At(int i) const { return InRange(i) ? codes_[i] : kNoCode; }
    void SetAt(int i, int32_t code) {
        if (InRange(i)) codes_[i] = code;
    }
    void Truncate(int n);
    // Swaps every position i with a position drawn over the whole pool.
    void Shuffle(RandomGenerator& random);

    friend bool operator==(const TilePool&, const TilePool&) = default;

private:
    bool InRange(int i) const { return i >= 0 && i < Size(); }
    std::deque<int32_t> codes_;
};

}  // namespace hexwright
