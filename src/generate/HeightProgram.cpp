#include "generate/HeightProgram.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <memory>
#include <mutex>

namespace hexwright {

namespace {

// Corners kept by ReadCorners.
constexpr uint8_t kTopLeft = 0;
constexpr uint8_t kTopRight = 1;
constexpr uint8_t kBottomLeft = 2;
constexpr uint8_t kBottomRight = 3;

// The draw level of a grid corner, whose height spans the widest range.
constexpr uint8_t kCornerLevel = 0xFF;
constexpr int kCornerReach = 5000;
constexpr int kMaxLevels = 16;

// The largest grid keeps fewer values than this for its unwatched run.
constexpr int kMaxValues = 1024;

// Refills the rectangle from its four corners by bilinear interpolation. The
// arithmetic, to the last rounding, decides the world: keep it exactly as it is.
void FillBilinear(HeightField& grid, int x0, int x1, int y0, int y1) {
    const double topLeft = grid[y0][x0];
    const double topRight = grid[y0][x1];
    const double bottomLeft = grid[y1][x0];
    const double bottomRight = grid[y1][x1];
    const int rows = y1 - y0;
    const int columns = x1 - x0;
    for (int g = 0; g <= rows; ++g) {
        const double o = rows == 0 ? 1.0 : static_cast<double>(rows - g);
        const double m = rows == 0 ? 1.0 : static_cast<double>(rows);
        const double left = (g * bottomLeft + o * topLeft) / m;
        const double right = (g * bottomRight + o * topRight) / m;
        for (int c = 0; c <= columns; ++c) {
            const double e = columns == 0 ? 1.0 : static_cast<double>(columns - c);
            const double d = columns == 0 ? 1.0 : static_cast<double>(columns);
            grid[y0 + g][x0 + c] = (c * right + e * left) / d;
        }
    }
}

constexpr bool IsPowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

// The amplitude shrinks by the hill factor per level, by repeated
// multiplication as the recursion does it.
std::array<int, kMaxLevels> DrawReaches(int levels, double hillFactor) {
    std::array<int, kMaxLevels> reach{};
    double amplitude = 0.5;
    for (int level = 0; level < levels; ++level) {
        reach[level] = static_cast<int>(amplitude * 10000.0);
        amplitude = amplitude * hillFactor;
    }
    return reach;
}

}  // namespace

CHeightProgram::CHeightProgram(int width, int height) : width_(width), height_(height) {
    assert(width >= 1 && width <= kMaxBoardWidth && height >= 1 && height <= kMaxBoardHeight);
    const auto corner = [&](int x, int y) {
        Add({.kind = Kind::Corner, .x0 = uint8_t(x), .y0 = uint8_t(y)});
    };
    corner(0, 0);
    corner(width - 1, 0);
    corner(0, height - 1);
    corner(width - 1, height - 1);
    Add({.kind = Kind::Refill, .x1 = uint8_t(width - 1), .y1 = uint8_t(height - 1)});
    Add({.kind = Kind::Show});
    Subdivide(0, width - 1, 0, height - 1, 0, false, false);
    assert(levels_ <= kMaxLevels);
    Compile();
}

const CHeightProgram& CHeightProgram::For(int width, int height) {
    static std::mutex mutex;
    static std::unique_ptr<CHeightProgram> programs[kMaxBoardHeight][kMaxBoardWidth];
    const std::lock_guard lock(mutex);
    std::unique_ptr<CHeightProgram>& program = programs[height - 1][width - 1];
    if (!program)
        program = std::make_unique<CHeightProgram>(width, height);
    return *program;
}

// Midpoint displacement of one rectangle; leftDone and topDone say that a
// neighbouring rectangle already set the midpoint of that edge. Each midpoint
// refills the rectangles it is a corner of.
void CHeightProgram::Subdivide(int x0, int x1, int y0, int y1, int level, bool leftDone,
                               bool topDone) {
    const auto refill = [&](int left, int right, int top, int bottom) {
        Add({.kind = Kind::Refill,
             .x0 = uint8_t(left),
             .x1 = uint8_t(right),
             .y0 = uint8_t(top),
             .y1 = uint8_t(bottom)});
    };
    const auto edge = [&](int x, int y, uint8_t first, uint8_t second) {
        Add({.kind = Kind::Edge,
             .level = uint8_t(level),
             .x0 = uint8_t(x),
             .y0 = uint8_t(y),
             .first = first,
             .second = second});
    };
    for (;;) {
        const bool wide = x1 - x0 > 1;
        const bool tall = y1 - y0 > 1;
        if (!wide && !tall)
            return;
        levels_ = std::max(levels_, level + 1);
        const int mx = (x0 + x1) / 2;
        const int my = (y0 + y1) / 2;
        Add({.kind = Kind::ReadCorners,
             .x0 = uint8_t(x0),
             .x1 = uint8_t(x1),
             .y0 = uint8_t(y0),
             .y1 = uint8_t(y1)});
        if (wide) {
            if (tall) {
                Add({.kind = Kind::Centre,
                     .level = uint8_t(level),
                     .x0 = uint8_t(mx),
                     .y0 = uint8_t(my)});
                refill(x0, mx, y0, my);
                refill(mx, x1, y0, my);
                refill(x0, mx, my, y1);
                refill(mx, x1, my, y1);
                Add({.kind = Kind::Show});
            }
            if (!topDone) {
                edge(mx, y0, kTopRight, kTopLeft);
                refill(x0, mx, y0, my);
                refill(mx, x1, y0, my);
                Add({.kind = Kind::Show});
            }
            edge(mx, y1, kBottomRight, kBottomLeft);
            refill(x0, mx, my, y1);
            refill(mx, x1, my, y1);
            Add({.kind = Kind::Show});
        }
        if (tall) {
            if (!leftDone) {
                edge(x0, my, kBottomLeft, kTopLeft);
                refill(x0, mx, y0, my);
                refill(x0, mx, my, y1);
                Add({.kind = Kind::Show});
            }
            edge(x1, my, kBottomRight, kTopRight);
            refill(mx, x1, y0, my);
            refill(mx, x1, my, y1);
            Add({.kind = Kind::Show});
        }
        ++level;
        Subdivide(x0, mx, y0, my, level, leftDone, topDone);
        Subdivide(mx, x1, y0, my, level, true, topDone);
        Subdivide(x0, mx, my, y1, level, leftDone, true);
        x0 = mx;
        y0 = my;
        leftDone = true;
        topDone = true;
    }
}

// Compile's working state: every step's arithmetic as a list of sums over
// numbered values. Value 0 is -0.0, then one value per grid cell as it stands
// before the run, then the draws, then the sums.
struct CHeightProgram::Drafts {
    struct Draft {
        int x, y, add;
        int a, b, divisor;
    };
    static constexpr int kNothing = 0;
    static constexpr int kFirstCell = 1;
    static constexpr int kFirstDraw = kFirstCell + kMaxBoardHeight * kMaxBoardWidth;

