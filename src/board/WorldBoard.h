#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "board/BoardCell.h"
#include "board/BoardShapes.h"
#include "board/HexGrid.h"

namespace hexwright {

// A fixed-size value with no pointers: boards are copied and compared whole.
// Two layers share the cell array: the land layer of hex (x, y) lives at
// cells[y][x], the port layer of frame position (x, y) at cells[y + 1][x + 2];
// the parities guarantee the two never use the same cell.
class CWorldBoard {
public:
    int32_t sizeType = BoardSizeType::FullGrid;
    int32_t width = kMaxBoardWidth;
    int32_t height = kMaxBoardHeight;
    BoardCell cells[kBoardRows][kBoardColumns];

    void Clear();
    bool SetSizeType(int type);
    // The header's extents, never beyond the cell array: the header could in
    // principle disagree with the storage.
    int StoredRows() const { return std::clamp(height, 0, kMaxBoardHeight); }
    int StoredColumns() const { return std::clamp(width, 0, kMaxBoardWidth); }

    // Inline: the island placement asks it tens of thousands of times a build.
    bool IsOnBoard(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height || ((x ^ y) & 1) != 0)
            return false;
        // The header could in principle disagree with the storage; never accept
        // a position outside the cell array.
        if (x >= kMaxBoardWidth || y >= kMaxBoardHeight)
            return false;
        if (!IsHexagonSize(sizeType))
            return true;
        const detail::RowSpan& span = detail::kHexagonRows[sizeType - 6][y];
        return x >= span.first && x <= span.last;
    }
    bool IsInFrame(int x, int y) const;
    // The frame positions of row y as bits: bit x + 2 for position (x, y).
    // The frame is the ring round the board's extent, on rows -1 to height
    // and x from -2 to width + 1, less the one position a size type's frame
    // picture may leave out.
    uint32_t FrameRowBits(int y) const;
    // The hexes of row y as bits: bit x for hex (x, y), exactly where
    // IsOnBoard holds.
    uint32_t OnBoardRowBits(int y) const;
    // The same for the hexes of row y whose terrain holds.
    template <typename Holds>
    uint32_t TerrainRowBits(int y, Holds holds) const {
        return TerrainRowBitsEach(y, holds)[0];
    }
    // One such mask per test, from one walk along the row.
    template <typename... Holds>
    std::array<uint32_t, sizeof...(Holds)> TerrainRowBitsEach(int y, Holds... holds) const {
        std::array<uint32_t, sizeof...(Holds)> bits{};
        for (uint32_t hexes = OnBoardRowBits(y); hexes != 0; hexes &= hexes - 1) {
            const int x = std::countr_zero(hexes);
            const int terrain = cells[y][x].terrain;
            std::size_t test = 0;
            ((bits[test++] |= uint32_t{holds(terrain)} << x), ...);
        }
        return bits;
    }

    // Guarded reads and writes are inline, below the class: every build
    // method and placement loop asks them in its innermost loop.
    // Guarded reads: 0 outside the board (land layer) or frame (port layer).
    int Terrain(int x, int y) const;
    int Number(int x, int y) const;
    int PortKindAt(int x, int y) const;
    int PortDirectionAt(int x, int y) const;

    // Guarded writes: a failing guard skips the write silently and returns
    // false.
    bool SetTerrain(int x, int y, int terrain);
    // The same for a hex known to be on the board, such as one a walk gave:
    // only the terrain is checked.
    bool SetTerrainOnBoard(int x, int y, int terrain);
    bool SetNumber(int x, int y, int number);
    bool SetPortKind(int x, int y, int kind);
    bool SetPortDirection(int x, int y, int direction);
    // Both port writes for a position known to be in the frame, such as one
    // the port placement's masks gave: each value is checked as its own write
    // checks it, and true means both were written.
    bool SetPortInFrame(int x, int y, int kind, int direction);

    bool HasNeighbourNumber(int x, int y, int value) const;

    // Every hex in board order (rows top to bottom, x ascending).
    template <typename Visit>
    void ForEachHex(Visit&& visit) const {
        for (int y = 0; y < height; ++y)
            VisitRow(y, visit);
    }
    // The same with the rows taken from the bottom up.
    template <typename Visit>
    void ForEachHexBottomUp(Visit&& visit) const {
        for (int y = height - 1; y >= 0; --y)
            VisitRow(y, visit);
    }
    // Whether holds(nx, ny) for some neighbour of (x, y) on the board; asks
    // in direction order and stops at the first. The guarded reads give 0
    // (Sea) off the board, so a walk over all six directions would see sea
    // around every edge hex.
    template <typename Test>
    bool AnyNeighbourOnBoard(int x, int y, Test&& holds) const {
        for (int d = 0; d < 6; ++d) {
            const int nx = x + kDirectionDx[d];
            const int ny = y + kDirectionDy[d];
            if (IsOnBoard(nx, ny) && holds(nx, ny))
                return true;
        }
        return false;
    }
    // Calls visit(x, y) for every frame position in code order: rows -1 to
    // height, x stepping by 2.
    template <typename Visit>
    void ForEachFramePosition(Visit&& visit) const {
        for (int y = -1; y <= height; ++y) {
            for (uint32_t bits = FrameRowBits(y); bits != 0; bits &= bits - 1)
                visit(std::countr_zero(bits) - 2, y);
        }
    }

