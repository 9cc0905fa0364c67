#include "generate/PortPlacement.h"

#include <bit>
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

// Where a port could go as far as the tiles tell, for every direction: a bit
// (x + 2 of row y + 1) per frame position that is off the board or sea and
// faces a land hex in that direction. Placing ports changes no tile, so the
// masks hold for the whole placement; only the ports need reading.
class Coast {
public:
    explicit Coast(const CWorldBoard& board) : board_(board) {
        uint32_t land[kBoardRows] = {};
        uint32_t open[kBoardRows] = {};
        for (int row = 0; row < kBoardRows; ++row) {
            frame_[row] = board.FrameRowBits(row - 1);
            open[row] = frame_[row];
        }
        board.ForEachHex([&](int x, int y) {
            const int terrain = board.cells[y][x].terrain;
            const uint32_t bit = uint32_t{1} << (x + 2);
            if (terrain != Sea)
                open[y + 1] &= ~bit;
            if (IsLand(terrain))
                land[y + 1] |= bit;
        });
        for (int d = 0; d < 6; ++d) {
            const int dx = kDirectionDx[d];
            for (int row = 0; row < kBoardRows; ++row) {
                const int landRow = row + kDirectionDy[d];
                if (landRow < 0 || landRow >= kBoardRows)
                    continue;
                const uint32_t targets = dx >= 0 ? land[landRow] >> dx : land[landRow] << -dx;
                facing_[d][row] = targets & open[row];
            }
        }
    }

    // The same answer as IsAcceptable, for any candidate the draws produce.
    bool IsAcceptable(int x, int y, int d) const {
        const int row = y + 1;
        const int bit = x + 2;
        if (!Holds(facing_[d], row, bit) || board_.cells[row][bit].portKind != NoPort)
            return false;
        const int before = TurnDirection(d, -1);
        const int after = TurnDirection(d, 1);
        return !HoldsPortFacing(x + kDirectionDx[before], y + kDirectionDy[before], after) &&
               !HoldsPortFacing(x + kDirectionDx[after], y + kDirectionDy[after], before);
    }

    // Every candidate the three draws can produce, whatever the draws are:
    // each frame position is one of them.
    bool AnyCandidateAcceptable() const {
        for (int d = 0; d < 6; ++d) {
            for (int row = 0; row < kBoardRows; ++row) {
                for (uint32_t bits = facing_[d][row]; bits != 0; bits &= bits - 1) {
                    if (IsAcceptable(std::countr_zero(bits) - 2, row - 1, d))
                        return true;
                }
            }
        }
        return false;
    }

private:
    static bool Holds(const uint32_t (&rows)[kBoardRows], int row, int bit) {
        return row >= 0 && row < kBoardRows && bit >= 0 && bit < 32 &&
               ((rows[row] >> bit) & 1) != 0;
    }
    bool HoldsPortFacing(int x, int y, int direction) const {
        if (!Holds(frame_, y + 1, x + 2))
            return false;
        const BoardCell& cell = board_.cells[y + 1][x + 2];
        return cell.portKind != NoPort && cell.portDirection == direction;
    }

    const CWorldBoard& board_;
    uint32_t frame_[kBoardRows] = {};
    uint32_t facing_[6][kBoardRows] = {};
};

}  // namespace

void PlacePorts(BuildContext& context, int portCount, TilePool& portPool, HopelessSearch search) {
    CWorldBoard& board = context.board();
    const bool shortcuts = search == HopelessSearch::Jump;
    const Coast coast(board);
    const auto acceptable = [&](int x, int y, int d) {
        return shortcuts ? coast.IsAcceptable(x, y, d) : IsAcceptable(board, x, y, d);
    };
    for (int port = 0; port < portCount; ++port) {
        for (int attempt = 0; attempt < kAttemptLimit; ++attempt) {
            // Acceptance reads only the board and the ports placed, which no
            // rejected candidate changes: when nothing can be accepted, this
            // port and every later one spend all their candidates and are
            // dropped.
            if (shortcuts && attempt == kAttemptsBeforeCheck && !coast.AnyCandidateAcceptable()) {
                const uint64_t candidatesLeft = uint64_t(kAttemptLimit - attempt) +
                                                uint64_t(portCount - port - 1) * kAttemptLimit;
                context.random.Discard(candidatesLeft * kDrawsPerCandidate);
                return;
            }
            RandomGenerator& random = context.random;
            const int y = random.RandomBelow(board.height + 2) - 1;
            const int x = (y & 1) + 2 * random.RandomBelow(board.width / 2 - (y & 1) + 3) - 2;
            const int d = random.RandomBelow(6);
            if (!acceptable(x, y, d))
                continue;
            // The build command's pool check rules this out; without a piece
            // the port is dropped rather than leaving a direction without a port.
            if (portPool.IsEmpty())
                break;
            board.SetPortKind(x, y, portPool.TakeFront());
            board.SetPortDirection(x, y, d);
            context.Step();
            break;
        }
    }
}

}  // namespace hexwright