    int drawCount = 0;
    int firstSum = 0;
    std::vector<Draft> list;
    // The value each cell holds once every step has run.
    int cell[kMaxBoardHeight][kMaxBoardWidth] = {};

    int ValueCount() const { return firstSum + static_cast<int>(list.size()); }
};

// Turns the steps into sums over numbered values, then keeps only the sums
// the finished grid depends on, numbered in the order they are worked out.
void CHeightProgram::Compile() {
    const Drafts drafts = DraftSums();
    const std::vector<bool> needed = NeededValues(drafts);
    std::vector<int> number = NumberInputs(drafts, needed);
    OrderSums(drafts, needed, number);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x)
            finalValues_[y][x] = static_cast<uint16_t>(number[drafts.cell[y][x]]);
    }
}

// Replays the steps on value numbers instead of heights; records the level of
// every draw in drawLevels_.
CHeightProgram::Drafts CHeightProgram::DraftSums() {
    constexpr int kNothing = Drafts::kNothing;
    Drafts drafts;
    for (const Step& step : steps_)
        drafts.drawCount +=
            step.kind == Kind::Corner || step.kind == Kind::Centre || step.kind == Kind::Edge;
    drafts.firstSum = Drafts::kFirstDraw + drafts.drawCount;

    auto& cell = drafts.cell;
    for (int y = 0; y < kMaxBoardHeight; ++y) {
        for (int x = 0; x < kMaxBoardWidth; ++x)
            cell[y][x] = Drafts::kFirstCell + y * kMaxBoardWidth + x;
    }
    const auto draw = [&](uint8_t level) {
        drawLevels_.push_back(level);
        return Drafts::kFirstDraw + static_cast<int>(drawLevels_.size()) - 1;
    };
    // Every height is finite, so a term weighted 0 is a zero and only ever
    // decides the sign of a zero sum; and a power-of-two divisor undoes its
    // own weight exactly. A refill rewrites its corners and the ends of its
    // rows this way, as themselves.
    const auto sum = [&](int a, int x, int b, int y, int divisor, int add) {
        if (a == 0)
            x = kNothing;
        if (b == 0)
            y = kNothing;
        if (add == kNothing && IsPowerOfTwo(divisor)) {
            if (a == 0 && b == divisor)
                return y;
            if (b == 0 && a == divisor)
                return x;
        }
        drafts.list.push_back({x, y, add, a, b, divisor});
        return drafts.ValueCount() - 1;
    };
    int corners[4] = {};
    for (const Step& step : steps_) {
        switch (step.kind) {
            case Kind::Corner:
                cell[step.y0][step.x0] = draw(kCornerLevel);
                break;
            case Kind::ReadCorners:
                corners[kTopLeft] = cell[step.y0][step.x0];
                corners[kTopRight] = cell[step.y0][step.x1];
                corners[kBottomLeft] = cell[step.y1][step.x0];
                corners[kBottomRight] = cell[step.y1][step.x1];
                break;
            case Kind::Centre: {
                const int displacement = draw(step.level);
                const int lower =
                    sum(1, corners[kBottomRight], 1, corners[kBottomLeft], 1, kNothing);
                const int three = sum(1, lower, 1, corners[kTopRight], 1, kNothing);
                cell[step.y0][step.x0] = sum(1, three, 1, corners[kTopLeft], 4, displacement);
                break;
            }
            case Kind::Edge: {
                const int displacement = draw(step.level);
                cell[step.y0][step.x0] =
                    sum(1, corners[step.first], 1, corners[step.second], 2, displacement);
                break;
            }
            case Kind::Refill: {
                const int topLeft = cell[step.y0][step.x0];
                const int topRight = cell[step.y0][step.x1];
                const int bottomLeft = cell[step.y1][step.x0];
                const int bottomRight = cell[step.y1][step.x1];
                const int rows = step.y1 - step.y0;
                const int columns = step.x1 - step.x0;
                for (int g = 0; g <= rows; ++g) {
                    const int o = rows == 0 ? 1 : rows - g;
                    const int m = rows == 0 ? 1 : rows;
                    const int left = sum(g, bottomLeft, o, topLeft, m, kNothing);
                    const int right = sum(g, bottomRight, o, topRight, m, kNothing);
                    for (int c = 0; c <= columns; ++c) {
                        const int e = columns == 0 ? 1 : columns - c;
                        const int d = columns == 0 ? 1 : columns;
                        cell[step.y0 + g][step.x0 + c] = sum(c, right, e, left, d, kNothing);
                    }
                }
                break;
            }
            case Kind::Show:
                break;
        }
    }
    return drafts;
}

