#include "generate/NumberPlacement.h"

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

bool Conflicts(const CWorldBoard& board, int rule, int x, int y, int chip) {
    if (rule == AnyCombination)
        return false;
    if (IsRed(chip) && HasRedNeighbour(board, x, y))
        return true;
    return rule == NoSameOrRedAdjacent && board.HasNeighbourNumber(x, y, chip);
}

bool PoolHoldsOtherThan(const TilePool& pool, bool (*isSame)(int code, int chip), int chip) {
    for (int i = 0; i < pool.Size(); ++i) {
        if (!isSame(pool.At(i), chip))
            return true;
    }
    return false;
}

// Gives the pool's front chip to a random earlier hex and puts that hex's chip
// at the pool's front instead, when the partner hex can take the front chip.
void TrySwap(BuildContext& context, TilePool& pool, int chip, bool redTest) {
    CWorldBoard& board = context.board();
    const int y = context.random.RandomBelow(board.height);
    const int x = (y & 1) + 2 * context.random.RandomBelow(board.width / 2 - (y & 1) + 1);
    if (redTest ? HasRedNeighbour(board, x, y) : board.HasNeighbourNumber(x, y, chip))
        return;
    if (!board.IsOnBoard(x, y) || board.Number(x, y) <= 0)
        return;
    const int partnerChip = board.Number(x, y);
    board.SetNumber(x, y, pool.Front());
    pool.SetAt(0, partnerChip);
}

}  // namespace

void PlaceNumbers(BuildContext& context, TilePool& numberPool, int numberRule) {
    CWorldBoard& board = context.board();
    const int rule = EffectiveRule(numberRule);
    board.ForEachHexBottomUp([&](int x, int y) {
        if (!TakesChip(board.Terrain(x, y)) || numberPool.IsEmpty())
            return;
        int chip = numberPool.TakeFront();
        board.SetNumber(x, y, chip);
        context.Step();
        int attempts = 0;
        while (attempts < kAttemptLimit && Conflicts(board, rule, x, y, chip)) {
            numberPool.PushBack(chip);
            numberPool.Shuffle(context.random);
            if (IsRed(chip)) {
                const auto bothRed = [](int code, int) { return IsRed(code); };
                if (!PoolHoldsOtherThan(numberPool, bothRed, chip)) {
                    TrySwap(context, numberPool, chip, true);
                }
            } else {
                const auto equal = [](int code, int c) { return code == c; };
                if (!PoolHoldsOtherThan(numberPool, equal, chip)) {
                    TrySwap(context, numberPool, chip, false);
                }
            }
            chip = numberPool.TakeFront();
            ++attempts;
        }
        if (attempts > 0) {
            board.SetNumber(x, y, chip);
            context.Step();
        }
    });
}

}  // namespace hexwright
