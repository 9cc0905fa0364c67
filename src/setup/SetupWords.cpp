/*
 * Turns a board's piece list and table layout into a setup sheet in words and into JSON for
 * scripts. The words are built in layers: small phrases for a tile, box, direction or hex are
 * filled into larger patterns, up to whole rows and harbours, and WriteSetupSheet gathers these
 * into sections that SetupSheetPlainText prints. Patterns pass through the caller's lookup before
 * values are filled in, so a translation can reorder the parts. SetupJson takes no lookup; its
 * names come from the fixed key helpers, which the tile words also use as their English patterns.
 */
#include "setup/SetupWords.h"

#include <array>

#include "balance/JsonText.h"
#include "balance/WorldStatistics.h"
#include "board/TextMarks.h"

namespace hexwright {

namespace {

std::string Figure(int value) {
    return std::to_string(value);
}

// Tiles, harbours and boxes as scripts name them: the statistics' resource
// words, "3:1" for the harbour that trades any, the Sets page's fields.
std::string_view TileKey(int terrain) {
    // Indexed by terrain code, so the order has to follow the codes. The returned view points into
    // a string literal and stays valid after the call.
    constexpr std::array<std::string_view, SetupList::kTileKinds> kKeys = {
        "sea", "sheep", "ore", "wood", "clay", "wheat", "gold", "desert"};
    // A code outside 0 to 7 reads "empty" instead of indexing past the list.
    return terrain >= 0 && terrain < SetupList::kTileKinds ? kKeys[terrain] : "empty";
}

std::string_view HarbourKey(int kind) {
    // Port kinds run one ahead of ResourceName's index because the generic harbour comes first;
    // that kind, and a kind beyond Wheat, gives "3:1".
    return kind > PortKind::Generic && kind <= PortKind::Wheat ? ResourceName(kind - 1) : "3:1";
}

// Takes only a real box, 0 to 3; SetupJson skips GameBox::None before it calls this.
std::string_view BoxKey(int box) {
    constexpr std::array<std::string_view, kGameBoxCount> kKeys = {"classic", "classicExtension",
                                                                   "tides", "tidesExtension"};
    return kKeys[box];
}

// Works in two passes: 2 gold from box 2 first becomes "2 × gold", and that whole line is then %1
// of the second pattern, giving "2 × gold (from Halvane Tides)".
std::string Counted(int count, const std::string& what, int box, const WordLookup& lookup) {
    std::string line =
        Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "%1 × %2")), {Figure(count), what});
    if (box != GameBox::None)
        line = Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "%1 (from %2)")),
                    {line, GameBoxWords(box, lookup)});
    return line;
}

std::string Joined(const std::vector<std::string>& parts, const WordLookup& lookup) {
    std::string text;
    // The separator goes in front of a part once there is text before it, so one part stands alone
    // and an empty list gives an empty string.
    for (const std::string& part : parts)
        text += (text.empty() ? "" : Say(lookup, HEXWRIGHT_TEXT("CriterionWords", ", "))) + part;
    return text;
}

}  // namespace

std::string TileWords(int terrain, const WordLookup& lookup) {
    // The copy into a std::string supplies the terminated text that c_str needs, and it lives
    // until the call to Say has finished.
    return Say(lookup, std::string(TileKey(terrain)).c_str());
}

std::string GameBoxWords(int box, const WordLookup& lookup) {
    constexpr std::array<const char*, kGameBoxCount> kNames = {
        HEXWRIGHT_TEXT("CriterionWords", "Halvane Classic"),
        HEXWRIGHT_TEXT("CriterionWords", "Halvane Classic 5-6 player extension"),
        HEXWRIGHT_TEXT("CriterionWords", "Halvane Tides"),
        HEXWRIGHT_TEXT("CriterionWords", "Halvane Tides 5-6 player extension")};
    // GameBox::None and other values outside the list give an empty string, so this can be called
    // without a check.
    return box >= 0 && box < kGameBoxCount ? Say(lookup, kNames[box]) : std::string();
}