// What the finished grid reads, following each sum back to its parts.
std::vector<bool> CHeightProgram::NeededValues(const Drafts& drafts) const {
    std::vector<bool> needed(drafts.ValueCount());
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x)
            needed[drafts.cell[y][x]] = true;
    }
    for (int i = static_cast<int>(drafts.list.size()) - 1; i >= 0; --i) {
        if (!needed[drafts.firstSum + i])
            continue;
        const Drafts::Draft& draft = drafts.list[i];
        needed[draft.x] = needed[draft.y] = needed[draft.add] = true;
    }
    return needed;
}

// Numbers the values a run starts from: -0.0, every draw, then the grid cells
// read before anything writes them, which are listed in gridReads_. Sums stay
// unnumbered (-1).
std::vector<int> CHeightProgram::NumberInputs(const Drafts& drafts,
                                              const std::vector<bool>& needed) {
    std::vector<int> number(needed.size(), -1);
    int next = 0;
    number[Drafts::kNothing] = next++;
    for (int i = 0; i < drafts.drawCount; ++i)
        number[Drafts::kFirstDraw + i] = next++;
    for (int i = Drafts::kFirstCell; i < Drafts::kFirstDraw; ++i) {
        if (needed[i]) {
            gridReads_.push_back(static_cast<uint16_t>(i - Drafts::kFirstCell));
            number[i] = next++;
        }
    }
    return number;
}

