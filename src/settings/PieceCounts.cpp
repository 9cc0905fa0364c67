/*
 * Works out how many land tiles, number chips and ports a choice of sets holds, and from the tiles
 * which board sizes can be offered. Land and ports multiply per-set tables by the box counts,
 * while chips follow a fixed formula. The overloads that take a SetSelection unpack it and call
 * the ones with separate counts. Nothing here keeps state.
 */
#include "settings/PieceCounts.h"

#include "board/BoardShapes.h"

namespace hexwright {

namespace {

// Rows: classic, classic 5-6 player, tides, tides 5-6 player.
constexpr int kLandPiecesPerSet[4][8] = {
    {19, 4, 3, 4, 3, 4, 0, 1},
    {4, 2, 2, 2, 2, 2, 0, 1},
    {12, 1, 2, 1, 2, 1, 2, 3},
    {8, 0, 0, 0, 0, 0, 1, 0},
};
// Same row order as the land table; the column is the port kind. The rows add up to 9, 2, 12 and 0
// ports.
constexpr int kPortPiecesPerSet[4][6] = {
    {4, 1, 1, 1, 1, 1},
    {1, 1, 0, 0, 0, 0},
    {7, 1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 0},
};

// Indexed by size type, not by position in the Size list.
constexpr std::string_view kSizeListTexts[kSizeTypeCount] = {
    "32 Hexes (Rectangle)",
    "39 Hexes (Rectangle)",
    "46 Hexes (Rectangle)",
    "53 Hexes (Rectangle)",
    "60 Hexes (Rectangle)",
    "67 Hexes (Rectangle)",
    "19 Hexes (Hexagon + Water)",
    "30 Hexes (Hexagon + Water)",
    "36 Hexes (Hexagon + Barbarians)",
    "37 Hexes (Hexagon)",
    "38 Hexes (Hexagon + Peninsula)",
    "51 Hexes (Hexagon + Barbarians)",
    "52 Hexes (Hexagon)",
    "53 Hexes (Hexagon + Peninsula)",
};

template <int Kinds>
int CountPieces(const int (&perSet)[4][Kinds], const int (&counts)[4], int kind) {
    // The total calls this function once per kind; k starts at 0, so the inner calls never take
    // this branch.
    if (kind == -1) {
        int total = 0;
        for (int k = 0; k < Kinds; ++k)
            total += CountPieces(perSet, counts, k);
        return total;
    }
    if (kind < 0 || kind >= Kinds)
        return 0;
    int total = 0;
    // Two classic boxes and one tides box hold 2 * 3 + 2 = 8 tiles of land kind 2.
    for (int set = 0; set < 4; ++set)
        total += counts[set] * perSet[set][kind];
    return total;
}

}  // namespace

int LandCountForSets(int classic, int classicExtension, int tides, int tidesExtension, int kind) {
    const int counts[4] = {classic, classicExtension, tides, tidesExtension};
    return CountPieces(kLandPiecesPerSet, counts, kind);
}

int ChipCountForSets(int classic, int classicExtension, int tides, int /*tidesExtension*/,
                     int value) {
    switch (value) {
        case 2:
        case 12:
            // One box of each of the three gives 1 + 2 + 1 = 4 chips here, and 2 + 3 + 1 = 6 for a
            // value in the next group.
            return classic + 2 * classicExtension + tides;
        case 3:
        case 4:
        case 5:
        case 6:
        case 8:
        case 9:
        case 10:
        case 11:
            return 2 * classic + 3 * classicExtension + tides;
        default:
            return 0;
    }
}

int PortCountForSets(int classic, int classicExtension, int tides, int tidesExtension, int kind) {
    const int counts[4] = {classic, classicExtension, tides, tidesExtension};
    return CountPieces(kPortPiecesPerSet, counts, kind);
}

int LandCountForSets(const SetSelection& sets, int kind) {
    return LandCountForSets(sets.classicSets, sets.classicExtensionSets, sets.tidesSets,
                            sets.tidesExtensionSets, kind);
}

int ChipCountForSets(const SetSelection& sets, int value) {
    return ChipCountForSets(sets.classicSets, sets.classicExtensionSets, sets.tidesSets,
                            sets.tidesExtensionSets, value);
}

int PortCountForSets(const SetSelection& sets, int kind) {
    return PortCountForSets(sets.classicSets, sets.classicExtensionSets, sets.tidesSets,
                            sets.tidesExtensionSets, kind);
}

bool IsSizeOffered(const SetSelection& sets, int sizeType) {
    if (sizeType < 0 || sizeType >= kSizeTypeCount)
        return false;
    if (IsHexagonSize(sizeType) && sets.keepsSets == 0)
        return false;
    if (HasNineRowFrame(sizeType) && sets.keepsExtensionSets == 0)
        return false;
    // Sea tiles count too: one classic and one tides box hold 38 + 24 = 62 tiles, enough for 60
    // hexes but not for 67.
    return HexCountForSize(sizeType) <= LandCountForSets(sets, -1);
}

std::string_view SizeListText(int sizeType) {
    if (sizeType < 0 || sizeType >= kSizeTypeCount)
        return {};
    return kSizeListTexts[sizeType];
}

}  // namespace hexwright
