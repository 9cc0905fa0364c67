#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace hexwright {

// The linear congruential generator every world is drawn from. Its exact
// sequence is part of the world code contract: the same seed must give the
// same world in any faithful implementation.
class CRandomGenerator {
public:
    explicit CRandomGenerator(uint32_t seed = 0) : state_(seed) {}

    void Seed(uint32_t seed) { state_ = seed; }
    uint32_t State() const { return state_; }

    // One draw, 0 to 32767.
    int RandomValue() {
        state_ = state_ * 214013u + 2531011u;
        return ValueOf(state_);
    }

    // RandomValue * n / 32768, truncated toward zero; 0 to n - 1 for n >= 1.
    int RandomBelow(int n) { return Scale(RandomValue(), n); }
    // What RandomBelow(n) makes of a drawn value.
    static int Scale(int value, int n) {
        const int64_t scaled = static_cast<int64_t>(value) * n;
        return static_cast<int>(scaled / 32768);
    }

    // The states the next N draws leave, at once. Each state is one affine
    // step from the current state, so the N steps need not wait for each
    // other.
    template <int N>
    std::array<uint32_t, N> RandomStates() {
        const uint32_t start = state_;
        Apply(kSkips<N>[N - 1]);
        return [start]<int... k>(std::integer_sequence<int, k...>) {
            return std::array<uint32_t, N>{
                (start * kSkips<N>[k].multiplier + kSkips<N>[k].increment)...};
        }
        (std::make_integer_sequence<int, N>{});
    }
    // Scale(value, n) for the value of the draw that left `state` and an n
    // from 0 to 65536. The value is bits 16 to 30 of the state, so masking
    // those bits and shifting the product 16 places further takes one step
    // fewer than taking the value out first: for the tightest loops.
    static int ScaleStateBelow(uint32_t state, uint32_t n) {
        return static_cast<int>((uint64_t{state & 0x7FFF0000u} * n) >> 31);
    }

    // Makes `draws` draws and returns 1 when an odd number of them came out
    // 16384 or more, 0 otherwise. Those are the draws whose top bit, bit 30 of
    // the state, is set, so the answer is bit 30 of all the states XORed; the
    // states are taken in lanes a block apart, which need not wait for each
    // other.
    int UpperHalfParity(uint64_t draws);

    // lo to hi inclusive, one draw.
    int RandomInRange(int lo, int hi) { return lo + RandomBelow(hi - lo + 1); }

    // The change `draws` draws make to the state, as one affine map, so a
    // stretch of draws whose values cannot matter costs one step however long.
    struct Skip {
        uint32_t multiplier = 1;
        uint32_t increment = 0;
    };
    // O(log draws): squaring the one-draw map doubles the draws it covers.
    static constexpr Skip SkipOf(uint64_t draws) {
        Skip skip;
        uint32_t multiplier = 214013u;
        uint32_t increment = 2531011u;
        for (; draws > 0; draws >>= 1) {
            if ((draws & 1) != 0) {
                skip.multiplier *= multiplier;
                skip.increment = skip.increment * multiplier + increment;
            }
            increment = increment * multiplier + increment;
            multiplier *= multiplier;
        }
        return skip;
    }
    void Apply(const Skip& skip) { state_ = state_ * skip.multiplier + skip.increment; }
    // Advances the state exactly as `draws` draws would.
    void Discard(uint64_t draws) { Apply(SkipOf(draws)); }

private:
    static int ValueOf(uint32_t state) { return static_cast<int>((state >> 16) & 0x7FFF); }

    // The maps of 1 to N draws.
    template <int N>
    static constexpr std::array<Skip, N> kSkips = [] {
        std::array<Skip, N> skips;
        for (int k = 0; k < N; ++k)
            skips[k] = SkipOf(uint64_t(k) + 1);
        return skips;
    }();

    uint32_t state_;
};

// Out of the class: it reads the tables of skips, which need the whole class.
inline int CRandomGenerator::UpperHalfParity(uint64_t draws) {
    constexpr int kLanes = 16;
    const auto& firstStates = kSkips<kLanes>;
    const Skip& block = firstStates[kLanes - 1];
    uint32_t lanes[kLanes];
    for (int k = 0; k < kLanes; ++k)
        lanes[k] = state_ * firstStates[k].multiplier + firstStates[k].increment;
    uint32_t states[kLanes] = {};
    const uint64_t blocks = draws / kLanes;
    for (uint64_t done = 0; done < blocks; ++done) {
        for (int k = 0; k < kLanes; ++k) {
            states[k] ^= lanes[k];
            lanes[k] = lanes[k] * block.multiplier + block.increment;
        }
    }
    uint32_t all = 0;
    for (const uint32_t state : states)
        all ^= state;
    Discard(blocks * kLanes);
    for (uint64_t rest = draws % kLanes; rest > 0; --rest)
        all ^= uint32_t(RandomValue()) << 16;
    return int((all >> 30) & 1);
}

}  // namespace hexwright
