#include "generate/PortPlacement.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define HEXWRIGHT_CANDIDATE_LANES 1
#endif

namespace hexwright {

namespace {

constexpr int kAttemptLimit = 10000;
constexpr int kDrawsPerCandidate = 3;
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

struct PortCandidate {
    int x = 0;
    int y = 0;
    int direction = 0;
};

#ifdef HEXWRIGHT_CANDIDATE_LANES
// Port candidates eight at a time, in the lanes of AVX2 registers: the loop
// over candidates is bound by its multiplies, which a lane does eight of at
// once. Candidate k of a block takes draws 3k + 1 to 3k + 3 after the block's
// starting state.
constexpr int kLanes = 8;
using LaneWords = std::array<uint32_t, kLanes>;
struct LaneMaps {
    LaneWords multipliers;
    LaneWords increments;
};
// The maps from a block's starting state to each lane's row, position and
// direction draws.
constexpr auto kLaneDraws = [] {
    std::array<LaneMaps, kDrawsPerCandidate> draws{};
    for (int draw = 0; draw < kDrawsPerCandidate; ++draw) {
        for (int k = 0; k < kLanes; ++k) {
            const auto skip = CRandomGenerator::SkipOf(uint64_t(k * kDrawsPerCandidate + draw + 1));
            draws[draw].multipliers[k] = skip.multiplier;
            draws[draw].increments[k] = skip.increment;
        }
    }
    return draws;
}();
// The maps of 0 to 8 whole candidates.
constexpr auto kCandidateSkips = [] {
    std::array<CRandomGenerator::Skip, kLanes + 1> skips{};
    for (int k = 0; k <= kLanes; ++k)
        skips[k] = CRandomGenerator::SkipOf(uint64_t(k * kDrawsPerCandidate));
    return skips;
}();

bool HasCandidateLanes() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

__attribute__((target("avx2"))) inline __m256i LoadLanes(const LaneWords& words) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words.data()));
}
// Each lane's draw `draw` scaled below n, as ScaleStateBelow does (the
// product of a 15-bit value and an n up to 65536 fits a lane).
__attribute__((target("avx2"))) inline __m256i DrawBelowInLanes(__m256i start, int draw,
                                                                __m256i n) {
    const LaneMaps& maps = kLaneDraws[draw];
    const __m256i states = _mm256_add_epi32(_mm256_mullo_epi32(start, LoadLanes(maps.multipliers)),
                                            LoadLanes(maps.increments));
    const __m256i values =
        _mm256_and_si256(_mm256_srli_epi32(states, 16), _mm256_set1_epi32(0x7FFF));
    return _mm256_srli_epi32(_mm256_mullo_epi32(values, n), 15);
}
__attribute__((target("avx2"))) inline int Lane(__m256i lanes, int k) {
    return _mm256_cvtsi256_si32(_mm256_permutevar8x32_epi32(lanes, _mm256_set1_epi32(k)));
}
#endif

// Every candidate a port would accept, as bits: for each direction, bit x + 2
// of row y + 1 stands for the frame position (x, y). A position is open when
// it is off the board or sea, faces a land hex, holds no port and shares no
// corner with a port facing the same hex. Placing a port changes no tile, so
// only the port and the two candidates whose corner it takes need clearing.
// Made from a board without ports.
class CPortPlaces {
public:
    explicit CPortPlaces(const CWorldBoard& board)
        : rows_(std::min(board.height + 2, kBoardRows)),
          positions_(std::min(board.width / 2 + 3, kMaxPositions)) {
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
                open_[row][d] = PositionsWithNeighbourIn(facing[row], d) & open[row];
        }
    }

    // Draws candidates, at most `limit` of them, until one is open, with the
    // same answers as IsAcceptable. True with that candidate in `found`;
    // false when none was. The draws give a frame row below rows_, a position
    // below 2 * positions_ and a direction below 6, all inside the masks, so
    // they are read without a test: this runs for every candidate, and most
    // are refused. A processor with AVX2 weighs the candidates eight at a
    // time; others, and the page's core, take the loop here, and the page's
    // tests hold the two to the same worlds.
    bool DrawOpen(CRandomGenerator& random, int limit, PortCandidate& found) const {
#ifdef HEXWRIGHT_CANDIDATE_LANES
        if (HasCandidateLanes())
            return DrawOpenInLanes(random, limit, found);
#endif
        for (int left = limit; left > 0; --left) {
            const auto [rowState, positionState, directionState] =
                random.RandomStates<kDrawsPerCandidate>();
            // Frame row r is hex row r - 1; its positions start at x = -2
            // on even hex rows and x = -1 on odd ones, two apart.
            const int row = CRandomGenerator::ScaleStateBelow(rowState, rows_);
            const int oddRow = (row & 1) ^ 1;
            const int bit =
                oddRow + 2 * CRandomGenerator::ScaleStateBelow(positionState, positions_ - oddRow);
            const int d = CRandomGenerator::ScaleStateBelow(directionState, 6);
            if (((open_[row][d] >> bit) & 1) != 0) {
                found = {bit - 2, row - 1, d};
                return true;
            }
        }
        return false;
    }

