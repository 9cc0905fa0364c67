#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "balance/BalanceCriteria.h"
#include "balance/WorldStatistics.h"
#include "board/WorldBoard.h"

namespace hexwright {

// What the window says about the world on screen: a few words for the badge
// on the board view and a sentence for the statistics window.
struct WorldVerdict {
    enum class Tone { Good, Bad, Neutral };

    QString badge;
    QString sentence;
    Tone tone = Tone::Neutral;
};

// Whether the board holds a world at all: a board with no land is none, and
// there is nothing to judge, save, print or share.
bool IsWorld(const CWorldBoard& board);
WorldVerdict NoWorldVerdict();

// The world's verdict. A world from a code that did not decode whole, or one
// with chips where no build puts them, gets no fairness verdict: its figures
// say nothing about a world anyone would play. A rearranged world (a balanced
// build moved its chips, tiles or harbours about) says so.
WorldVerdict JudgeWorld(const CWorldBoard& board, const WorldStatistics& statistics,
                        const BalanceCriteria& criteria, bool completeCode,
                        bool rearranged = false);

// The verdict while a watched build runs: the board is not a world yet.
WorldVerdict BuildingVerdict();

// The colour of a good or a bad verdict, on the badge and in the statistics
// window alike; none for a neutral one.
std::optional<QColor> ToneColour(WorldVerdict::Tone tone);

}  // namespace hexwright