std::string FacingWords(int direction, const WordLookup& lookup) {
    constexpr std::array<const char*, 6> kNames = {HEXWRIGHT_TEXT("CriterionWords", "north-east"),
                                                   HEXWRIGHT_TEXT("CriterionWords", "east"),
                                                   HEXWRIGHT_TEXT("CriterionWords", "south-east"),
                                                   HEXWRIGHT_TEXT("CriterionWords", "south-west"),
                                                   HEXWRIGHT_TEXT("CriterionWords", "west"),
                                                   HEXWRIGHT_TEXT("CriterionWords", "north-west")};
    // The names run clockwise from north-east, and the result of TurnDirection is the index into
    // them, so reordering the list would turn every harbour.
    return Say(lookup, kNames[TurnDirection(direction, 0)]);
}

std::string PlacedHexWords(const CWorldBoard& board, const SetupLayout& layout, HexPosition hex,
                           const WordLookup& lookup) {
    const std::optional<LayoutPlace> place = layout.PlaceOf(hex);
    // A position outside the layout has no row to name and gets the plain hex words.
    if (!place)
        return HexWords(board, hex, lookup);
    // The layout counts from 0 and players from 1: row 2, place 1 reads "(row 3, hex 2)".
    return Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "%1 (row %2, hex %3)")),
                {HexWords(board, hex, lookup), Figure(place->row + 1), Figure(place->place + 1)});
}

std::string RowHexWords(const CWorldBoard& board, const SetupLayout& layout, int row,
                        const WordLookup& lookup) {
    std::vector<std::string> hexes;
    // A row outside the layout throws std::out_of_range; a negative one becomes a huge index in
    // the cast and throws as well.
    for (const HexPosition hex : layout.rows.at(static_cast<size_t>(row)))
        hexes.push_back(HexWords(board, hex, lookup));
    return Joined(hexes, lookup);
}

std::string RowWords(const CWorldBoard& board, const SetupLayout& layout, int row,
                     const WordLookup& lookup) {
    return Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "Row %1: %2")),
                {Figure(row + 1), RowHexWords(board, layout, row, lookup)});
}

std::string HarbourPlaceWords(const CWorldBoard& board, const SetupLayout& layout,
                              const LaidHarbour& harbour, const WordLookup& lookup) {
    // A harbour on a sea hex of the board is found by that hex's place too.
    const std::optional<LayoutPlace> on = layout.PlaceOf(harbour.position);
    const std::string facing =
        on ? Fill(Say(lookup,
                      HEXWRIGHT_TEXT("CriterionWords", "on the sea at row %1, hex %2, facing %3")),
                  {Figure(on->row + 1), Figure(on->place + 1), FacingWords(harbour.facing, lookup)})
           : Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "facing %1")),
                  {FacingWords(harbour.facing, lookup)});
    std::vector<std::string> touched;
    for (const HexPosition hex : harbour.touches)
        touched.push_back(PlacedHexWords(board, layout, hex, lookup));
    // Without touched hexes the facing stands alone, as the pattern below would end in a bare
    // colon.
    if (touched.empty())
        return facing;
    return Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "%1: %2")),
                {facing, Joined(touched, lookup)});
}

std::string LaidHarbourWords(const CWorldBoard& board, const SetupLayout& layout,
                             const LaidHarbour& harbour, const WordLookup& lookup) {
    return Fill(
        Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "%1 %2")),
        {HarbourWords(harbour.kind, lookup), HarbourPlaceWords(board, layout, harbour, lookup)});
}

