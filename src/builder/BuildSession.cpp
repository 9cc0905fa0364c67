/*
 * Reseeds the interface generator, dropping the candidate walk with it, and creates that walk only
 * when a balanced search first asks.
 */
#include "builder/BuildSession.h"

#include <ctime>

namespace hexwright {

uint32_t ClockSeed() {
    return static_cast<uint32_t>(std::time(nullptr));
}

void CBuildSession::StartOver(uint32_t seed) {
    interfaceRandom_.Seed(seed);
    candidates_.reset();
}

CCandidateStates& CBuildSession::BalancedCandidates() {
    if (!candidates_)
        candidates_.emplace(interfaceRandom_.State());
    return *candidates_;
}

}  // namespace hexwright