    // Empty-region analysis: connected components of on-board Empty hexes.
    int EmptyRegionCount() const;
    int LargestEmptyRegion() const;  // 0 when there is no empty hex

    struct RegionSizes {
        int count = 0;
        int smallest = -1;
        int largest = 0;
    };
    // All three figures of the empty-region analysis from one walk.
    RegionSizes MeasureEmptyRegions() const;

    // Number of positions in row y that are off the board or not Empty.
    int RowFillCount(int y) const;

    friend bool operator==(const CWorldBoard&, const CWorldBoard&) = default;

    // (width / 2, height / 2), moved one left when the parities differ.
    HexPosition CentreHex() const;

private:
    template <typename Visit>
    void VisitRow(int y, Visit& visit) const {
        for (uint32_t hexes = OnBoardRowBits(y); hexes != 0; hexes &= hexes - 1)
            visit(std::countr_zero(hexes), y);
    }
};

inline bool CWorldBoard::IsInFrame(int x, int y) const {
    const int bit = x + 2;
    return bit >= 0 && bit < 32 && ((FrameRowBits(y) >> bit) & 1) != 0;
}

inline uint32_t CWorldBoard::FrameRowBits(int y) const {
    if (y < -1 || y > height || y + 1 >= kBoardRows)
        return 0;
    // Positions -2 to width + 1 whose parity matches the row's.
    uint32_t bits = detail::RowParityBits(y, width + 4 < kBoardColumns ? width + 4 : kBoardColumns);
    if (sizeType >= 0 && sizeType < kSizeTypeCount && detail::kFrameHoles[sizeType].y == y) {
        const int hole = detail::kFrameHoles[sizeType].x + 2;
        if (hole >= 0 && hole < 32)
            bits &= ~(uint32_t{1} << hole);
    }
    return bits;
}

inline uint32_t CWorldBoard::OnBoardRowBits(int y) const {
    if (y < 0 || y >= height || y >= kMaxBoardHeight)
        return 0;
    const uint32_t bits = detail::RowParityBits(y, width < kMaxBoardWidth ? width : kMaxBoardWidth);
    if (!IsHexagonSize(sizeType))
        return bits;
    const detail::RowSpan& span = detail::kHexagonRows[sizeType - 6][y];
    return bits & detail::BitRange(span.first < 0 ? 0 : span.first, span.last);
}

inline int CWorldBoard::Terrain(int x, int y) const {
    return IsOnBoard(x, y) ? cells[y][x].terrain : 0;
}

inline int CWorldBoard::Number(int x, int y) const {
    return IsOnBoard(x, y) ? cells[y][x].number : 0;
}

inline int CWorldBoard::PortKindAt(int x, int y) const {
    return IsInFrame(x, y) ? cells[y + 1][x + 2].portKind : 0;
}

inline int CWorldBoard::PortDirectionAt(int x, int y) const {
    return IsInFrame(x, y) ? cells[y + 1][x + 2].portDirection : 0;
}

inline bool CWorldBoard::SetTerrain(int x, int y, int terrain) {
    return IsOnBoard(x, y) && SetTerrainOnBoard(x, y, terrain);
}

inline bool CWorldBoard::SetTerrainOnBoard(int x, int y, int terrain) {
    assert(IsOnBoard(x, y));
    if (terrain < TerrainKind::Empty || terrain > TerrainKind::Desert)
        return false;
    cells[y][x].terrain = terrain;
    return true;
}

inline bool CWorldBoard::SetNumber(int x, int y, int number) {
    if (!IsOnBoard(x, y) || !IsValidChip(number))
        return false;
    cells[y][x].number = number;
    return true;
}

inline bool CWorldBoard::SetPortKind(int x, int y, int kind) {
    if (!IsInFrame(x, y) || kind < PortKind::NoPort || kind > PortKind::Wheat)
        return false;
    cells[y + 1][x + 2].portKind = kind;
    return true;
}

inline bool CWorldBoard::SetPortDirection(int x, int y, int direction) {
    if (!IsInFrame(x, y) || direction < 0 || direction > 5)
        return false;
    cells[y + 1][x + 2].portDirection = direction;
    return true;
}

inline bool CWorldBoard::SetPortInFrame(int x, int y, int kind, int direction) {
    assert(IsInFrame(x, y));
    BoardCell& cell = cells[y + 1][x + 2];
    const bool kindFits = kind >= PortKind::NoPort && kind <= PortKind::Wheat;
    const bool directionFits = direction >= 0 && direction <= 5;
    if (kindFits)
        cell.portKind = kind;
    if (directionFits)
        cell.portDirection = direction;
    return kindFits && directionFits;
}

// Wraps a board write that only a programming error can reject, such as one at
// a position the board's own walk gave: a debug build stops there, other
// builds skip the write like every guarded write.
inline void ExpectWritten([[maybe_unused]] bool written) {
    assert(written && "a board write that cannot fail was rejected");
}

}  // namespace hexwright
