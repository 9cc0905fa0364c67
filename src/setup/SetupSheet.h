#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/HexGrid.h"
#include "board/WorldBoard.h"
#include "settings/PieceCounts.h"

namespace hexwright {

// The game boxes that hold pieces, in the order of the Sets page.
namespace GameBox {
enum : int {
    None = -1,
    Classic = 0,
    ClassicExtension = 1,
    Tides = 2,
    TidesExtension = 3,
};
}  // namespace GameBox
inline constexpr int kGameBoxCount = 4;

// What to take out of the boxes for a world: every count is the world's own.
struct SetupList {
    static constexpr int kTileKinds = 8;  // by terrain code: 0 sea, 1 to 7 land
    static constexpr int kChipValues = 13;
    static constexpr int kHarbourKinds = 6;  // by port kind: 0 the 3:1 harbour

    std::array<int, kTileKinds> tiles{};
    // Hexes a damaged code left without a tile.
    int emptyHexes = 0;
    std::array<int, kChipValues> chips{};
    std::array<int, kHarbourKinds> harbours{};

    // With the settings known: for each kind on the board, the one chosen box
    // that holds it, or GameBox::None where several or none do.
    bool boxesKnown = false;
    std::array<int, kTileKinds> tileBoxes{};
    std::array<int, kChipValues> chipBoxes{};
    std::array<int, kHarbourKinds> harbourBoxes{};

    int TileCount() const;
    int ChipCount() const;
    int HarbourCount() const;
};

enum class PieceGroup { Tile, Chip, Harbour };

// The one box among the chosen sets that holds pieces of the kind (terrain
// code, chip value or port kind), by the piece counts of one box of each
// kind; GameBox::None where several or none do.
int SoleGameBox(const SetSelection& sets, PieceGroup group, int kind);

// The board's pieces, and with the sets the boxes they come from.
SetupList ListSetup(const CWorldBoard& board, const std::optional<SetSelection>& sets = {});

// A harbour as it is laid: where it lies, what it trades, the land hexes its
// two landing places touch (the hex it faces first) and where it faces.
struct LaidHarbour {
    HexPosition position{};
    int kind = 0;
    int facing = 0;
    std::vector<HexPosition> touches;
};

// Where a hex stands in the layout: its row from the top and its place in
// the row from the left, both from 0.
struct LayoutPlace {
    int row = 0;
    int place = 0;
};

// The board row by row from the top, hexes from the left, then the harbours
// in the same order: the order in which a board is laid on the table.
struct SetupLayout {
    std::vector<std::vector<HexPosition>> rows;
    std::vector<LaidHarbour> harbours;

    // The place of a hex of the board; nothing for any other position.
    std::optional<LayoutPlace> PlaceOf(HexPosition hex) const;
    int HexCount() const;
};

SetupLayout LayOutBoard(const CWorldBoard& board);

}  // namespace hexwright
