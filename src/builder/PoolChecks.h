#pragma once

#include <optional>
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

// Why the pools cannot fill the board, for a front end to say in its own
// language: an English pattern with %n for the count and "(s)" where the
// English plural ending goes, and the count.
struct PoolShortage {
    const char* words = nullptr;
    int count = 0;
};

// The first check that fails (land, numbers, ports, sea), or nullopt when the
// pools can fill the board.
std::optional<PoolShortage> FindPoolShortage(const PoolCheckInput& input);
// The shortage in English: "The land pool is too small by 2 tiles. ...".
std::string ShortageText(const PoolShortage& shortage);
// The shortage's text, or the empty text when there is none: the English
// refusal of a build.
std::string RefusalText(const std::optional<PoolShortage>& shortage);

}  // namespace hexwright
