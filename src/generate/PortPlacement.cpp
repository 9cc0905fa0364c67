#include "generate/PortPlacement.h"

#include <cstdint>

namespace hexwright {

namespace {

constexpr int kAttemptLimit = 10000;
constexpr uint64_t kDrawsPerCandidate = 3;
// Candidates drawn one by one before asking whether any could be accepted at
// all: nearly every port that has a place finds it sooner, so the full check
// runs almost only for ports that will be dropped.
constexpr int kAttemptsBeforeCheck = 64;

bool HoldsPortFacing(const CWorldBoard& board, int x, int y, int direction) {
    return board.IsInFrame(x, y) && board.PortKindAt(x, y) != NoPort &&
           board.PortDirectionAt(x, y) == direction;
}

// A port needs a free sea position of the frame, a land hex to face, and an
// edge that shares no corner with the edge of a port already facing that hex.
bool IsAcceptable(const CWorldBoard& board, int x, int y, int d) {
    if (board.IsOnBoard(x, y) && board.Terrain(x, y) != Sea)
        return false;
    if (!board.IsInFrame(x, y))
        return false;
    if (board.PortKindAt(x, y) != NoPort)
        return false;
    int tx = x, ty = y;
    StepInDirection(tx, ty, d);
    if (!board.IsOnBoard(tx, ty) || !IsLand(board.Terrain(tx, ty)))
        return false;
    const int before = TurnDirection(d, -1);
    const int after = TurnDirection(d, 1);
    int bx = x, by = y;
    StepInDirection(bx, by, before);
    if (HoldsPortFacing(board, bx, by, after))
        return false;
    int ax = x, ay = y;
    StepInDirection(ax, ay, after);
    return !HoldsPortFacing(board, ax, ay, before);
}

// Every candidate the three draws can produce, whatever the draws are.
bool AnyCandidateAcceptable(const CWorldBoard& board) {
    for (int y = -1; y <= board.height; ++y) {
        const int columns = board.width / 2 - (y & 1) + 3;
        for (int column = 0; column < columns; ++column) {
            for (int d = 0; d < 6; ++d) {
                if (IsAcceptable(board, (y & 1) + 2 * column - 2, y, d))
                    return true;
            }
        }
    }
    return false;
}

}  // namespace

void PlacePorts(BuildContext& context, int portCount, TilePool& portPool, HopelessSearch search) {
    CWorldBoard& board = context.board();
    RandomGenerator& random = context.random;
    for (int port = 0; port < portCount; ++port) {
        for (int attempt = 0; attempt < kAttemptLimit; ++attempt) {
            // Acceptance reads only the board and the ports placed, which no
            // rejected candidate changes: when nothing can be accepted, this
            // port and every later one spend all their candidates and are
            // dropped.
            if (search == HopelessSearch::Jump && attempt == kAttemptsBeforeCheck &&
                !AnyCandidateAcceptable(board)) {
                const uint64_t candidatesLeft = uint64_t(kAttemptLimit - attempt) +
                                                uint64_t(portCount - port - 1) * kAttemptLimit;
                random.Discard(candidatesLeft * kDrawsPerCandidate);
                return;
            }
            const int y = random.RandomBelow(board.height + 2) - 1;
            const int x = (y & 1) + 2 * random.RandomBelow(board.width / 2 - (y & 1) + 3) - 2;
            const int d = random.RandomBelow(6);
            if (!IsAcceptable(board, x, y, d))
                continue;
            // The build command's pool check rules this out; without a piece
            // the port is dropped rather than leaving a direction without a port.
            if (portPool.IsEmpty())
                break;
            ExpectWritten(board.SetPortKind(x, y, portPool.TakeFront()));
            ExpectWritten(board.SetPortDirection(x, y, d));
            context.Step();
            break;
        }
    }
}

}  // namespace hexwright
