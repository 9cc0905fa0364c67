#pragma once

#include <gtest/gtest.h>

#include <string>

#include "WorldRules.h"
#include "board/WorldBoard.h"

namespace hexwright::test {

inline ::testing::AssertionResult Kept(const std::string& broken) {
    if (broken.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << broken;
}

// Ports lie on sea hexes or off the board, face a land hex and share no corner.
inline ::testing::AssertionResult PortsAreWellPlaced(const CWorldBoard& board) {
    return Kept(PortRuleBroken(board));
}

// Chips lie only on land that takes them; with enough chips every such hex has one.
inline ::testing::AssertionResult ChipsAreWellPlaced(const CWorldBoard& board, bool poolSuffices) {
    return Kept(ChipRuleBroken(board, poolSuffices));
}

}  // namespace hexwright::test
