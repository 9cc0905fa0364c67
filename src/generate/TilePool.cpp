#include "generate/TilePool.h"

#include <utility>

#include "generate/RandomGenerator.h"

namespace hexwright {

void TilePool::AppendCopies(int count, int32_t code) {
    for (int i = 0; i < count; ++i) codes_.push_back(code);
}

void TilePool::Truncate(int n) {
    if (n < 0) n = 0;
    if (n < Size()) codes_.resize(n);
}

void TilePool::Shuffle(RandomGenerator& random) {
    const int n = Size();
    for (int i = 0; i < n; ++i) {
        const int j = random.RandomBelow(n);
        std::swap(codes_[i], codes_[j]);
    }
}

}  // namespace hexwright
