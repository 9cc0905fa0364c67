#pragma once

#include <string>

namespace hexwright {

// What the build command measures before it builds.
struct PoolCheckInput {
    int landPoolSize = 0;
    int chipTakingLand = 0;  // land pool size before the deserts
    int numberPoolSize = 0;
    int portPoolSize = 0;
    int landTiles = 0;
    int seaTiles = 0;
    int portCount = 0;
    int seaSupply = 0;
};

// The message of the first check that fails (land, numbers, ports, sea), or
// the empty text when the pools can fill the board.
std::string CheckPools(const PoolCheckInput& input);

}  // namespace hexwright
