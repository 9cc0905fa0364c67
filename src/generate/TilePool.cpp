/*
 * Storage handling for the pool: copying, growing, filling, cutting and shuffling. The live codes
 * form one run between head_ and end_, and codes_ must point at this object's own room_ or heap_
 * whenever either is replaced.
 */
#include "generate/TilePool.h"

#include <algorithm>
#include <utility>

#include "generate/RandomGenerator.h"

namespace hexwright {

CTilePool& CTilePool::operator=(const CTilePool& other) {
    if (this == &other)
        return *this;
    // Only the undrawn codes are copied, and codes_ is set afresh, since copying the pointer would
    // tie this pool to the other's array.
    const std::size_t size = other.end_ - other.head_;
    const int32_t* const first = other.codes_ + other.head_;
    if (size <= kRoom) {
        codes_ = room_;
        capacity_ = kRoom;
        std::copy(first, first + size, room_);
    } else {
        heap_.assign(first, first + size);
        codes_ = heap_.data();
        capacity_ = heap_.size();
    }
    head_ = 0;
    end_ = size;
    return *this;
}

void CTilePool::MakeRoom(std::size_t extra) {
    if (head_ > 0) {
        std::copy(codes_ + head_, codes_ + end_, codes_);
        end_ -= head_;
        head_ = 0;
    }
    if (end_ + extra <= capacity_)
        return;
    // A full pool of 96 that needs one more slot gets max(192, 97) = 192.
    const std::size_t capacity = std::max(2 * capacity_, end_ + extra);
    if (codes_ == room_)
        heap_.assign(room_, room_ + end_);
    // Resizing may move the array, so codes_ is read again afterwards.
    heap_.resize(capacity);
    codes_ = heap_.data();
    capacity_ = capacity;
}

void CTilePool::AppendCopies(int count, int32_t code) {
    if (count <= 0)
        return;
    const auto copies = static_cast<std::size_t>(count);
    if (end_ + copies > capacity_)
        MakeRoom(copies);
    std::fill(codes_ + end_, codes_ + end_ + copies, code);
    end_ += copies;
}

void CTilePool::Truncate(int n) {
    if (n < 0)
        n = 0;
    if (n < Size())
        end_ = head_ + static_cast<std::size_t>(n);
    if (IsEmpty())
        head_ = end_ = 0;
}

void CTilePool::Shuffle(CRandomGenerator& random) {
    const int n = Size();
    int32_t* const codes = codes_ + head_;
    // A local generator: the codes could alias the caller's state, which
    // would force the state through memory on every draw.
    CRandomGenerator local = random;
    for (int i = 0; i < n; ++i) {
        const int j = local.RandomBelow(n);
        std::swap(codes[i], codes[j]);
    }
    // Hands back the advanced state; without this the caller's next draws would repeat the
    // shuffle's.
    random = local;
}

// Compares live codes only, so drawn slots and the kind of storage make no difference.
bool operator==(const CTilePool& a, const CTilePool& b) {
    return std::equal(a.codes_ + a.head_, a.codes_ + a.end_, b.codes_ + b.head_, b.codes_ + b.end_);
}

}  // namespace hexwright
