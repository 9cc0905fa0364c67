#pragma once

#include <cstdint>
#include <vector>

#include "board/BoardShapes.h"
#include "generate/BuildJob.h"

namespace hexwright {

// A height for every hex, [y][x]: what a height program fills.
using HeightField = double[kMaxBoardHeight][kMaxBoardWidth];

// The midpoint displacement of a width x height grid as a fixed list of steps.
// Which cells a step reads and writes depends only on the grid's size, never
// on the draws, so the list is made once per size and replayed for every
// build.
class CHeightProgram {
public:
    CHeightProgram(int width, int height);

    // The list for a grid of this size, made on first use.
    static const CHeightProgram& For(int width, int height);

    // Draws the corner heights and displaces every midpoint, drawing exactly
    // as the build does. Watched, every refill writes its whole rectangle and
    // the context is told of each step. Unwatched, only the sums whose result
    // reaches the finished grid are worked out: most cells a refill writes are
    // written again before anything reads them, and most of the rest it only
    // rewrites with their own value. Both leave the same heights, rounded the
    // same; only a zero may come out with the other sign, which no comparison
    // of heights can tell.
    enum class Refills { Whole, ReadOnly };
    void Run(HeightField& grid, BuildContext& context, double hillFactor, Refills refills) const;

private:
    enum class Kind : uint8_t {
        Corner,       // draws the height of a grid corner
        ReadCorners,  // keeps the four corners of a rectangle for what follows
        Centre,       // displaces the centre from the four corners kept
        Edge,         // displaces an edge midpoint from two corners kept
        Refill,       // refills a rectangle from its corners
        Show,         // the build shows its progress
    };
    struct Step {
        Kind kind;
        uint8_t level = 0;  // halvings of the amplitude: Centre and Edge
        uint8_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        uint8_t first = 0, second = 0;  // Edge: the two corners, added in this order
    };

    // One height of the unwatched run: (a * values[x] + b * values[y]) /
    // divisor + values[add], rounded after each operation exactly as the
    // steps round it. Every height the steps compute has this form.
    struct Sum {
        uint16_t x, y, add;
        uint8_t a, b;
        uint8_t divisor;
    };

    void Subdivide(int x0, int x1, int y0, int y1, int level, bool leftDone, bool topDone);
    void Add(Step step) { steps_.push_back(step); }
    // Compile's phases, in order.
    struct Drafts;
    void Compile();
    Drafts DraftSums();
    std::vector<bool> NeededValues(const Drafts& drafts) const;
    std::vector<int> NumberInputs(const Drafts& drafts, const std::vector<bool>& needed);
    void OrderSums(const Drafts& drafts, const std::vector<bool>& needed, std::vector<int>& number);
    void RunSteps(HeightField& grid, BuildContext& context, double hillFactor) const;
    void RunSums(HeightField& grid, CRandomGenerator& random, double hillFactor) const;

    int width_;
    int height_;
    int levels_ = 0;
    std::vector<Step> steps_;

    // The unwatched run: values[0] is -0.0, which adds nothing to any sum;
    // the draws come next, in the order the steps make them, then the grid
    // cells read before anything writes them, then one value per sum.
    std::vector<uint8_t> drawLevels_;
    std::vector<uint16_t> gridReads_;  // cell y * kMaxBoardWidth + x
    std::vector<Sum> sums_;
    uint16_t finalValues_[kMaxBoardHeight][kMaxBoardWidth] = {};
};

}  // namespace hexwright