SetupSheetText WriteSetupSheet(const CWorldBoard& board, const SetupList& list,
                               const SetupLayout& layout, const WordLookup& lookup) {
    SetupSheetText sheet;
    const std::string_view size = SizeListText(board.sizeType);
    // A size without a name gives plain "Setup". Otherwise the size's name is looked up by itself
    // before it is filled into the title.
    sheet.title = size.empty() ? Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "Setup"))
                               : Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "Setup: %1")),
                                      {Say(lookup, std::string(size).c_str())});
    // Empty hexes are counted in the heading because they get a line of their own below: 18 tiles
    // and 1 empty hex read "Tiles (19)".
    SheetSection tiles{Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "Tiles (%1)")),
                            {Figure(list.TileCount() + list.emptyHexes)}),
                       {}};
    for (int terrain = 0; terrain < SetupList::kTileKinds; ++terrain) {
        // The box entry is used without a look at boxesKnown, so the list must hold GameBox::None
        // wherever no box is to be named; a 0 there means GameBox::Classic.
        if (list.tiles[terrain] > 0) {
            tiles.lines.push_back(Counted(list.tiles[terrain], TileWords(terrain, lookup),
                                          list.tileBoxes[terrain], lookup));
        }
    }
    if (list.emptyHexes > 0) {
        // No box holds an empty hex, hence the fixed GameBox::None.
        tiles.lines.push_back(
            Counted(list.emptyHexes, TileWords(TerrainKind::Empty, lookup), GameBox::None, lookup));
    }
    SheetSection chips{Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "Number chips (%1)")),
                            {Figure(list.ChipCount())}),
                       {}};
    for (int value = 0; value < SetupList::kChipValues; ++value) {
        if (list.chips[value] > 0) {
            chips.lines.push_back(Counted(
                list.chips[value],
                Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "number %1")), {Figure(value)}),
                list.chipBoxes[value], lookup));
        }
    }
    SheetSection harbours{Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "Harbours (%1)")),
                               {Figure(list.HarbourCount())}),
                          {}};
    for (int kind = 0; kind < SetupList::kHarbourKinds; ++kind) {
        if (list.harbours[kind] > 0) {
            harbours.lines.push_back(Counted(list.harbours[kind], HarbourWords(kind, lookup),
                                             list.harbourBoxes[kind], lookup));
        }
    }
    sheet.pieces = {std::move(tiles), std::move(chips), std::move(harbours)};
    sheet.rows.heading = Say(
        lookup, HEXWRIGHT_TEXT("CriterionWords", "Row by row, from the top, hexes from the left"));
    for (size_t row = 0; row < layout.rows.size(); ++row)
        sheet.rows.lines.push_back(RowWords(board, layout, static_cast<int>(row), lookup));
    // The heading is set even when the board has no harbours, so a reader of the sheet has to test
    // the lines.
    sheet.harbours.heading = Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "Then the harbours"));
    for (const LaidHarbour& harbour : layout.harbours)
        sheet.harbours.lines.push_back(LaidHarbourWords(board, layout, harbour, lookup));
    return sheet;
}

std::string SetupSheetPlainText(const SetupSheetText& sheet) {
    std::string text = sheet.title + "\n";
    // Each section starts with a blank line, which also parts the first one from the title.
    const auto add = [&](const SheetSection& section) {
        text += "\n" + section.heading + "\n";
        for (const std::string& line : section.lines)
            text += "  " + line + "\n";
    };
    for (const SheetSection& section : sheet.pieces)
        add(section);
    add(sheet.rows);
    if (!sheet.harbours.lines.empty())
        add(sheet.harbours);
    return text;
}

