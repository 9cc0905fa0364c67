/*
 * Compares what the pools hold with what the board needs and words the first shortage found. The
 * checks run in a fixed order and stop at the first failure, so a later shortage stays unreported
 * until the earlier ones are cured. Patterns and counts stay apart until ShortageText joins them.
 */
#include "builder/PoolChecks.h"

#include <algorithm>
#include <string_view>

#include "board/TextMarks.h"

namespace hexwright {

std::optional<PoolShortage> FindPoolShortage(const PoolCheckInput& input) {
    if (input.landPoolSize < input.landTiles) {
        return PoolShortage{
            HEXWRIGHT_COUNTED_TEXT(
                "PoolShortage",
                "The land pool is too small by %n tile(s). Either increase the number of lands "
                "in the land pool, or decrease the number of land tiles to be used."),
            input.landTiles - input.landPoolSize};
    }
    // Counts the worst draw, in which as few deserts as possible are used. With 18 chip-taking
    // pieces, 19 land tiles need 18 chips, while 15 land tiles need 15.
    const int chipsNeeded = std::min(input.landTiles, input.chipTakingLand);
    if (input.numberPoolSize < chipsNeeded) {
        return PoolShortage{
            HEXWRIGHT_COUNTED_TEXT(
                "PoolShortage",
                "The number pool is too small by %n chip(s). Either increase the number of "
                "numbers in the number pool, or decrease the number of land tiles to be used."),
            chipsNeeded - input.numberPoolSize};
    }
    if (input.portPoolSize < input.portCount) {
        return PoolShortage{
            HEXWRIGHT_COUNTED_TEXT(
                "PoolShortage",
                "The port pool is too small by %n piece(s). Either increase the number of ports "
                "in the port pool, or decrease the number of ports to be used."),
            input.portCount - input.portPoolSize};
    }
    // Each missing sea hex has to become land, so the shortfall is also the number of land tiles
    // to add: 30 sea tiles with a supply of 25 ask for 5.
    if (input.seaTiles > input.seaSupply) {
        return PoolShortage{
            HEXWRIGHT_COUNTED_TEXT("PoolShortage",
                                   "There are not enough sea hexes to fill all of the empty "
                                   "spaces. Please increase the number of land tiles used by at "
                                   "least %n."),
            input.seaTiles - input.seaSupply};
    }
    return std::nullopt;
}

// Needs a pattern, as words must not be null. Only the first occurrence of each mark is replaced,
// and a pattern without "(s)", such as the sea one, passes through unchanged.
std::string ShortageText(const PoolShortage& shortage) {
    std::string text(shortage.words);
    const auto replace = [&text](std::string_view mark, const std::string& with) {
        if (const size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), with);
    };
    replace("%n", std::to_string(shortage.count));
    replace("(s)", shortage.count == 1 ? "" : "s");
    return text;
}

std::string RefusalText(const std::optional<PoolShortage>& shortage) {
    return shortage ? ShortageText(*shortage) : std::string();
}

}  // namespace hexwright
