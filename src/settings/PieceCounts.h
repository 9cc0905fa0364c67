#pragma once

#include <string_view>

namespace hexwright {

// How many boxes of each edition are at hand; derived from the six Sets lists.
struct SetSelection {
    int classicSets = 1;
    int classicExtensionSets = 0;
    int tidesSets = 1;
    int tidesExtensionSets = 0;
    int keepsSets = 0;
    int keepsExtensionSets = 0;

    friend bool operator==(const SetSelection&, const SetSelection&) = default;
};

// Tiles of a terrain kind (0 sea, 1..7 land) in the sets; kind -1 counts all
// tiles, sea included; any other kind gives 0.
int LandCountForSets(int classic, int classicExtension, int tides, int tidesExtension, int kind);
// Chips of a value (2..6, 8..12) in the sets; any other value gives 0.
int ChipCountForSets(int classic, int classicExtension, int tides, int tidesExtension, int value);
// Ports of a kind (0 the 3:1 port, 1..5 resource ports) in the sets; kind -1
// counts all ports; any other kind gives 0.
int PortCountForSets(int classic, int classicExtension, int tides, int tidesExtension, int kind);

int LandCountForSets(const SetSelection& sets, int kind);
int ChipCountForSets(const SetSelection& sets, int value);
int PortCountForSets(const SetSelection& sets, int kind);

// Whether the Size list offers a board size type for these sets.
bool IsSizeOffered(const SetSelection& sets, int sizeType);

// The Size list's text of a size type 0..13; empty for any other.
std::string_view SizeListText(int sizeType);

// The order in which the Size list walks the size types.
inline constexpr int kSizeListOrder[14] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 7, 11, 12, 13};

}  // namespace hexwright
