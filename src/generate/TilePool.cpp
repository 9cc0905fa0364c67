#include "generate/TilePool.h"

#include <algorithm>
#include <utility>

#include "generate/RandomGenerator.h"

namespace hexwright {

void CTilePool::AppendCopies(int count, int32_t code) {
    if (count > 0)
        codes_.insert(codes_.end(), static_cast<std::size_t>(count), code);
}

void CTilePool::ReclaimDrawnSlots() {
    if (IsEmpty()) {
        codes_.clear();
        head_ = 0;
    } else if (head_ > codes_.size() - head_) {
        codes_.erase(codes_.begin(), codes_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
}

void CTilePool::Truncate(int n) {
    if (n < 0)
        n = 0;
    if (n < Size())
        codes_.resize(head_ + static_cast<std::size_t>(n));
    if (IsEmpty()) {
        codes_.clear();
        head_ = 0;
    }
}

void CTilePool::Shuffle(CRandomGenerator& random) {
    const int n = Size();
    int32_t* const codes = codes_.data() + head_;
    // A local generator: the codes could alias the caller's state, which
    // would force the state through memory on every draw.
    CRandomGenerator local = random;
    for (int i = 0; i < n; ++i) {
        const int j = local.RandomBelow(n);
        std::swap(codes[i], codes[j]);
    }
    random = local;
}

bool operator==(const CTilePool& a, const CTilePool& b) {
    return std::equal(a.codes_.begin() + static_cast<std::ptrdiff_t>(a.head_), a.codes_.end(),
                      b.codes_.begin() + static_cast<std::ptrdiff_t>(b.head_), b.codes_.end());
}

}  // namespace hexwright