// Builds the object piece by piece; each section's closing text also opens the next one, so
// sections can't be moved without mending both ends.
std::string SetupJson(const CWorldBoard& board, const SetupList& list, const SetupLayout& layout) {
    std::string json = "{\"tiles\":{";
    // Kinds with a count of 0 are written too, so scripts find every tile key; only "empty"
    // depends on its count.
    for (int terrain = 0; terrain < SetupList::kTileKinds; ++terrain) {
        json += (terrain == 0 ? "" : ",") + JsonString(TileKey(terrain)) + ":" +
                Figure(list.tiles[terrain]);
    }
    if (list.emptyHexes > 0)
        json += ",\"empty\":" + Figure(list.emptyHexes);
    json += "},\"chips\":{";
    bool first = true;
    // Writes the values 2 to 12 without 7, zeros included, while the sheet in words lists just the
    // values that occur.
    for (int value = 2; value < SetupList::kChipValues; ++value) {
        if (value == 7)
            continue;
        json += (first ? "\"" : ",\"") + Figure(value) + "\":" + Figure(list.chips[value]);
        first = false;
    }
    json += "},\"harbours\":{";
    for (int kind = 0; kind < SetupList::kHarbourKinds; ++kind) {
        json += (kind == 0 ? "" : ",") + JsonString(HarbourKey(kind)) + ":" +
                Figure(list.harbours[kind]);
    }
    json += "},\"rows\":[";
    for (size_t row = 0; row < layout.rows.size(); ++row) {
        json += (row == 0 ? "{\"row\":" : ",{\"row\":") + Figure(static_cast<int>(row)) +
                ",\"hexes\":[";
        for (size_t i = 0; i < layout.rows[row].size(); ++i) {
            const HexPosition hex = layout.rows[row][i];
            const int number = board.Number(hex.x, hex.y);
            // "chip" is left out for a hex whose number is 0, so scripts must treat it as
            // optional.
            json += (i == 0 ? "{\"tile\":" : ",{\"tile\":") +
                    JsonString(TileKey(board.Terrain(hex.x, hex.y))) +
                    (number > 0 ? ",\"chip\":" + Figure(number) : std::string()) + "}";
        }
        json += "]}";
    }
    json += "],\"harbourPlaces\":[";
    for (size_t i = 0; i < layout.harbours.size(); ++i) {
        const LaidHarbour& harbour = layout.harbours[i];
        // FacingWords is called without a lookup here, so the direction doesn't follow the page's
        // language.
        json += (i == 0 ? "{\"harbour\":" : ",{\"harbour\":") +
                JsonString(HarbourKey(harbour.kind)) +
                ",\"facing\":" + JsonString(FacingWords(harbour.facing)) + ",\"touches\":[";
        for (size_t t = 0; t < harbour.touches.size(); ++t) {
            // Every touched hex has to be in the layout's rows, since its place is read straight
            // from PlaceOf.
            const LayoutPlace place = *layout.PlaceOf(harbour.touches[t]);
            json += (t == 0 ? "{\"row\":" : ",{\"row\":") + Figure(place.row) +
                    ",\"hex\":" + Figure(place.place) + "}";
        }
        json += "]}";
    }
    json += "],\"boxes\":";
    // This return also closes the outer object, as the last one does with its second brace.
    if (!list.boxesKnown)
        return json + "null}";
    // One lambda serves three arrays of different lengths; key turns an index into its JSON name,
    // so chips can use the bare number.
    const auto boxes = [&](const char* name, const auto& counts, const auto& sole, auto key) {
        std::string part = JsonString(name) + ":{";
        bool none = true;
        for (size_t kind = 0; kind < counts.size(); ++kind) {
            // Kinds not on the board and kinds without a single source box are left out, which
            // also keeps GameBox::None away from BoxKey. Gold found only in box 2 gives
            // "gold":"tides".
            if (counts[kind] == 0 || sole[kind] == GameBox::None)
                continue;
            part += (none ? "" : ",") + JsonString(key(static_cast<int>(kind))) + ":" +
                    JsonString(BoxKey(sole[kind]));
            none = false;
        }
        return part + "}";
    };
    return json + "{" + boxes("tiles", list.tiles, list.tileBoxes, TileKey) + "," +
           boxes("chips", list.chips, list.chipBoxes, [](int value) { return Figure(value); }) +
           "," + boxes("harbours", list.harbours, list.harbourBoxes, HarbourKey) + "}}";
}

}  // namespace hexwright
