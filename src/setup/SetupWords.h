#pragma once

#include <string>
#include <vector>

#include "balance/CriterionWords.h"
#include "setup/SetupSheet.h"

namespace hexwright {

// The setup sheet in players' words, the statistics' words: tiles by what
// they yield ("wood", "desert", "sea"), hexes as "wood 6", harbours as
// "wood 2:1 harbour". Rows and places in a row count from 1 here.

// "sea", "sheep" ... "gold", "desert", "empty".
std::string TileWords(int terrain, const WordLookup& lookup = {});
// "Halvane Classic", "Halvane Tides 5-6 player extension".
std::string GameBoxWords(int box, const WordLookup& lookup = {});
// "north-east" ... "north-west".
std::string FacingWords(int direction, const WordLookup& lookup = {});

// A hex by what lies on it and where: "wood 6 (row 3, hex 2)".
std::string PlacedHexWords(const CWorldBoard& board, const SetupLayout& layout, HexPosition hex,
                           const WordLookup& lookup = {});
// The hexes of a row from the left: "sea, wood 6, clay 10, sea".
std::string RowHexWords(const CWorldBoard& board, const SetupLayout& layout, int row,
                        const WordLookup& lookup = {});
// "Row 3: sea, wood 6, clay 10, sea".
std::string RowWords(const CWorldBoard& board, const SetupLayout& layout, int row,
                     const WordLookup& lookup = {});
// Where a harbour goes: "facing south-west: wheat 12 (row 4, hex 5), ore 3
// (row 4, hex 6)", or for one on a sea hex of the board "on the sea at row 3,
// hex 4, facing ...".
std::string HarbourPlaceWords(const CWorldBoard& board, const SetupLayout& layout,
                              const LaidHarbour& harbour, const WordLookup& lookup = {});
// The harbour and its place: "3:1 harbour facing south-west: wheat 12 (row 4,
// hex 5), ore 3 (row 4, hex 6)";
// one on a sea hex of the board also says where: "... on the sea at row 3,
// hex 4, facing ...".
std::string LaidHarbourWords(const CWorldBoard& board, const SetupLayout& layout,
                             const LaidHarbour& harbour, const WordLookup& lookup = {});

struct SheetSection {
    std::string heading;
    std::vector<std::string> lines;
};

// The whole sheet: what to take out of the boxes, then how to lay it.
struct SetupSheetText {
    std::string title;
    // Tiles, number chips, harbours: "18 × sea", "2 × gold (Halvane Tides)".
    std::vector<SheetSection> pieces;
    SheetSection rows;
    SheetSection harbours;
};

SetupSheetText WriteSetupSheet(const CWorldBoard& board, const SetupList& list,
                               const SetupLayout& layout, const WordLookup& lookup = {});

// The sheet as plain text: the title, then each section's heading and its
// lines indented.
std::string SetupSheetPlainText(const SetupSheetText& sheet);

// The sheet for scripts, one JSON object: tiles, chips and harbours with
// their counts, the rows with every hex once, the harbours as laid, and the
// boxes (null when the settings are not known). Rows and places count from 0.
std::string SetupJson(const CWorldBoard& board, const SetupList& list, const SetupLayout& layout);

}  // namespace hexwright
