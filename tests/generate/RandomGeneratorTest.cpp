/*
 * Pins the random generator to exact numbers, because boards are reproducible from a seed only
 * while each operation spends the same draws. Expected values are either worked out from the
 * recurrence or taken from a second generator with the same seed that draws one by one. Comparing
 * State() at the end is enough to prove that all later draws agree too. The pool shuffle is tested
 * here as well, since its draw count is part of the sequence.
 */
#include "generate/RandomGenerator.h"

#include <gtest/gtest.h>

#include <array>

#include "generate/TilePool.h"

namespace hexwright {
namespace {

// The state whose next draw is 32767, found by running the generator backwards.
uint32_t StateBeforeLargestDraw() {
    constexpr uint32_t kMultiplier = 214013u;
    // An odd number is its own inverse mod 8, so the start has 3 correct bits. Each round doubles
    // them: 6, 12, 24, 48. Four rounds already cover 32 bits, and the fifth changes nothing.
    uint32_t inverse = kMultiplier;  // Newton's iteration for the inverse mod 2^32
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - kMultiplier * inverse;
    // Bits 16 to 30 are the drawn value; all of them set makes 32767.
    const uint32_t target = 0x7FFF0000u;
    // Undoes one step, first the increment and then the multiplication; unsigned wraparound does
    // the mod 2^32.
    return (target - 2531011u) * inverse;
}

// From state 0 only the increment 2531011 remains, and its upper half is 38.
TEST(RandomGeneratorTest, FirstDrawAfterSeedingZero) {
    CRandomGenerator random(0);
    EXPECT_EQ(random.RandomValue(), 38);
    EXPECT_EQ(random.State(), 2531011u);
}

TEST(RandomGeneratorTest, FirstDiceAfterSeedingZero) {
    CRandomGenerator random;
    random.Seed(0);
    // The draws are 38, 7719 and 21238; times 6 and divided by 32768, rounded down, they give 0, 1
    // and 3.
    EXPECT_EQ(random.RandomBelow(6), 0);
    EXPECT_EQ(random.RandomBelow(6), 1);
    EXPECT_EQ(random.RandomBelow(6), 3);
}

TEST(RandomGeneratorTest, SeedingRestartsTheSequence) {
    CRandomGenerator random(1234);
    const int first = random.RandomValue();
    // An extra draw moves the generator further on, so only a real restart can bring the first
    // value back.
    random.RandomValue();
    random.Seed(1234);
    EXPECT_EQ(random.RandomValue(), first);
}

TEST(RandomGeneratorTest, LargestDrawStaysBelowTheBound) {
    // The bound 32768 equals the number of possible values, so there the largest draw comes back
    // unchanged as 32767.
    for (int n : {1, 2, 6, 7, 86, 32768}) {
        CRandomGenerator random(StateBeforeLargestDraw());
        EXPECT_EQ(random.RandomBelow(n), n - 1) << "n = " << n;
    }
    CRandomGenerator random(StateBeforeLargestDraw());
    EXPECT_EQ(random.RandomValue(), 32767);
}

TEST(RandomGeneratorTest, RandomBelowCoversExactlyZeroToNMinusOne) {
    CRandomGenerator random(99);
    int seen[6] = {};
    for (int i = 0; i < 6000; ++i) {
        const int value = random.RandomBelow(6);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 6);
        ++seen[value];
    }
    for (int count : seen)
        EXPECT_GT(count, 0);
}

// Even the range 0 to 0, which leaves nothing to choose, must spend its draw, or everything drawn
// later would shift.
TEST(RandomGeneratorTest, RandomInRangeCostsOneDraw) {
    struct Case {
        int lo;
        int hi;
    };
    for (const Case c : {Case{1, 6}, Case{0, 0}, Case{-5000, 5000}, Case{-3, 3}}) {
        for (uint32_t seed = 0; seed < 50; ++seed) {
            CRandomGenerator random(seed);
            CRandomGenerator reference(seed);
            const int value = random.RandomInRange(c.lo, c.hi);
            reference.RandomValue();
            EXPECT_EQ(random.State(), reference.State());
            EXPECT_GE(value, c.lo);
            EXPECT_LE(value, c.hi);
        }
    }
}

// A pool of one still costs a draw; the count of three draws per attempt in the hopeless chip
// placement relies on it.
TEST(RandomGeneratorTest, ShuffleDrawsOnceForEveryCode) {
    for (int size : {0, 1, 2, 19}) {
        CTilePool pool;
        pool.AppendCopies(size, 4);
        CRandomGenerator random(7);
        CRandomGenerator reference(7);
        pool.Shuffle(random);
        for (int i = 0; i < size; ++i)
            reference.RandomValue();
        EXPECT_EQ(random.State(), reference.State()) << size << " codes";
    }
}

TEST(RandomGeneratorTest, ShuffleOfOneCodeKeepsIt) {
    CTilePool pool;
    pool.PushBack(5);
    CRandomGenerator random(3);
    pool.Shuffle(random);
    ASSERT_EQ(pool.Size(), 1);
    EXPECT_EQ(pool.Front(), 5);
}

TEST(RandomGeneratorTest, ShuffleSwapsEveryPositionWithOneDrawnOverTheWholePool) {
    // After seeding 0, RandomBelow(3) gives 0, 0, 1: position 0 stays, 1 swaps
    // with 0, then 2 swaps with 1. A shuffle drawing only from i to n - 1
    // could never move the last code to position 1.
    CTilePool pool;
    for (int code : {10, 11, 12})
        pool.PushBack(code);
    CRandomGenerator random(0);
    pool.Shuffle(random);
    // The codes go from 10, 11, 12 to 11, 10, 12 at position 1, and to 11, 12, 10 at position 2.
    EXPECT_EQ(pool.At(0), 11);
    EXPECT_EQ(pool.At(1), 12);
    EXPECT_EQ(pool.At(2), 10);
}

TEST(RandomGeneratorTest, DiscardEndsWhereTheDrawsWouldEnd) {
    // 30000 is the cost of a chip hex that gives up: 10000 attempts of three draws.
    for (const uint64_t draws : {0ull, 1ull, 2ull, 3ull, 7ull, 64ull, 30000ull, 123457ull}) {
        for (const uint32_t seed : {0u, 1u, 2024u, 0xFFFFFFFFu}) {
            CRandomGenerator jumped(seed);
            CRandomGenerator drawn(seed);
            jumped.Discard(draws);
            for (uint64_t i = 0; i < draws; ++i)
                drawn.RandomValue();
            EXPECT_EQ(jumped.State(), drawn.State()) << draws << " draws from " << seed;
        }
    }
}

TEST(RandomGeneratorTest, StatesTakenTogetherAreTheStatesOfDrawsOneByOne) {
    for (const uint32_t seed : {0u, 1u, 2024u, 0xFFFFFFFFu}) {
        CRandomGenerator oneByOne(seed);
        CRandomGenerator asStates(seed);
        // Each entry is the full state after one draw, in draw order, and the generator ends past
        // all three.
        const std::array<uint32_t, 3> states = asStates.RandomStates<3>();
        for (int i = 0; i < 3; ++i) {
            oneByOne.RandomValue();
            EXPECT_EQ(states[i], oneByOne.State()) << seed;
        }
        EXPECT_EQ(asStates.State(), oneByOne.State()) << seed;
        EXPECT_EQ(CRandomGenerator::Scale(32767, 6), 5);
        EXPECT_EQ(CRandomGenerator::Scale(16384, 2), 1);
    }
}

TEST(RandomGeneratorTest, ScalingAStateScalesItsDrawnValue) {
    // A bound of 0 must give 0, and with 65536 the largest product, 32767 * 65536, still fits a
    // signed 32-bit integer.
    for (const uint32_t n : {0u, 1u, 2u, 3u, 6u, 11u, 16u, 32767u, 65536u}) {
        for (uint32_t value = 0; value < 32768; ++value) {
            // Bit 31 and the low half take no part in the value.
            const uint32_t state = value << 16 | (value & 1) << 31 | (value * 40503u & 0xFFFF);
            ASSERT_EQ(CRandomGenerator::ScaleStateBelow(state, n),
                      CRandomGenerator::Scale(int(value), int(n)))
                << value << " below " << n;
        }
    }
}

// A value of 16384 or more is one that scales to 1 below 2, so the parity tells whether an odd
// number of such ones was drawn.
TEST(RandomGeneratorTest, UpperHalfParityCountsTheUpperHalfDrawsOneByOne) {
    // Counts below, at and past the lanes' block, and a hopeless pair's worth.
    for (const uint64_t draws : {0ull, 1ull, 15ull, 16ull, 17ull, 33ull, 20000ull}) {
        for (const uint32_t seed : {0u, 1u, 2024u, 0xFFFFFFFFu}) {
            CRandomGenerator counted(seed);
            CRandomGenerator drawn(seed);
            int upperHalves = 0;
            for (uint64_t i = 0; i < draws; ++i)
                upperHalves += drawn.RandomValue() >= 16384 ? 1 : 0;
            EXPECT_EQ(counted.UpperHalfParity(draws), upperHalves % 2)
                << draws << " draws from " << seed;
            // The count must also move the generator on, as if each value had been drawn.
            EXPECT_EQ(counted.State(), drawn.State()) << draws << " draws from " << seed;
        }
    }
}

}  // namespace
}  // namespace hexwright
