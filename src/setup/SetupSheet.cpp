/*
 * Counts the pieces a board needs, names the game box each kind comes from where that is
 * unambiguous, and arranges hexes and harbours for laying out. ListSetup tallies the board first
 * and then asks SoleGameBox about the kinds in use. LayOutBoard works separately, collecting the
 * hexes into rows that PlaceOf and HexCount later search and count.
 */
#include "setup/SetupSheet.h"

#include <algorithm>
#include <numeric>

#include "balance/BoardFacts.h"

namespace hexwright {

namespace {

int Sum(const auto& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// The pieces of a kind in the boxes counted, in GameBox order.
int PiecesInBoxes(const std::array<int, kGameBoxCount>& boxes, PieceGroup group, int kind) {
    switch (group) {
        case PieceGroup::Tile:
            return LandCountForSets(boxes[0], boxes[1], boxes[2], boxes[3], kind);
        case PieceGroup::Chip:
            return ChipCountForSets(boxes[0], boxes[1], boxes[2], boxes[3], kind);
        case PieceGroup::Harbour:
            return PortCountForSets(boxes[0], boxes[1], boxes[2], boxes[3], kind);
    }
    return 0;
}

// A kind the board does not use gets None without a lookup, even if just one chosen box holds it.
template <size_t Kinds>
void AttributeBoxes(const SetSelection& sets, PieceGroup group,
                    const std::array<int, Kinds>& counts, std::array<int, Kinds>& boxes) {
    for (size_t kind = 0; kind < Kinds; ++kind) {
        boxes[kind] =
            counts[kind] > 0 ? SoleGameBox(sets, group, static_cast<int>(kind)) : GameBox::None;
    }
}

}  // namespace

// Tries one copy of each chosen box by itself, so owning two of a box does not make it ambiguous.
// If the first and third boxes are chosen and both hold the kind, the third finds sole already set
// and the answer is None. None also results when no chosen box holds it.
int SoleGameBox(const SetSelection& sets, PieceGroup group, int kind) {
    // Must keep the order PiecesInBoxes passes on, because the same index picks the box in both
    // arrays.
    const std::array<int, kGameBoxCount> chosen = {sets.classicSets, sets.classicExtensionSets,
                                                   sets.tidesSets, sets.tidesExtensionSets};
    int sole = GameBox::None;
    for (int box = 0; box < kGameBoxCount; ++box) {
        std::array<int, kGameBoxCount> one{};
        one[box] = 1;
        if (chosen[box] == 0 || PiecesInBoxes(one, group, kind) == 0)
            continue;
        if (sole != GameBox::None)
            return GameBox::None;
        sole = box;
    }
    return sole;
}

int SetupList::TileCount() const {
    return Sum(tiles);
}
int SetupList::ChipCount() const {
    return Sum(chips);
}
int SetupList::HarbourCount() const {
    return Sum(harbours);
}

SetupList ListSetup(const CWorldBoard& board, const std::optional<SetSelection>& sets) {
    SetupList list;
    board.ForEachHex([&](int x, int y) {
        // The range test guards the array index; a terrain outside the tile kinds is still
        // counted, as an empty hex.
        const int terrain = board.Terrain(x, y);
        if (terrain >= 0 && terrain < SetupList::kTileKinds)
            ++list.tiles[terrain];
        else
            ++list.emptyHexes;
        const int number = board.Number(x, y);
        if (number > 0 && number < SetupList::kChipValues)
            ++list.chips[number];
    });
    board.ForEachFramePosition([&](int x, int y) {
        const int kind = board.PortKindAt(x, y);
        if (kind >= 0 && kind < SetupList::kHarbourKinds)
            ++list.harbours[kind];
    });
    list.tileBoxes.fill(GameBox::None);
    list.chipBoxes.fill(GameBox::None);
    list.harbourBoxes.fill(GameBox::None);
    // Without a selection the boxes stay None and boxesKnown is left unset, which tells unknown
    // sets apart from a kind with no sole box.
    if (!sets)
        return list;
    list.boxesKnown = true;
    AttributeBoxes(*sets, PieceGroup::Tile, list.tiles, list.tileBoxes);
    AttributeBoxes(*sets, PieceGroup::Chip, list.chips, list.chipBoxes);
    AttributeBoxes(*sets, PieceGroup::Harbour, list.harbours, list.harbourBoxes);
    return list;
}

// Row and place count from 0; a hex that is not in the layout gives nullopt.
std::optional<LayoutPlace> SetupLayout::PlaceOf(HexPosition hex) const {
    for (size_t row = 0; row < rows.size(); ++row) {
        const auto found = std::find(rows[row].begin(), rows[row].end(), hex);
        if (found != rows[row].end())
            return LayoutPlace{static_cast<int>(row), static_cast<int>(found - rows[row].begin())};
    }
    return std::nullopt;
}

int SetupLayout::HexCount() const {
    int count = 0;
    for (const std::vector<HexPosition>& row : rows)
        count += static_cast<int>(row.size());
    return count;
}

SetupLayout LayOutBoard(const CWorldBoard& board) {
    SetupLayout layout;
    // No row has y = -1, so the first hex opens a row before back() is used. Grouping relies on
    // ForEachHex finishing one y before starting the next.
    int lastRow = -1;
    board.ForEachHex([&](int x, int y) {
        if (y != lastRow) {
            layout.rows.emplace_back();
            lastRow = y;
        }
        layout.rows.back().push_back({x, y});
    });
    board.ForEachFramePosition([&](int x, int y) {
        const int kind = board.PortKindAt(x, y);
        if (kind < 0)
            return;
        LaidHarbour harbour{{x, y}, kind, board.PortDirectionAt(x, y), {}};
        // Its landing places lie on the edge it faces: each touches the hex
        // faced and the land on that side of it.
        const auto served = HarbourLand(board, harbour.position);
        for (size_t place = 0; place < served.size(); ++place) {
            const HexPosition& hex = served[place];
            // The first hex served is the one faced and is kept even when it is not land; the
            // others must be land. Positions off the board are dropped before their terrain is
            // asked for.
            const bool faced = place == 0;
            if (board.IsOnBoard(hex.x, hex.y) && (faced || IsLand(board.Terrain(hex.x, hex.y))))
                harbour.touches.push_back(hex);
        }
        layout.harbours.push_back(std::move(harbour));
    });
    return layout;
}

}  // namespace hexwright
