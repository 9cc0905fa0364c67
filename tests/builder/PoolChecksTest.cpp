/*
 * Changes a few figures of an input that fits exactly and compares the refusal text for the
 * shortage that FindPoolShortage reports. Land is checked first, then numbers, ports and sea, and
 * only the first shortage is reported. An input without a shortage gives an empty text.
 */
#include "builder/PoolChecks.h"

#include <gtest/gtest.h>

namespace hexwright {
namespace {

// A board of 39 hexes with 20 land tiles that every pool can just fill.
PoolCheckInput ExactFit() {
    // Each supply equals its demand here, and 20 land and 19 sea tiles make up the 39 hexes.
    // Taking n from one supply therefore makes a shortage of exactly n, as when a sea supply of 16
    // for 19 tiles reports 3.
    PoolCheckInput input;
    input.landPoolSize = 20;
    input.chipTakingLand = 20;
    input.numberPoolSize = 20;
    input.portPoolSize = 9;
    input.landTiles = 20;
    input.seaTiles = 19;
    input.portCount = 9;
    input.seaSupply = 19;
    return input;
}

// The tails begin with the full stop that ends the sentence about the shortage. The sea text is
// built the other way round: its head comes first, and the cases add the number and the full stop.
const std::string kLandTail =
    ". Either increase the number of lands in the land pool, or decrease the number of land "
    "tiles to be used.";
const std::string kNumberTail =
    ". Either increase the number of numbers in the number pool, or decrease the number of land "
    "tiles to be used.";
const std::string kPortTail =
    ". Either increase the number of ports in the port pool, or decrease the number of ports to "
    "be used.";
const std::string kSeaHead =
    "There are not enough sea hexes to fill all of the empty spaces. Please increase the number "
    "of land tiles used by at least ";

TEST(PoolChecksTest, MessagesNameTheShortfallOfTheFirstFailingCheck) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*change)(PoolCheckInput&);
        std::string message;
    };
    const Case cases[] = {
        {"exact fit", [](PoolCheckInput&) {}, ""},
        {"land short by 2",
         [](PoolCheckInput& in) {
             in.landPoolSize = 3;
             in.landTiles = 5;
         },
         "The land pool is too small by 2 tiles" + kLandTail},
        {"land short by 1",
         [](PoolCheckInput& in) {
             in.landPoolSize = 3;
             in.landTiles = 4;
         },
         "The land pool is too small by 1 tile" + kLandTail},
        {"deserts need no chips",
         [](PoolCheckInput& in) {
             // Up to 6 of the 8 land tiles can take a chip, because the pool has only 6 such
             // lands. The demand is the smaller of 8 and 6, so 6 chips are enough.
             in.landPoolSize = 10;
             in.chipTakingLand = 6;
             in.landTiles = 8;
             in.numberPoolSize = 6;
         },
         ""},
        {"chips short of the chip-taking land",
         [](PoolCheckInput& in) {
             // The same lands with 5 chips: the demand is still 6, not 8, so the shortage is 1.
             in.landPoolSize = 10;
             in.chipTakingLand = 6;
             in.landTiles = 8;
             in.numberPoolSize = 5;
         },
         "The number pool is too small by 1 chip" + kNumberTail},
        {"chips short of the land tiles", [](PoolCheckInput& in) { in.numberPoolSize = 17; },
         "The number pool is too small by 3 chips" + kNumberTail},
        {"land and chips short: land only",
         [](PoolCheckInput& in) {
             in.landPoolSize = 19;
             in.numberPoolSize = 0;
         },
         "The land pool is too small by 1 tile" + kLandTail},
        {"ports short by 1", [](PoolCheckInput& in) { in.portPoolSize = 8; },
         "The port pool is too small by 1 piece" + kPortTail},
        {"ports short by 9", [](PoolCheckInput& in) { in.portPoolSize = 0; },
         "The port pool is too small by 9 pieces" + kPortTail},
        {"sea short by 3", [](PoolCheckInput& in) { in.seaSupply = 16; }, kSeaHead + "3."},
        {"sea short by 1 has no plural", [](PoolCheckInput& in) { in.seaSupply = 18; },
         kSeaHead + "1."},
        {"ports before sea",
         [](PoolCheckInput& in) {
             // The sea lacks all of its 19 hexes as well, but the 9 - 7 = 2 missing ports are
             // found first.
             in.portPoolSize = 7;
             in.seaSupply = 0;
         },
         "The port pool is too small by 2 pieces" + kPortTail},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh copy, so no change carries over to the next case.
        PoolCheckInput input = ExactFit();
        c.change(input);
        EXPECT_EQ(RefusalText(FindPoolShortage(input)), c.message) << c.what;
    }
}

}  // namespace
}  // namespace hexwright
