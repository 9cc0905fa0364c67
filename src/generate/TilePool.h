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

    CTilePool() = default;
    CTilePool(const CTilePool& other) { *this = other; }
    CTilePool& operator=(const CTilePool& other);

    void AppendCopies(int count, int32_t code);
    void PushBack(int32_t code) {
        if (end_ == capacity_)
            MakeRoom(1);
        codes_[end_++] = code;
    }
    int32_t Front() const { return IsEmpty() ? kNoCode : codes_[head_]; }
    void PopFront() {
        if (IsEmpty())
            return;
        ++head_;
        if (IsEmpty())
            head_ = end_ = 0;
    }
    int32_t TakeFront() {
        const int32_t code = Front();
        PopFront();
        return code;
    }
    int Size() const { return static_cast<int>(end_ - head_); }
    bool IsEmpty() const { return head_ == end_; }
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
    // Makes room for `extra` codes behind the last: first by moving the codes
    // over the drawn slots, then by moving them to a larger array.
    void MakeRoom(std::size_t extra);

    // Every board's pools fit inside the pool itself, so a build copies its
    // pools for each world of a long run without allocating; a larger pool
    // moves to the heap.
    static constexpr std::size_t kRoom = 96;

    // The codes live in codes_[head_] to codes_[end_ - 1], in room_ or in
    // heap_. Drawing from the front only moves head_, so the redraw loops of
    // number placement stay on one contiguous array; the drawn slots are
    // taken back when the array is full.
    int32_t room_[kRoom];
    std::vector<int32_t> heap_;
    int32_t* codes_ = room_;
    std::size_t capacity_ = kRoom;
    std::size_t head_ = 0;
    std::size_t end_ = 0;
};

}  // namespace hexwright
