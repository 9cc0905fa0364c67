/*
 * Writes a board as plain text: a size line, one line for each grid row with its hexes, then the
 * port count and a line for each port. DescribeBoard walks the grid and the frame separately, and
 * the small helpers turn stored codes into words, with a fallback word for codes outside their
 * tables.
 */
#include "cli/BoardDescription.h"

#include <string_view>

#include "settings/PieceCounts.h"

namespace hexwright {

namespace {

std::string_view TerrainName(int terrain) {
    constexpr std::string_view kNames[] = {"Empty", "Sea",    "Pasture",  "Mountains", "Forest",
                                           "Hills", "Fields", "Goldmine", "Desert"};
    // Empty comes one below Sea, at -1, so the index is shifted by one: Sea, at 0, reads the
    // second name.
    return terrain >= TerrainKind::Empty && terrain <= TerrainKind::Desert ? kNames[terrain + 1]
                                                                           : "Unknown";
}

std::string_view PortName(int kind) {
    constexpr std::string_view kNames[] = {"3:1", "Sheep", "Ore", "Wood", "Clay", "Wheat"};
    return kind >= PortKind::Generic && kind <= PortKind::Wheat ? kNames[kind] : "Unknown";
}

std::string_view DirectionName(int direction) {
    constexpr std::string_view kNames[] = {"north-east", "east", "south-east",
                                           "south-west", "west", "north-west"};
    return direction >= 0 && direction <= 5 ? kNames[direction] : "unknown";
}

std::string Position(int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

}  // namespace

std::string DescribeBoard(const CWorldBoard& board) {
    std::string text = "Size type " + std::to_string(board.sizeType);
    // The full grid gets its own wording here; other size types take their text from the size
    // list.
    const std::string_view sizeName =
        board.sizeType == BoardSizeType::FullGrid ? "full grid" : SizeListText(board.sizeType);
    text += ": " + std::string(sizeName) + ", " + std::to_string(board.width) + " x " +
            std::to_string(board.height) + "\n";
    for (int y = 0; y < board.height; ++y) {
        std::string row;
        for (int x = 0; x < board.width; ++x) {
            // Skipped positions still count in x, so the printed coordinates are grid coordinates
            // and a row may start above 0.
            if (!board.IsOnBoard(x, y))
                continue;
            // The first hex gets just the space after the row's colon. A row with no hex on the
            // board still prints, as a bare "Row 3:".
            row += row.empty() ? " " : ", ";
            row += Position(x, y) + " " + std::string(TerrainName(board.Terrain(x, y)));
            if (board.Number(x, y) != 0)
                row += " " + std::to_string(board.Number(x, y));
        }
        text += "Row " + std::to_string(y) + ":" + row + "\n";
    }
    int ports = 0;
    // Gathered apart from the text because the count, known only after the walk, is printed ahead
    // of these lines.
    std::string portLines;
    board.ForEachFramePosition([&](int x, int y) {
        if (board.PortKindAt(x, y) == PortKind::NoPort)
            return;
        ++ports;
        portLines += "Port at " + Position(x, y) + ": " +
                     std::string(PortName(board.PortKindAt(x, y))) + ", facing " +
                     std::string(DirectionName(board.PortDirectionAt(x, y))) + "\n";
    });
    text += "Ports: " + std::to_string(ports) + "\n" + portLines;
    return text;
}

}  // namespace hexwright
