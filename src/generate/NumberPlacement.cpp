#include "generate/NumberPlacement.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <span>
#include <utility>

namespace hexwright {

namespace {

constexpr int kAttemptLimit = 10000;

// The red chips as bits: bit v for chip v.
constexpr uint32_t kRedChips = [] {
    uint32_t bits = 0;
    for (int chip = 0; chip < 32; ++chip)
        bits |= uint32_t{IsRedChip(chip)} << chip;
    return bits;
}();

bool HasRedNeighbour(const CWorldBoard& board, int x, int y) {
    return board.AnyNeighbourOnBoard(
        x, y, [&](int nx, int ny) { return IsRedChip(board.cells[ny][nx].number); });
}

// The board's chips with a margin round them, kept in step with the board
// while the numbers are placed, so the six neighbours of a hex are read
// without asking each whether it lies on the board.
class CChipGrid {
public:
    // Takes the chip the board holds at (x, y).
    void Mirror(const CWorldBoard& board, int x, int y) {
        const int chip = board.cells[y][x].number;
        bits_[y + 1][x + 2] = chip >= 0 && chip < 32 ? uint8_t(chip) : kNoBit;
    }

    // Writes through to the board and keeps whatever the board then holds.
    bool SetNumber(CWorldBoard& board, int x, int y, int chip) {
        const bool written = board.SetNumber(x, y, chip);
        if (written)
            Mirror(board, x, y);
        return written;
    }

    // Bit v is set when a neighbour of hex (x, y) on the board reads v.
    uint32_t NeighbourChips(int x, int y) const {
        uint32_t chips = 0;
        for (int d = 0; d < 6; ++d)
            chips |= Bit(bits_[y + 1 + kDirectionDy[d]][x + 2 + kDirectionDx[d]]);
        return chips;
    }

private:
    // Chips outside 0 to 31 set no bit: they shift the one out of the word.
    static constexpr uint8_t kNoBit = 32;
    static uint32_t Bit(uint8_t chip) { return uint32_t(uint64_t{1} << chip); }

