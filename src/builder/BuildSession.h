#pragma once

#include <cstdint>
#include <optional>

#include "builder/BalancedSearch.h"
#include "generate/RandomGenerator.h"

namespace hexwright {

// A seed from the clock, as a front end starts with when it is given none.
uint32_t ClockSeed();

// The generators of one front end, the window's or the command-line tool's:
// the interface generator every ordinary build draws from, and the walk a
// balanced search takes its candidates from. The walk starts where the
// interface generator stands at the first balanced search and then carries
// on from search to search; a chosen world hands its state back to the
// interface generator, so the next ordinary build makes it again.
class CBuildSession {
public:
    explicit CBuildSession(uint32_t seed = 0) : interfaceRandom_(seed) {}

    CRandomGenerator& InterfaceRandom() { return interfaceRandom_; }

    // Starts over from `seed`, as if the session had just begun with it.
    void StartOver(uint32_t seed);

    // The candidates the next balanced search takes.
    CCandidateStates& BalancedCandidates();

    // Makes the world a balanced search chose the start of the next
    // ordinary build.
    void ChooseBalanced(const BalancedWorld& world) { interfaceRandom_.Seed(world.generatorState); }

private:
    CRandomGenerator interfaceRandom_;
    std::optional<CCandidateStates> candidates_;
};

}  // namespace hexwright
