/*
 * Compares pool sizes with what the board needs and words the first shortfall as advice to the
 * user. Since it returns at the first failure, a later shortage shows only once the earlier ones
 * are cured.
 */
#include "builder/PoolChecks.h"

#include <algorithm>

namespace hexwright {

namespace {

std::string Plural(int shortfall) {
    return shortfall == 1 ? "" : "s";
}

}  // namespace

std::string CheckPools(const PoolCheckInput& input) {
    if (input.landPoolSize < input.landTiles) {
        const int shortfall = input.landTiles - input.landPoolSize;
        return "The land pool is too small by " + std::to_string(shortfall) + " tile" +
               Plural(shortfall) +
               ". Either increase the number of lands in the land pool, or decrease the number "
               "of land tiles to be used.";
    }
    // The worst draw takes as many chip-taking tiles as it can. With 18 of them in the pool, 20
    // land tiles need at most 18 chips, while 10 land tiles may need 10.
    const int chipsNeeded = std::min(input.landTiles, input.chipTakingLand);
    if (input.numberPoolSize < chipsNeeded) {
        const int shortfall = chipsNeeded - input.numberPoolSize;
        return "The number pool is too small by " + std::to_string(shortfall) + " chip" +
               Plural(shortfall) +
               ". Either increase the number of numbers in the number pool, or decrease the "
               "number of land tiles to be used.";
    }
    if (input.portPoolSize < input.portCount) {
        const int shortfall = input.portCount - input.portPoolSize;
        return "The port pool is too small by " + std::to_string(shortfall) + " piece" +
               Plural(shortfall) +
               ". Either increase the number of ports in the port pool, or decrease the number "
               "of ports to be used.";
    }
    if (input.seaTiles > input.seaSupply) {
        // Each further land tile takes the place of one sea tile, so 40 sea tiles against a supply
        // of 30 ask for at least 10 more land tiles.
        return "There are not enough sea hexes to fill all of the empty spaces. Please increase "
               "the number of land tiles used by at least " +
               std::to_string(input.seaTiles - input.seaSupply) + ".";
    }
    return {};
}

}  // namespace hexwright