    // Off-board hexes read 0, like the board's guarded read; every hex on
    // the board is to be copied in with Mirror.
    uint8_t bits_[kBoardRows][kBoardColumns] = {};
};

bool Holds(uint32_t chips, int chip) {
    return chip >= 0 && chip < 32 && ((chips >> chip) & 1) != 0;
}

// The chips from 0 to 31 that break the rule on a hex whose neighbours hold
// neighbourChips: a red chip may not meet a red neighbour, and under the strict
// rule no chip may meet its own value. The literal placement reads the same
// rule off the board (BreaksRuleOnBoard), and the tests hold the two together.
uint32_t ConflictingChips(int rule, uint32_t neighbourChips) {
    if (rule == NumberRule::AnyCombination)
        return 0;
    const uint32_t reds = (neighbourChips & kRedChips) != 0 ? kRedChips : 0;
    return rule == NumberRule::NoSameOrRedAdjacent ? reds | neighbourChips : reds;
}

// A redraw of a pool of three codes, the size at which nearly all redraws
// happen, worked out once for every order of the codes and every outcome of
// the shuffle's three draws. An order lists the pool's codes by where they
// stood before the redraws; the six orders are numbered as listed here.
using CodeOrder = std::array<int8_t, 3>;
constexpr std::array<CodeOrder, 6> kOrdersOfThree = {
    {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};

constexpr int8_t OrderNumber(const CodeOrder& order) {
    int8_t number = 0;
    while (kOrdersOfThree[number] != order)
        ++number;
    return number;
}

struct RedrawOfThree {
    int8_t front;     // the code the shuffle brings to the front
    int8_t shuffled;  // the order after the shuffle
    int8_t returned;  // the order once that front chip is put back behind the rest
};

// By order and by the shuffle's three picks (0 to 2 each) read as the digits
// of a number in base 3, the first pick the highest. The shuffle swaps each
// position in turn with the one its draw picks, as the pool's shuffle does.
constexpr auto kRedrawsOfThree = [] {
    std::array<std::array<RedrawOfThree, 27>, 6> redraws{};
    for (int order = 0; order < 6; ++order) {
        for (int picks = 0; picks < 27; ++picks) {
            CodeOrder codes = kOrdersOfThree[order];
            const int pick[3] = {picks / 9, picks / 3 % 3, picks % 3};
            for (int i = 0; i < 3; ++i)
                std::swap(codes[i], codes[pick[i]]);
            const CodeOrder returned = {codes[1], codes[2], codes[0]};
            redraws[order][picks] = {codes[0], OrderNumber(codes), OrderNumber(returned)};
        }
    }
    return redraws;
}();

// The number pool with a count of its codes by value, so that whether the pool
// holds anything but one value is known without reading the pool.
class CTalliedPool {
public:
    explicit CTalliedPool(CTilePool& pool) : pool_(pool) {
        for (int i = 0; i < pool.Size(); ++i)
            Count(pool.At(i), 1);
    }

    bool IsEmpty() const { return pool_.IsEmpty(); }
    int Size() const { return pool_.Size(); }
    int Front() const { return pool_.Front(); }
    int TakeFront() {
        if (pool_.IsEmpty())
            return CTilePool::kNoCode;
        Count(pool_.Front(), -1);
        return pool_.TakeFront();
    }
    void PushBack(int code) {
        pool_.PushBack(code);
        Count(code, 1);
    }
    void ReplaceFront(int code) {
        if (pool_.IsEmpty())
            return;
        Count(pool_.Front(), -1);
        pool_.SetAt(0, code);
        Count(code, 1);
    }
    void Shuffle(CRandomGenerator& random) { pool_.Shuffle(random); }

    // Redraws until the chip drawn fits or the attempts run out, for a pool
    // (the hand already pushed back) that can never offer a swap: its values
    // are neither all the same nor all red. Each redraw is then a shuffle and
    // a draw from the front, and a chip that does not fit goes back behind the
    // rest, which leaves the counts as they are. Returns the chip drawn last.
    int RedrawWithoutSwaps(CRandomGenerator& random, uint32_t conflictingChips, int& attempts) {
        if (Size() == 2 && NoneFits(conflictingChips))
            return RedrawHopelessPair(random, attempts);
        if (Size() == 3)
            return RedrawThreeWithoutSwaps(random, conflictingChips, attempts);
        for (;;) {
            pool_.Shuffle(random);
            ++attempts;
            if (attempts >= kAttemptLimit || !Holds(conflictingChips, pool_.Front()))
                break;
            pool_.PushBack(pool_.TakeFront());
        }
        return TakeFront();
    }

    bool HoldsOtherThan(int chip) const {
        if (IsTallied(chip))
            return counts_[chip] != Size();
        for (int i = 0; i < Size(); ++i) {
            if (pool_.At(i) != chip)
                return true;
        }
        return false;
    }
    bool HoldsOtherThanRed() const {
        int red = 0;
        for (int value = 0; value < kTalliedValues; ++value)
            red += IsRedChip(value) ? counts_[value] : 0;
        return red != Size();
    }

private:
    bool NoneFits(uint32_t conflictingChips) const {
        for (int i = 0; i < Size(); ++i) {
            if (!Holds(conflictingChips, pool_.At(i)))
                return false;
        }
        return true;
    }

    // The same for a pool of two codes that both break the rule: every
    // redraw left is spent, and all they decide is which code ends in front.
    // Each redraw trades the codes once for each of its two draws on the
    // trading side (the first in the upper half, the second in the lower),
    // and each but the last trades them back on returning the front chip.
    // Counted in twos, that is one trade for each draw in the upper half, and
    // one more.
    int RedrawHopelessPair(CRandomGenerator& random, int& attempts) {
        const uint64_t redraws = uint64_t(kAttemptLimit - attempts);
        const int traded = 1 ^ random.UpperHalfParity(2 * redraws);
        attempts = kAttemptLimit;
        if (traded != 0) {
            const int32_t front = pool_.At(0);
            pool_.SetAt(0, pool_.At(1));
            pool_.SetAt(1, front);
        }
        return TakeFront();
    }

    // The same for a pool of three codes: the codes stay where they are and
    // only their order changes, a step in a table per redraw.
    int RedrawThreeWithoutSwaps(CRandomGenerator& random, uint32_t conflictingChips,
                                int& attempts) {
        const int32_t codes[3] = {pool_.At(0), pool_.At(1), pool_.At(2)};
        CRandomGenerator local = random;
        int order = 0;  // {0, 1, 2}: as the pool holds them
        for (;;) {
            const auto [first, second, third] = local.RandomStates<3>();
            const int picks = 9 * CRandomGenerator::ScaleStateBelow(first, 3) +
                              3 * CRandomGenerator::ScaleStateBelow(second, 3) +
                              CRandomGenerator::ScaleStateBelow(third, 3);
            const RedrawOfThree& redraw = kRedrawsOfThree[order][picks];
            ++attempts;
            if (attempts >= kAttemptLimit || !Holds(conflictingChips, codes[redraw.front])) {
                order = redraw.shuffled;
                break;
            }
            order = redraw.returned;
        }
        random = local;
        for (int i = 0; i < 3; ++i)
            pool_.SetAt(i, codes[kOrdersOfThree[order][i]]);
        return TakeFront();
    }

    // Every chip value fits; odder codes are rare enough to be looked for.
    static constexpr int kTalliedValues = 16;
    static bool IsTallied(int code) { return code >= 0 && code < kTalliedValues; }
    void Count(int code, int change) {
        if (IsTallied(code))
            counts_[code] += change;
    }

    CTilePool& pool_;
    int counts_[kTalliedValues] = {};
};

bool CanBeSwapPartner(const CWorldBoard& board, int x, int y, int chip, bool redTest) {
    if (redTest ? HasRedNeighbour(board, x, y) : board.HasNeighbourNumber(x, y, chip))
        return false;
    return board.IsOnBoard(x, y) && board.Number(x, y) > 0;
}

// Gives the pool's front chip to a random earlier hex and puts that hex's chip
// at the pool's front instead, when the partner hex can take the front chip.
// Returns whether the chips were swapped.
bool TrySwap(BuildContext& context, CChipGrid& grid, CTalliedPool& pool, int chip, bool redTest) {
    CWorldBoard& board = context.board();
    const int y = context.random.RandomBelow(board.height);
    const int x = (y & 1) + 2 * context.random.RandomBelow(board.width / 2 - (y & 1) + 1);
    if (!CanBeSwapPartner(board, x, y, chip, redTest))
        return false;
    const int partnerChip = board.Number(x, y);
    ExpectWritten(grid.SetNumber(board, x, y, pool.Front()));
    pool.ReplaceFront(partnerChip);
    return true;
}

// Every position the two draws of a swap attempt can produce.
bool NoSwapCanSucceed(const CWorldBoard& board, int chip, bool redTest) {
    for (int y = 0; y < board.height; ++y) {
        const int columns = board.width / 2 - (y & 1) + 1;
        for (int column = 0; column < columns; ++column) {
            if (CanBeSwapPartner(board, (y & 1) + 2 * column, y, chip, redTest))
                return false;
        }
    }
    return true;
}

// One redraw that ends in a swap attempt when the pool offers nothing else.
// Returns whether the chips were swapped.
bool RedrawOnce(BuildContext& context, CChipGrid& grid, CTalliedPool& pool, int chip) {
    pool.Shuffle(context.random);
    if (IsRedChip(chip))
        return !pool.HoldsOtherThanRed() && TrySwap(context, grid, pool, chip, true);
    return !pool.HoldsOtherThan(chip) && TrySwap(context, grid, pool, chip, false);
}

// Redraws from a pool of copies of the chip in hand. No shuffle can reorder
// such a pool, so until a swap succeeds each redraw only spends its draws and
// tries a swap; the last redraw, or the one that swapped, is left to the
// caller to count. Returns whether the chips were swapped.
bool RedrawFromOneValue(BuildContext& context, CChipGrid& grid, CTalliedPool& pool, int chip,
                        int& attempts) {
    const CRandomGenerator::Skip shuffle = CRandomGenerator::SkipOf(uint64_t(pool.Size()));
    for (;;) {
        context.random.Apply(shuffle);
        if (TrySwap(context, grid, pool, chip, IsRedChip(chip)))
            return true;
        if (attempts + 1 >= kAttemptLimit)
            return false;
        ++attempts;
    }
}

// The chip rule read straight off the board: a red chip may not meet a red
// neighbour, and under the strict rule no chip may meet its own value.
bool BreaksRuleOnBoard(const CWorldBoard& board, int x, int y, int chip, int rule) {
    if (rule == NumberRule::AnyCombination)
        return false;
    if (IsRedChip(chip) && HasRedNeighbour(board, x, y))
        return true;
    return rule == NumberRule::NoSameOrRedAdjacent && board.HasNeighbourNumber(x, y, chip);
}

// Whether every chip of the pool is the chip's value, or for a red chip red.
bool OffersNothingElse(const CTilePool& pool, int chip) {
    for (int i = 0; i < pool.Size(); ++i) {
        const int code = pool.At(i);
        if (IsRedChip(chip) ? !IsRedChip(code) : code != chip)
            return false;
    }
    return true;
}

// The placement as the rules tell it, one draw at a time. Each chip-taking
// hex, bottom-up, takes the pool's front chip. While the chip breaks the rule,
// and for at most 10000 attempts, it goes back behind the pool, the pool is
// shuffled, and a pool that offers nothing else (only that value; for a red
// chip, only red) tries a swap with a random hex's chip; the front chip is
// then taken again.
void PlaceNumbersLiterally(BuildContext& context, CTilePool& pool, int rule) {
    CWorldBoard& board = context.board();
    board.ForEachHexBottomUp([&](int x, int y) {
        if (!TakesChip(board.cells[y][x].terrain) || pool.IsEmpty())
            return;
        int chip = pool.TakeFront();
        ExpectWritten(board.SetNumber(x, y, chip));
        context.Step();
        int attempts = 0;
        while (attempts < kAttemptLimit && BreaksRuleOnBoard(board, x, y, chip, rule)) {
            pool.PushBack(chip);
            pool.Shuffle(context.random);
            if (OffersNothingElse(pool, chip)) {
                const int partnerY = context.random.RandomBelow(board.height);
                const int partnerX = (partnerY & 1) + 2 * context.random.RandomBelow(
                                                              board.width / 2 - (partnerY & 1) + 1);
                if (CanBeSwapPartner(board, partnerX, partnerY, chip, IsRedChip(chip))) {
                    const int partnerChip = board.Number(partnerX, partnerY);
                    ExpectWritten(board.SetNumber(partnerX, partnerY, pool.Front()));
                    pool.SetAt(0, partnerChip);
                }
            }
            chip = pool.TakeFront();
            ++attempts;
        }
        if (attempts > 0) {
            ExpectWritten(board.SetNumber(x, y, chip));
            context.Step();
        }
    });
}

}  // namespace

void PlaceNumbers(BuildContext& context, CTilePool& numberPool, int rule) {
    // The build command reads only the rules the Numbers list offers.
    assert(rule >= NumberRule::AnyCombination && rule <= NumberRule::NoSameOrRedAdjacent);
    if (context.shortCuts == ShortCuts::Literal) {
        PlaceNumbersLiterally(context, numberPool, rule);
        return;
    }
    CWorldBoard& board = context.board();
    CTalliedPool pool(numberPool);
    // The hexes that take chips, bottom-up, gathered first: which hexes are
    // land is as random as the world, so a branch on it in the walk below
    // would be mispredicted at nearly every other hex. The same pass copies
    // the board's chips into the grid.
    CChipGrid grid;
    HexPosition chipHexes[kMaxBoardWidth * kMaxBoardHeight];
    int chipHexCount = 0;
    board.ForEachHexBottomUp([&](int x, int y) {
        grid.Mirror(board, x, y);
        chipHexes[chipHexCount] = {x, y};
        chipHexCount += TakesChip(board.cells[y][x].terrain) ? 1 : 0;
    });
    for (const auto [x, y] : std::span(chipHexes, chipHexCount)) {
        if (pool.IsEmpty())
            continue;
        int chip = pool.TakeFront();
        ExpectWritten(grid.SetNumber(board, x, y, chip));
        context.Step();
        int attempts = 0;
        // Only a successful swap changes the board or the values in the pool
        // and the hand, so hopelessness is asked again only after one.
        bool mayBeHopeless = true;
        // The neighbours' chips change only when a swap gives one of them another.
        uint32_t conflicting = ConflictingChips(rule, grid.NeighbourChips(x, y));
        while (attempts < kAttemptLimit && Holds(conflicting, chip)) {
            pool.PushBack(chip);
            if (mayBeHopeless && !pool.HoldsOtherThan(chip) &&
                NoSwapCanSucceed(board, chip, IsRedChip(chip))) {
                // Every attempt left spends one draw per code of the pool and
                // the two of the swap, and changes nothing.
                const uint64_t drawsPerAttempt = uint64_t(pool.Size()) + 2;
                context.random.Discard(uint64_t(kAttemptLimit - attempts) * drawsPerAttempt);
                pool.TakeFront();
                attempts = kAttemptLimit;
                break;
            }
            if (pool.HoldsOtherThan(chip) && pool.HoldsOtherThanRed()) {
                chip = pool.RedrawWithoutSwaps(context.random, conflicting, attempts);
                break;
            }
            const bool swapped = !pool.HoldsOtherThan(chip)
                                     ? RedrawFromOneValue(context, grid, pool, chip, attempts)
                                     : RedrawOnce(context, grid, pool, chip);
            if (swapped)
                conflicting = ConflictingChips(rule, grid.NeighbourChips(x, y));
            mayBeHopeless = swapped;
            chip = pool.TakeFront();
            ++attempts;
        }
        if (attempts > 0) {
            ExpectWritten(grid.SetNumber(board, x, y, chip));
            context.Step();
        }
    }
}

}  // namespace hexwright
