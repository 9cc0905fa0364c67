#include "generate/NumberPlacement.h"

#include <cstdint>

namespace hexwright {

namespace {

constexpr int kAttemptLimit = 10000;

bool IsRed(int chip) {
    return chip == 6 || chip == 8;
}

int EffectiveRule(int numberRule) {
    if (numberRule < 0)
        return AnyCombination;
    if (numberRule > NoSameOrRedAdjacent)
        return NoRedNearOtherRed;
    return numberRule;
}

bool HasRedNeighbour(const CWorldBoard& board, int x, int y) {
    return board.HasNeighbourNumber(x, y, 6) || board.HasNeighbourNumber(x, y, 8);
}

// Bit v is set when a neighbour of (x, y) reads v; off-board neighbours read 0.
uint32_t NeighbourChips(const CWorldBoard& board, int x, int y) {
    uint32_t chips = 0;
    for (int d = 0; d < 6; ++d) {
        const int chip = board.Number(x + kDirectionDx[d], y + kDirectionDy[d]);
        if (chip >= 0 && chip < 32)
            chips |= uint32_t{1} << chip;
    }
    return chips;
}

bool Holds(uint32_t chips, int chip) {
    return chip >= 0 && chip < 32 && ((chips >> chip) & 1) != 0;
}

bool Conflicts(int rule, uint32_t neighbourChips, int chip) {
    if (rule == AnyCombination)
        return false;
    if (IsRed(chip) && (Holds(neighbourChips, 6) || Holds(neighbourChips, 8)))
        return true;
    return rule == NoSameOrRedAdjacent && Holds(neighbourChips, chip);
}

bool PoolHoldsOtherThan(const TilePool& pool, bool (*isSame)(int code, int chip), int chip) {
    for (int i = 0; i < pool.Size(); ++i) {
        if (!isSame(pool.At(i), chip))
            return true;
    }
    return false;
}

bool CanBeSwapPartner(const CWorldBoard& board, int x, int y, int chip, bool redTest) {
    if (redTest ? HasRedNeighbour(board, x, y) : board.HasNeighbourNumber(x, y, chip))
        return false;
    return board.IsOnBoard(x, y) && board.Number(x, y) > 0;
}

// Gives the pool's front chip to a random earlier hex and puts that hex's chip
// at the pool's front instead, when the partner hex can take the front chip.
// Returns whether the chips were swapped.
bool TrySwap(BuildContext& context, TilePool& pool, int chip, bool redTest) {
    CWorldBoard& board = context.board();
    const int y = context.random.RandomBelow(board.height);
    const int x = (y & 1) + 2 * context.random.RandomBelow(board.width / 2 - (y & 1) + 1);
    if (!CanBeSwapPartner(board, x, y, chip, redTest))
        return false;
    const int partnerChip = board.Number(x, y);
    ExpectWritten(board.SetNumber(x, y, pool.Front()));
    pool.SetAt(0, partnerChip);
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

// A pool of copies of one chip cannot be reordered by its shuffle, so every
// attempt is a swap attempt with the same chip; when no hex could be the
// partner, nothing changes until the attempts run out, and each attempt spends
// one draw per code of the pool and the two of the swap.
bool IsHopeless(const CWorldBoard& board, const TilePool& pool, int chip) {
    const auto equal = [](int code, int c) { return code == c; };
    return !PoolHoldsOtherThan(pool, equal, chip) && NoSwapCanSucceed(board, chip, IsRed(chip));
}

}  // namespace

void PlaceNumbers(BuildContext& context, TilePool& numberPool, int numberRule,
                  HopelessSearch search) {
    CWorldBoard& board = context.board();
    const int rule = EffectiveRule(numberRule);
    board.ForEachHexBottomUp([&](int x, int y) {
        if (!TakesChip(board.Terrain(x, y)) || numberPool.IsEmpty())
            return;
        int chip = numberPool.TakeFront();
        ExpectWritten(board.SetNumber(x, y, chip));
        context.Step();
        int attempts = 0;
        // Only a successful swap changes the board or the values in the pool
        // and the hand, so hopelessness is asked again only after one.
        bool mayBeHopeless = search == HopelessSearch::Jump;
        // The neighbours' chips change only when a swap gives one of them another.
        uint32_t neighbourChips = NeighbourChips(board, x, y);
        while (attempts < kAttemptLimit && Conflicts(rule, neighbourChips, chip)) {
            numberPool.PushBack(chip);
            if (mayBeHopeless && IsHopeless(board, numberPool, chip)) {
                const uint64_t drawsPerAttempt = uint64_t(numberPool.Size()) + 2;
                context.random.Discard(uint64_t(kAttemptLimit - attempts) * drawsPerAttempt);
                numberPool.PopFront();
                attempts = kAttemptLimit;
                break;
            }
            numberPool.Shuffle(context.random);
            bool swapped = false;
            if (IsRed(chip)) {
                const auto bothRed = [](int code, int) { return IsRed(code); };
                if (!PoolHoldsOtherThan(numberPool, bothRed, chip)) {
                    swapped = TrySwap(context, numberPool, chip, true);
                }
            } else {
                const auto equal = [](int code, int c) { return code == c; };
                if (!PoolHoldsOtherThan(numberPool, equal, chip)) {
                    swapped = TrySwap(context, numberPool, chip, false);
                }
            }
            if (swapped)
                neighbourChips = NeighbourChips(board, x, y);
            mayBeHopeless = search == HopelessSearch::Jump && swapped;
            chip = numberPool.TakeFront();
            ++attempts;
        }
        if (attempts > 0) {
            ExpectWritten(board.SetNumber(x, y, chip));
            context.Step();
        }
    });
}

}  // namespace hexwright
