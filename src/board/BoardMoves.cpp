// Region analysis, shifts, turns and overlays: the board operations the island
// placement and river carving rely on.
#include "board/WorldBoard.h"

namespace hexwright {

namespace {

using Hex = HexPosition;

// One sixth-turn clockwise of an offset with matching parities.
Hex TurnOffset(Hex offset) {
    return {(offset.x - 3 * offset.y) / 2, (offset.x + offset.y) / 2};
}

void ClearLandLayer(CWorldBoard& board) {
    board.ForEachHex([&](int x, int y) {
        board.cells[y][x].terrain = Empty;
        board.cells[y][x].number = 0;
    });
}

}  // namespace

HexPosition CWorldBoard::CentreHex() const {
    HexPosition centre{width / 2, height / 2};
    if (((centre.x ^ centre.y) & 1) != 0) --centre.x;
    return centre;
}

CWorldBoard::RegionSizes CWorldBoard::MeasureEmptyRegions() const {
    bool seen[kMaxBoardHeight][kMaxBoardWidth] = {};
    Hex stack[kMaxBoardHeight * kMaxBoardWidth];
    RegionSizes sizes;
    ForEachHex([&](int startX, int startY) {
        if (seen[startY][startX] || cells[startY][startX].terrain != Empty) return;
        int top = 0;
        int regionSize = 0;
        stack[top++] = {startX, startY};
        seen[startY][startX] = true;
        while (top > 0) {
            const Hex hex = stack[--top];
            ++regionSize;
            for (int d = 0; d < 6; ++d) {
                const int nx = hex.x + kDirectionDx[d];
                const int ny = hex.y + kDirectionDy[d];
                if (!IsOnBoard(nx, ny) || seen[ny][nx] || cells[ny][nx].terrain != Empty) continue;
                seen[ny][nx] = true;
                stack[top++] = {nx, ny};
            }
        }
        ++sizes.count;
        if (sizes.smallest < 0 || regionSize < sizes.smallest) sizes.smallest = regionSize;
        if (regionSize > sizes.largest) sizes.largest = regionSize;
    });
    return sizes;
}

int CWorldBoard::EmptyRegionCount() const { return MeasureEmptyRegions().count; }
int CWorldBoard::SmallestEmptyRegion() const { return MeasureEmptyRegions().smallest; }
int CWorldBoard::LargestEmptyRegion() const { return MeasureEmptyRegions().largest; }

int CWorldBoard::RowFillCount(int y) const {
    if (y < 0 || y >= height) return 0;
    int count = 0;
    for (int x = y & 1; x < width; x += 2) {
        if (!IsOnBoard(x, y) || cells[y][x].terrain != Empty) ++count;
    }
    return count;
}

bool CWorldBoard::ShiftBy(int dx, int dy, bool (*isEdge)(const CWorldBoard&, int x, int y)) {
    for (int y = 0; y < height; ++y) {
        for (int x = y & 1; x < width; x += 2) {
            if (isEdge(*this, x, y) && (!IsOnBoard(x, y) || cells[y][x].terrain != Empty)) {
                return false;
            }
        }
    }
    CWorldBoard moved = *this;
    ClearLandLayer(moved);
    ForEachHex([&](int x, int y) {
        const BoardCell& cell = cells[y][x];
        if (cell.terrain == Empty && cell.number == 0) return;
        moved.SetTerrain(x + dx, y + dy, cell.terrain);
        moved.SetNumber(x + dx, y + dy, cell.number);
    });
    *this = moved;
    return true;
}

bool CWorldBoard::ShiftNorthEast() {
    return ShiftBy(1, -1, [](const CWorldBoard& b, int x, int y) {
        return y == 0 || (x == b.width - 1 && (y & 1) == 0);
    });
}

bool CWorldBoard::ShiftEast() {
    return ShiftBy(2, 0,
                   [](const CWorldBoard& b, int x, int y) { return x == b.width - 1 - (y & 1); });
}

bool CWorldBoard::ShiftDown() {
    return ShiftBy(0, 2,
                   [](const CWorldBoard& b, int x, int y) { return y == b.height - 1 - (x & 1); });
}

bool CWorldBoard::ShiftSouthWest() {
    return ShiftBy(-1, 1, [](const CWorldBoard& b, int x, int y) {
        return y == b.height - 1 || (x == 0 && (y & 1) == 0);
    });
}

bool CWorldBoard::ShiftWest() {
    return ShiftBy(-2, 0, [](const CWorldBoard&, int x, int y) { return x == (y & 1); });
}

bool CWorldBoard::ShiftNorthWest() {
    return ShiftBy(-1, -1, [](const CWorldBoard&, int x, int y) {
        return y == 0 || (x == 0 && (y & 1) == 0);
    });
}

bool CWorldBoard::ShiftUp() {
    return ShiftBy(0, -2, [](const CWorldBoard&, int x, int y) { return y == (x & 1); });
}

bool CWorldBoard::Rotate(int sixths) {
    const Hex centre = CentreHex();
    CWorldBoard turned = *this;
    turned.Clear();
    bool fits = true;
    ForEachHex([&](int x, int y) {
        const BoardCell& cell = cells[y][x];
        if (!fits || cell.terrain == Empty) return;
        Hex offset{x - centre.x, y - centre.y};
        for (int i = 0; i < sixths; ++i) offset = TurnOffset(offset);
        const int tx = centre.x + offset.x;
        const int ty = centre.y + offset.y;
        if (!turned.IsOnBoard(tx, ty)) {
            fits = false;
            return;
        }
        turned.SetTerrain(tx, ty, cell.terrain);
        turned.SetNumber(tx, ty, cell.number);
    });
    if (fits) *this = turned;
    return fits;
}

bool CWorldBoard::Overlay(const CWorldBoard& other) {
    CWorldBoard result = *this;
    const int rows = height > other.height ? height : other.height;
    const int columns = width > other.width ? width : other.width;
    for (int y = 0; y < rows; ++y) {
        for (int x = y & 1; x < columns; x += 2) {
            if (!other.IsOnBoard(x, y)) continue;
            const BoardCell& source = other.cells[y][x];
            if (source.terrain != Empty) {
                if (!result.IsOnBoard(x, y) || result.cells[y][x].terrain != Empty) return false;
                result.SetTerrain(x, y, source.terrain);
            }
            if (source.number != 0) {
                if (!result.IsOnBoard(x, y) || result.cells[y][x].number != 0) return false;
                result.SetNumber(x, y, source.number);
            }
        }
    }
    *this = result;
    return true;
}

}  // namespace hexwright