#ifdef HEXWRIGHT_CANDIDATE_LANES
    // DrawOpen eight candidates at a time.
    __attribute__((target("avx2"))) bool DrawOpenInLanes(CRandomGenerator& random, int limit,
                                                         PortCandidate& found) const {
        static_assert(kDirectionSlots == 8, "a row's masks start at its row number times 8");
        const __m256i one = _mm256_set1_epi32(1);
        const __m256i rows = _mm256_set1_epi32(rows_);
        const __m256i positions = _mm256_set1_epi32(positions_);
        const __m256i directions = _mm256_set1_epi32(6);
        const __m256i highestBit = _mm256_set1_epi32(31);
        const int* masks = reinterpret_cast<const int*>(&open_[0][0]);
        for (int left = limit; left > 0; left -= kLanes) {
            const __m256i start = _mm256_set1_epi32(int(random.State()));
            const __m256i row = DrawBelowInLanes(start, 0, rows);
            const __m256i oddRow = _mm256_xor_si256(_mm256_and_si256(row, one), one);
            const __m256i position =
                DrawBelowInLanes(start, 1, _mm256_sub_epi32(positions, oddRow));
            const __m256i bit = _mm256_add_epi32(oddRow, _mm256_slli_epi32(position, 1));
            const __m256i d = DrawBelowInLanes(start, 2, directions);
            const __m256i slot = _mm256_add_epi32(_mm256_slli_epi32(row, 3), d);
            const __m256i words = _mm256_i32gather_epi32(masks, slot, 4);
            // Each candidate's bit moved to the top of its lane, where the
            // mask of lanes is taken from.
            const __m256i open = _mm256_sllv_epi32(words, _mm256_sub_epi32(highestBit, bit));
            uint32_t hits = uint32_t(_mm256_movemask_ps(_mm256_castsi256_ps(open)));
            if (left < kLanes)
                hits &= (1u << left) - 1;
            if (hits != 0) {
                const int k = std::countr_zero(hits);
                random.Apply(kCandidateSkips[k + 1]);
                found = {Lane(bit, k) - 2, Lane(row, k) - 1, Lane(d, k)};
                return true;
            }
            random.Apply(kCandidateSkips[std::min(left, kLanes)]);
        }
        return false;
    }
#endif

    // Every frame position is a candidate the draws can produce.
    bool AnyCandidateAcceptable() const {
        uint32_t any = 0;
        for (const uint32_t bits : std::span(&open_[0][0], kBoardRows * kDirectionSlots))
            any |= bits;
        return any != 0;
    }

    // A port was placed at (x, y) facing direction, 0 to 5.
    void Place(int x, int y, int direction) {
        for (int d = 0; d < 6; ++d)
            Close(x, y, d);
        // A port facing the same hex from either side would share a corner.
        const int before = TurnDirection(direction, -1);
        const int after = TurnDirection(direction, 1);
        Close(x + kDirectionDx[after], y + kDirectionDy[after], before);
        Close(x + kDirectionDx[before], y + kDirectionDy[before], after);
    }

private:
    // Six directions in eight slots: a row's masks are found by a shift.
    static constexpr int kDirectionSlots = 8;
    // Bits 0 to 31 of a row: an even hex row's positions from x = -2, two apart.
    static constexpr int kMaxPositions = 16;

    static bool InMasks(int row, int bit) {
        return row >= 0 && row < kBoardRows && bit >= 0 && bit < 32;
    }
    void Close(int x, int y, int d) {
        if (InMasks(y + 1, x + 2))
            open_[y + 1][d] &= ~(uint32_t{1} << (x + 2));
    }

    // The candidates' frame rows, and positions on an even hex row.
    int rows_;
    int positions_;
    uint32_t open_[kBoardRows][kDirectionSlots] = {};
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

// A build hands over a board without ports: one pass over the cells of the
// frame's rows, with no branch per cell, tells it so.
bool HoldsNoPort(const CWorldBoard& board) {
    int32_t portKinds = PortKind::NoPort;
    for (int row = 0; row < std::min(board.height + 2, kBoardRows); ++row) {
        for (const BoardCell& cell : board.cells[row])
            portKinds &= cell.portKind;
    }
    return portKinds == PortKind::NoPort;
}

}  // namespace

void PlacePorts(BuildContext& context, int portCount, CTilePool& portPool) {
    CWorldBoard& board = context.board();
    // The masks start from a board without ports; ports already there are
    // the literal placement's to respect.
    if (context.shortCuts == ShortCuts::Literal || !HoldsNoPort(board)) {
        PlacePortsLiterally(context, portCount, portPool);
        return;
    }
    // Drawn on a copy, kept in a register through the candidate loop, and
    // handed back whenever anyone else could look at it.
    CRandomGenerator random = context.random;
    CPortPlaces places(board);
    for (int port = 0; port < portCount; ++port) {
        PortCandidate found;
        if (!places.DrawOpen(random, kAttemptsBeforeCheck, found)) {
            // Acceptance reads only the board and the ports placed, which no
            // rejected candidate changes: when nothing can be accepted, this
            // port and every later one spend all their candidates and are
            // dropped.
            if (!places.AnyCandidateAcceptable()) {
                const uint64_t candidatesLeft = uint64_t(kAttemptLimit - kAttemptsBeforeCheck) +
                                                uint64_t(portCount - port - 1) * kAttemptLimit;
                random.Discard(candidatesLeft * uint64_t{kDrawsPerCandidate});
                break;
            }
            if (!places.DrawOpen(random, kAttemptLimit - kAttemptsBeforeCheck, found))
                continue;
        }
        // The build command's pool check rules this out; without a piece
        // the port is dropped rather than leaving a direction without a port.
        if (portPool.IsEmpty())
            continue;
        const auto [x, y, d] = found;
        // Every open position lies in the frame.
        ExpectWritten(board.SetPortInFrame(x, y, portPool.TakeFront(), d));
        // Should the board ever refuse the piece, the position stays open,
        // as the candidate-by-candidate test would see it.
        if (board.cells[y + 1][x + 2].portKind != PortKind::NoPort)
            places.Place(x, y, d);
        context.random = random;
        context.Step();
    }
    context.random = random;
}

}  // namespace hexwright
