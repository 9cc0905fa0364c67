#pragma once

#include <cstdint>
#include <optional>

#include "board/WorldState.h"
#include "builder/BuildCommand.h"
#include "generate/RandomGenerator.h"
#include "settings/SettingsModel.h"

namespace hexwright::test {

// The world an ordinary build makes from these settings and this interface
// generator state; nullopt when the settings allow no build.
inline std::optional<CWorldBoard> OrdinaryBuild(const CSettingsModel& model, uint32_t state) {
    CRandomGenerator interfaceRandom(state);
    WorldState world;
    CSilentBuildSteps steps;
    if (!BuildWorldNow(ReadBuildSettings(model), world, interfaceRandom, steps).empty())
        return std::nullopt;
    return world.mainBoard;
}

}  // namespace hexwright::test
