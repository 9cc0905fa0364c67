#include "generate/PortPlacement.h"

#include <cstdint>
#include <span>

namespace hexwright {

namespace {

constexpr int kAttemptLimit = 10000;
constexpr uint64_t kDrawsPerCandidate = 3;
// Candidates drawn before asking whether any could be accepted at all: nearly
// every port that has a place finds it sooner, so the question is asked
// almost only for ports that will be dropped.
constexpr int kAttemptsBeforeCheck = 64;

bool HoldsPortFacing(const CWorldBoard& board, int x, int y, int direction) {
    return board.IsInFrame(x, y) && board.PortKindAt(x, y) != PortKind::NoPort &&
           board.PortDirectionAt(x, y) == direction;
}

// A port needs a free sea position of the frame, a land hex to face, and an
// edge that shares no corner with the edge of a port already facing that hex.
bool IsAcceptable(const CWorldBoard& board, int x, int y, int d) {
    if (board.IsOnBoard(x, y) && board.Terrain(x, y) != TerrainKind::Sea)
        return false;
    if (!board.IsInFrame(x, y))
        return false;
    if (board.PortKindAt(x, y) != PortKind::NoPort)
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

// Every candidate a port would accept, as bits: for each direction, bit x + 2
// of row y + 1 stands for the frame position (x, y). A position is open when
// it is off the board or sea, faces a land hex, holds no port and shares no
// corner with a port facing the same hex. Placing a port changes no tile, so
// only the port and the two candidates whose corner it takes need clearing.
class CPortPlaces {
public:
    explicit CPortPlaces(const CWorldBoard& board) {
        // Land of hex row y in land[y + 2]: a row of nothing lies beyond
        // either end of the frame rows.
        uint32_t land[kBoardRows + 2] = {};
        uint32_t open[kBoardRows] = {};
        for (int row = 0; row < kBoardRows; ++row)
            open[row] = board.FrameRowBits(row - 1);
        for (int y = 0; y < kMaxBoardHeight; ++y) {
            const auto [notSea, landBits] = board.TerrainRowBitsEach(
                y, [](int terrain) { return terrain != TerrainKind::Sea; }, IsLand);
            open[y + 1] &= ~(notSea << 2);
            land[y + 2] = landBits << 2;
        }
        for (int d = 0; d < 6; ++d) {
            const uint32_t* facing = &land[1 + kDirectionDy[d]];
            for (int row = 0; row < kBoardRows; ++row)
                open_[d][row] = PositionsWithNeighbourIn(facing[row], d) & open[row];
        }
        board.ForEachFramePosition([&](int x, int y) {
            const BoardCell& cell = board.cells[y + 1][x + 2];
            if (cell.portKind != PortKind::NoPort)
                Place(x, y, cell.portDirection);
        });
    }

    // The same answer as IsAcceptable, for any candidate the draws produce.
    // The draws give a direction from 0 to 5, a frame row inside the masks
    // and a position inside its word, so the read needs no test: it runs for
    // every candidate, and most are refused.
    bool IsAcceptable(int x, int y, int d) const {
        return ((open_[d][(y + 1) & (kMaskRows - 1)] >> ((x + 2) & 31)) & 1) != 0;
    }

    // Every frame position is a candidate the draws can produce.
    bool AnyCandidateAcceptable() const {
        uint32_t any = 0;
        for (const uint32_t bits : std::span(&open_[0][0], 6 * kMaskRows))
            any |= bits;
        return any != 0;
    }

    void Place(int x, int y, int direction) {
        for (int d = 0; d < 6; ++d)
            Close(x, y, d);
        if (direction < 0 || direction > 5)
            return;
        // A port facing the same hex from either side would share a corner.
        const int before = TurnDirection(direction, -1);
        const int after = TurnDirection(direction, 1);
        Close(x + kDirectionDx[after], y + kDirectionDy[after], before);
        Close(x + kDirectionDx[before], y + kDirectionDy[before], after);
    }

private:
    // The frame rows, rounded up to a power of two: rows past the frame stay
    // closed.
    static constexpr int kMaskRows = 16;
    static_assert(kBoardRows <= kMaskRows);

    static bool InMasks(int row, int bit) {
        return row >= 0 && row < kBoardRows && bit >= 0 && bit < 32;
    }
    void Close(int x, int y, int d) {
        if (InMasks(y + 1, x + 2))
            open_[d][y + 1] &= ~(uint32_t{1} << (x + 2));
    }

    uint32_t open_[6][kMaskRows] = {};
};

// The placement as the rules tell it: each port draws candidates (a frame
// row, a position along it, a direction) until one is acceptable, for at most
// 10000 candidates; a port without a place is left out.
void PlacePortsLiterally(BuildContext& context, int portCount, CTilePool& portPool) {
    CWorldBoard& board = context.board();
    const int rows = board.height + 2;
    const int halfWidth = board.width / 2;
    for (int port = 0; port < portCount; ++port) {
        for (int attempt = 0; attempt < kAttemptLimit; ++attempt) {
            const int y = context.random.RandomBelow(rows) - 1;
            const int x = (y & 1) + 2 * context.random.RandomBelow(halfWidth - (y & 1) + 3) - 2;
            const int d = context.random.RandomBelow(6);
            if (!IsAcceptable(board, x, y, d))
                continue;
            if (portPool.IsEmpty())
                break;
            ExpectWritten(board.SetPortKind(x, y, portPool.TakeFront()));
            ExpectWritten(board.SetPortDirection(x, y, d));
            context.Step();
            break;
        }
    }
}

}  // namespace

void PlacePorts(BuildContext& context, int portCount, CTilePool& portPool) {
    if (context.shortCuts == ShortCuts::Literal) {
        PlacePortsLiterally(context, portCount, portPool);
        return;
    }
    CWorldBoard& board = context.board();
    // Drawn on a copy, kept in a register through the candidate loop, and
    // handed back whenever anyone else could look at it.
    CRandomGenerator random = context.random;
    const int rows = board.height + 2;
    const int halfWidth = board.width / 2;
    CPortPlaces places(board);
    for (int port = 0; port < portCount; ++port) {
        for (int attempt = 0; attempt < kAttemptLimit; ++attempt) {
            // Acceptance reads only the board and the ports placed, which no
            // rejected candidate changes: when nothing can be accepted, this
            // port and every later one spend all their candidates and are
            // dropped.
            if (attempt == kAttemptsBeforeCheck && !places.AnyCandidateAcceptable()) {
                const uint64_t candidatesLeft = uint64_t(kAttemptLimit - attempt) +
                                                uint64_t(portCount - port - 1) * kAttemptLimit;
                random.Discard(candidatesLeft * kDrawsPerCandidate);
                context.random = random;
                return;
            }
            const auto [row, column, direction] = random.RandomValues<3>();
            const int y = CRandomGenerator::ScaleNonNegative(row, rows) - 1;
            const int x = (y & 1) +
                          2 * CRandomGenerator::ScaleNonNegative(column, halfWidth - (y & 1) + 3) -
                          2;
            const int d = CRandomGenerator::ScaleNonNegative(direction, 6);
            if (!places.IsAcceptable(x, y, d))
                continue;
            // The build command's pool check rules this out; without a piece
            // the port is dropped rather than leaving a direction without a port.
            if (portPool.IsEmpty())
                break;
            ExpectWritten(board.SetPortKind(x, y, portPool.TakeFront()));
            ExpectWritten(board.SetPortDirection(x, y, d));
            // Should the board ever refuse the piece, the position stays open,
            // as the candidate-by-candidate test would see it.
            if (board.PortKindAt(x, y) != PortKind::NoPort)
                places.Place(x, y, d);
            context.random = random;
            context.Step();
            break;
        }
    }
    context.random = random;
}

}  // namespace hexwright
