/*
 * Checks the pool as a queue of integer codes: draws leave at the front, additions join at the
 * back, and indexes count from the current front. Most tests build a pool with PoolOf, change it,
 * and compare its full contents through CodesOf. The later tests run long draw-and-return loops,
 * where stored codes move along the array while the visible order must hold, and then check that
 * copies are independent of their source.
 */
#include "generate/TilePool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BuildProbes.h"

namespace hexwright {
namespace {

using test::PoolOf;

// Reads through At without drawing, so a pool can be checked in the middle of a test and used
// further.
std::vector<int> CodesOf(const CTilePool& pool) {
    std::vector<int> codes;
    for (int i = 0; i < pool.Size(); ++i)
        codes.push_back(pool.At(i));
    return codes;
}

TEST(TilePoolTest, AppendCopiesAddsAtTheBack) {
    CTilePool pool = PoolOf({7});
    pool.AppendCopies(3, 2);
    // A count of zero or below adds nothing, so code 9 must not appear in the result.
    pool.AppendCopies(0, 9);
    pool.AppendCopies(-2, 9);
    EXPECT_EQ(CodesOf(pool), (std::vector<int>{7, 2, 2, 2}));
}

TEST(TilePoolTest, TakeFrontDrawsInOrder) {
    CTilePool pool = PoolOf({3, 1, 4});
    EXPECT_EQ(pool.TakeFront(), 3);
    EXPECT_EQ(pool.TakeFront(), 1);
    EXPECT_EQ(pool.Front(), 4);
    EXPECT_EQ(pool.Size(), 1);
}

TEST(TilePoolTest, EmptyPoolYieldsACodeNoBoardAccepts) {
    CTilePool pool;
    EXPECT_TRUE(pool.IsEmpty());
    EXPECT_EQ(pool.Front(), CTilePool::kNoCode);
    EXPECT_EQ(pool.TakeFront(), CTilePool::kNoCode);
    // Popping an empty pool must leave the size at 0, not take it below.
    pool.PopFront();
    EXPECT_EQ(pool.Size(), 0);
    EXPECT_EQ(pool.At(0), CTilePool::kNoCode);
}

TEST(TilePoolTest, PushBackAfterDrawsKeepsOrder) {
    CTilePool pool = PoolOf({1, 2, 3});
    pool.TakeFront();
    pool.PushBack(4);
    pool.TakeFront();
    pool.PushBack(5);
    EXPECT_EQ(CodesOf(pool), (std::vector<int>{3, 4, 5}));
}

TEST(TilePoolTest, LongRedrawLoopsKeepTheOrder) {
    CTilePool pool = PoolOf({1, 2, 3, 4, 5});
    // 1003 draws and returns turn five codes by 1003 % 5 = 3 places, so 4 comes to the front.
    for (int i = 0; i < 1003; ++i)
        pool.PushBack(pool.TakeFront());
    EXPECT_EQ(CodesOf(pool), (std::vector<int>{4, 5, 1, 2, 3}));
    pool.SetAt(1, 9);
    pool.Truncate(3);
    pool.PushBack(6);
    EXPECT_EQ(CodesOf(pool), (std::vector<int>{4, 9, 1, 6}));
    EXPECT_EQ(pool, PoolOf({4, 9, 1, 6}));
}

TEST(TilePoolTest, SetAtReplacesOnlyPositionsInside) {
    CTilePool pool = PoolOf({1, 2, 3});
    // The draw leaves {2, 3}, so index 0 now means the 2. Index 2 was inside the original pool but
    // is now past the end, and writing there must change nothing.
    pool.TakeFront();
    pool.SetAt(0, 8);
    pool.SetAt(2, 9);
    pool.SetAt(-1, 9);
    EXPECT_EQ(CodesOf(pool), (std::vector<int>{8, 3}));
    EXPECT_EQ(pool.At(2), CTilePool::kNoCode);
    EXPECT_EQ(pool.At(-1), CTilePool::kNoCode);
}

TEST(TilePoolTest, TruncateKeepsTheFront) {
    struct Case {
        int n;
        std::vector<int> expected;
    };
    // A negative count empties the pool as 0 does, and a count above the size leaves it whole.
    for (const Case& c :
         {Case{2, {5, 6}}, Case{0, {}}, Case{-1, {}}, Case{3, {5, 6, 7}}, Case{10, {5, 6, 7}}}) {
        CTilePool pool = PoolOf({5, 6, 7});
        pool.Truncate(c.n);
        EXPECT_EQ(CodesOf(pool), c.expected) << "n = " << c.n;
    }
}

// A pool larger than any board's keeps its codes and their order through every
// change, in itself and in its copies.
TEST(TilePoolTest, PoolsOfAnySizeKeepTheirOrderThroughCopiesAndDraws) {
    for (const int size : {5, 96, 97, 300}) {
        CTilePool pool;
        std::vector<int> expected;
        for (int code = 0; code < size; ++code) {
            pool.PushBack(code);
            expected.push_back(code);
        }
        // Draws and returns move the codes along the array, past its end.
        for (int i = 0; i < 250; ++i)
            pool.PushBack(pool.TakeFront());
        // Each draw and return turns the order by one place, so only the remainder counts: size 96
        // turns by 250 % 96 = 58, size 5 by 0.
        std::rotate(expected.begin(), expected.begin() + 250 % size, expected.end());
        pool.AppendCopies(size, -1);
        expected.insert(expected.end(), size, -1);
        ASSERT_EQ(CodesOf(pool), expected) << "size " << size;

        CTilePool copy = pool;
        CTilePool assigned = PoolOf({1});
        assigned = pool;
        // Changing the source after both copies are taken shows that neither the copy constructor
        // nor the assignment shares its codes.
        pool.SetAt(0, 77);
        pool.Truncate(1);
        for (const CTilePool* kept : {&copy, &assigned})
            EXPECT_EQ(CodesOf(*kept), expected) << "size " << size;
        EXPECT_EQ(CodesOf(pool), (std::vector<int>{77}));
        // A large pool copied over a small one, and a small one back.
        assigned = pool;
        EXPECT_EQ(assigned, pool);
        // The copy must also stay usable: cut from twice size codes to two, it takes the 5
        // directly behind them.
        copy.Truncate(2);
        copy.PushBack(5);
        EXPECT_EQ(CodesOf(copy), (std::vector<int>{expected[0], expected[1], 5}));
    }
}

TEST(TilePoolTest, PoolsCompareByContentInOrder) {
    CTilePool drawn = PoolOf({0, 1, 2});
    // One pool has a draw behind it and the other is fresh, so equality must depend on the
    // remaining codes alone.
    drawn.TakeFront();
    EXPECT_EQ(drawn, PoolOf({1, 2}));
    EXPECT_NE(drawn, PoolOf({2, 1}));
}

}  // namespace
}  // namespace hexwright
