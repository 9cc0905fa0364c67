/*
 * Turns a laid-out board into display steps, pairing the hexes or harbour to light with the words
 * for them. Row and place numbers come from positions in the layout, and the wording passes
 * through the caller's lookup.
 */
#include "setup/SetupGuide.h"

#include "board/TextMarks.h"

namespace hexwright {

std::vector<GuideStep> GuideSteps(const CWorldBoard& board, const SetupLayout& layout, bool byRows,
                                  const WordLookup& lookup) {
    std::vector<GuideStep> steps;
    for (size_t row = 0; row < layout.rows.size(); ++row) {
        const std::string rowNumber = std::to_string(row + 1);
        // People count from 1 and the helpers from 0, so layout row 0 is announced as "Row 1"
        // while RowHexWords still receives 0.
        if (byRows) {
            steps.push_back(
                {layout.rows[row], std::nullopt,
                 RowHexWords(board, layout, static_cast<int>(row), lookup),
                 Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "Row %1")), {rowNumber})});
            continue;
        }
        for (size_t place = 0; place < layout.rows[row].size(); ++place) {
            const HexPosition hex = layout.rows[row][place];
            steps.push_back({{hex},
                             std::nullopt,
                             HexWords(board, hex, lookup),
                             Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "Row %1, hex %2")),
                                  {rowNumber, std::to_string(place + 1)})});
        }
    }
    // Harbours get single steps in both modes, since byRows affects only the hexes.
    for (const LaidHarbour& harbour : layout.harbours) {
        steps.push_back({{},
                         harbour.position,
                         HarbourWords(harbour.kind, lookup),
                         HarbourPlaceWords(board, layout, harbour, lookup)});
    }
    return steps;
}

}  // namespace hexwright