// Lists the needed sums in sums_ by depth, the longest chain of sums behind
// each, so that neighbouring sums never wait for each other; within a depth
// the divisions come together. Numbers each sum as it is listed.
void CHeightProgram::OrderSums(const Drafts& drafts, const std::vector<bool>& needed,
                               std::vector<int>& number) {
    const int firstSum = drafts.firstSum;
    std::vector<int> depth(needed.size(), 0);
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(drafts.list.size()); ++i) {
        if (!needed[firstSum + i])
            continue;
        const Drafts::Draft& draft = drafts.list[i];
        depth[firstSum + i] = 1 + std::max({depth[draft.x], depth[draft.y], depth[draft.add]});
        order.push_back(i);
    }
    const auto divides = [&](int i) { return !IsPowerOfTwo(drafts.list[i].divisor); };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return std::pair(depth[firstSum + a], divides(a)) <
               std::pair(depth[firstSum + b], divides(b));
    });
    // After -0.0, the draws and the grid reads.
    int next = 1 + drafts.drawCount + static_cast<int>(gridReads_.size());
    for (const int i : order) {
        const Drafts::Draft& draft = drafts.list[i];
        sums_.push_back({.x = uint16_t(number[draft.x]),
                         .y = uint16_t(number[draft.y]),
                         .add = uint16_t(number[draft.add]),
                         .a = uint8_t(draft.a),
                         .b = uint8_t(draft.b),
                         .divisor = uint8_t(draft.divisor)});
        number[firstSum + i] = next++;
    }
    assert(next <= kMaxValues);
}

void CHeightProgram::Run(HeightField& grid, BuildContext& context, double hillFactor,
                         Refills refills) const {
    if (refills == Refills::Whole)
        RunSteps(grid, context, hillFactor);
    else
        RunSums(grid, context.random, hillFactor);
}

void CHeightProgram::RunSteps(HeightField& grid, BuildContext& context, double hillFactor) const {
    const std::array<int, kMaxLevels> reach = DrawReaches(levels_, hillFactor);
    // One draw per midpoint even when the amplitude truncates to 0, so the
    // draws never depend on the hill factor.
    const auto displacement = [&](int level) {
        return context.random.RandomInRange(-reach[level], reach[level]) * 0.0001;
    };
    double corners[4] = {};
    for (const Step& step : steps_) {
        switch (step.kind) {
            case Kind::Corner:
                grid[step.y0][step.x0] =
                    context.random.RandomInRange(-kCornerReach, kCornerReach) * 0.0001;
                break;
            case Kind::ReadCorners:
                corners[kTopLeft] = grid[step.y0][step.x0];
                corners[kTopRight] = grid[step.y0][step.x1];
                corners[kBottomLeft] = grid[step.y1][step.x0];
                corners[kBottomRight] = grid[step.y1][step.x1];
                break;
            case Kind::Centre: {
                const double d = displacement(step.level);
                grid[step.y0][step.x0] =
                    d + (((corners[kBottomRight] + corners[kBottomLeft]) + corners[kTopRight]) +
                         corners[kTopLeft]) *
                            0.25;
                break;
            }
            case Kind::Edge: {
                const double d = displacement(step.level);
                grid[step.y0][step.x0] = d + (corners[step.first] + corners[step.second]) * 0.5;
                break;
            }
            case Kind::Refill:
                FillBilinear(grid, step.x0, step.x1, step.y0, step.y1);
                break;
            case Kind::Show:
                context.Step();
                break;
        }
    }
}

// Each sum rounds as the steps' arithmetic does: the weights are whole
// numbers, exact as doubles; a multiplication by one and an addition of -0.0
// change nothing; and a power-of-two divisor has an exact inverse, so
// multiplying by it rounds the same real number the division would.
void CHeightProgram::RunSums(HeightField& grid, CRandomGenerator& random, double hillFactor) const {
    static constexpr std::array<double, 256> kWhole = [] {
        std::array<double, 256> whole{};
        for (int i = 0; i < 256; ++i)
            whole[i] = i;
        return whole;
    }();
    static constexpr std::array<double, 256> kInverse = [] {
        std::array<double, 256> inverse{};
        for (int i = 1; i < 256; ++i)
            inverse[i] = IsPowerOfTwo(i) ? 1.0 / i : 0.0;
        return inverse;
    }();

    const std::array<int, kMaxLevels> reach = DrawReaches(levels_, hillFactor);
    double values[kMaxValues];
    int next = 0;
    values[next++] = -0.0;
    for (const uint8_t level : drawLevels_) {
        const int r = level == kCornerLevel ? kCornerReach : reach[level];
        values[next++] = random.RandomInRange(-r, r) * 0.0001;
    }
    for (const uint16_t read : gridReads_)
        values[next++] = grid[read / kMaxBoardWidth][read % kMaxBoardWidth];
    for (const Sum& sum : sums_) {
        const double total = kWhole[sum.a] * values[sum.x] + kWhole[sum.b] * values[sum.y];
        const double share =
            IsPowerOfTwo(sum.divisor) ? total * kInverse[sum.divisor] : total / kWhole[sum.divisor];
        values[next++] = share + values[sum.add];
    }
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x)
            grid[y][x] = values[finalValues_[y][x]];
    }
}

}  // namespace hexwright
