/*
 * Puts criteria, the figures that miss them, and the hexes, corners and harbours of a board into
 * words for display. Phrases are passed through Say with the caller's lookup, and Fill then puts
 * figures or smaller phrases in place of %1, %2 and %3. Longer texts are built from shorter ones:
 * a list of misses from single misses, a corner from its three hexes, an unfair harbour from the
 * harbour and a hex. The criterion labels are the exception and are returned without a lookup.
 */
#include "balance/CriterionWords.h"

#include <array>

#include "balance/BoardFacts.h"
#include "board/BoardCell.h"
#include "board/TextMarks.h"

namespace hexwright {

namespace {

std::string Figure(int value) {
    return std::to_string(value);
}

// The resource index counts from 0, one less than the matching terrain or harbour kind, so callers
// subtract 1. The temporary string lives until Say returns, which keeps the pointer valid during
// the call.
std::string Resource(int resource, const WordLookup& lookup) {
    return Say(lookup, std::string(ResourceName(resource)).c_str());
}

struct CriterionText {
    const char* label;
    // What the criterion asks, with its bound for %1 where it has one.
    const char* asks;
    // The figure the world has, then the bound it was asked to keep.
    const char* miss;
};

// Indexed by the value of Criterion, so the entries must stay in the order of that enum. A new
// criterion needs its entry at the same place: a missing one at the end would still compile and
// leave null pointers. Texts for criteria without a bound say "(none)" and have no %2.
constexpr std::array<CriterionText, kCriterionCount> kTexts = {{
    {HEXWRIGHT_TEXT("CriterionWords", "6 and 8 never neighbours"),
     HEXWRIGHT_TEXT("CriterionWords", "6 and 8 never neighbours"),
     HEXWRIGHT_TEXT("CriterionWords", "6 and 8 neighbours %1 (none)")},
    {HEXWRIGHT_TEXT("CriterionWords", "Equal numbers never neighbours"),
     HEXWRIGHT_TEXT("CriterionWords", "equal numbers never neighbours"),
     HEXWRIGHT_TEXT("CriterionWords", "equal neighbours %1 (none)")},
    {HEXWRIGHT_TEXT("CriterionWords", "2 and 12 never neighbours"),
     HEXWRIGHT_TEXT("CriterionWords", "2 and 12 never neighbours"),
     HEXWRIGHT_TEXT("CriterionWords", "2 and 12 neighbours %1 (none)")},
    {HEXWRIGHT_TEXT("CriterionWords", "Largest same-terrain group at most"),
     HEXWRIGHT_TEXT("CriterionWords", "largest same-terrain group at most %1"),
     HEXWRIGHT_TEXT("CriterionWords", "group %1 (at most %2)")},
    {HEXWRIGHT_TEXT("CriterionWords", "Pip spread at most"),
     HEXWRIGHT_TEXT("CriterionWords", "pip spread at most %1"),
     HEXWRIGHT_TEXT("CriterionWords", "pip spread %1 (at most %2)")},
    {HEXWRIGHT_TEXT("CriterionWords", "Corner value at most"),
     HEXWRIGHT_TEXT("CriterionWords", "corner value at most %1"),
     HEXWRIGHT_TEXT("CriterionWords", "corner %1 (at most %2)")},
    {HEXWRIGHT_TEXT("CriterionWords", "No 2:1 harbour on its own resource's 6 or 8"),
     HEXWRIGHT_TEXT("CriterionWords", "no 2:1 harbour on its own resource's 6 or 8"),
     HEXWRIGHT_TEXT("CriterionWords", "unfair harbours %1 (none)")},
    {HEXWRIGHT_TEXT("CriterionWords", "Every inland corner at least"),
     HEXWRIGHT_TEXT("CriterionWords", "every inland corner at least %1"),
     HEXWRIGHT_TEXT("CriterionWords", "inland corner %1 (at least %2)")},
    {HEXWRIGHT_TEXT("CriterionWords", "No number twice on one resource"),
     HEXWRIGHT_TEXT("CriterionWords", "no number twice on one resource"),
     HEXWRIGHT_TEXT("CriterionWords", "repeated numbers %1 (none)")},
    {HEXWRIGHT_TEXT("CriterionWords", "Seat spread of the opening at most"),
     HEXWRIGHT_TEXT("CriterionWords", "seat spread at most %1"),
     HEXWRIGHT_TEXT("CriterionWords", "seat spread %1 (at most %2)")},
}};

// The words of each criterion in `failed`, in their order, with `separator`
// between them.
template <typename Words>
std::string JoinFailed(CriterionSet failed, const std::string& separator, const Words& words) {
    std::string text;
    // Walks the criteria rather than the set bits alone, so the order is that of the enum. A set
    // of 9, bits 0 and 3, gives RedApart and then MaxGroup; a set of 0 gives empty text.
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        if ((failed & CriterionBit(criterion)) == 0)
            continue;
        // The separator goes before each item but the first, so none trails at the end.
        if (!text.empty())
            text += separator;
        text += words(criterion);
    }
    return text;
}

}  // namespace

const char* CriterionLabel(Criterion criterion) {
    // A negative value becomes a very large index in the cast, so the one comparison below refuses
    // values on both sides of the table.
    const auto index = static_cast<size_t>(criterion);
    return index < kTexts.size() ? kTexts[index].label : "";
}

// Words what is asked whether the criterion is on or off. With maxGroup at 3 the untranslated text
// is "largest same-terrain group at most 3"; a value outside the table gives empty text.
std::string DescribeCriterion(Criterion criterion, const BalanceCriteria& criteria,
                              const WordLookup& lookup) {
    const auto index = static_cast<size_t>(criterion);
    if (index >= kTexts.size())
        return {};
    const std::optional<CriterionBound> bound = BoundOf(criterion);
    return Fill(Say(lookup, kTexts[index].asks),
                {bound ? Figure(criteria.*bound->value) : std::string()});
}

std::string DescribeFailures(CriterionSet failed, const BalanceCriteria& criteria,
                             const WordLookup& lookup) {
    return JoinFailed(
        failed, Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "; ")),
        [&](Criterion criterion) { return DescribeCriterion(criterion, criteria, lookup); });
}

// Does not check that the criterion is missed; the caller chooses which to word. A largest group
// of 5 against a bound of 3 reads "group 5 (at most 3)" before translation.
std::string MissWords(Criterion criterion, const WorldStatistics& statistics,
                      const BalanceCriteria& criteria, const WordLookup& lookup) {
    const auto index = static_cast<size_t>(criterion);
    if (index >= kTexts.size())
        return {};
    const std::optional<CriterionBound> bound = BoundOf(criterion);
    // The order of the values matters: the world's figure is %1 and the bound is %2, whereas in
    // the asking text the bound is %1.
    return Fill(Say(lookup, kTexts[index].miss),
                {Figure(JudgedFigure(criterion, statistics)),
                 bound ? Figure(criteria.*bound->value) : std::string()});
}

std::string MissedWords(CriterionSet failed, const WorldStatistics& statistics,
                        const BalanceCriteria& criteria, const WordLookup& lookup) {
    // The separator is itself looked up, so a translation can change how the list is joined.
    return JoinFailed(
        failed, Say(lookup, HEXWRIGHT_TEXT("CriterionWords", ", ")),
        [&](Criterion criterion) { return MissWords(criterion, statistics, criteria, lookup); });
}

// Adds the lead-in to the joined misses, as in "misses: group 5 (at most 3), pip spread 8 (at most
// 6)". An empty set leaves nothing after the colon.
std::string MissesWords(CriterionSet failed, const WorldStatistics& statistics,
                        const BalanceCriteria& criteria, const WordLookup& lookup) {
    return Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "misses: %1")),
                {MissedWords(failed, statistics, criteria, lookup)});
}

std::string HexWords(const CWorldBoard& board, HexPosition hex, const WordLookup& lookup) {
    // Tested before the board is read, because a corner or harbour can have neighbours beyond its
    // edge. Those places are worded as sea.
    if (!board.IsOnBoard(hex.x, hex.y))
        return Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "sea"));
    const int terrain = board.Terrain(hex.x, hex.y);
    if (TakesChip(terrain)) {
        const int number = board.Number(hex.x, hex.y);
        const std::string resource = Resource(terrain - 1, lookup);
        // A number of 0 means the hex has no chip, so only the resource is named.
        return number == 0 ? resource
                           : Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "%1 %2")),
                                  {resource, Figure(number)});
    }
    if (terrain == TerrainKind::Desert)
        return Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "desert"));
    // Terrain that takes no chip and is neither desert nor sea is worded as empty.
    return Say(lookup, terrain == TerrainKind::Sea ? HEXWRIGHT_TEXT("CriterionWords", "sea")
                                                   : HEXWRIGHT_TEXT("CriterionWords", "empty"));
}

std::string CornerWords(const CWorldBoard& board, const BoardCorner& corner,
                        const WordLookup& lookup) {
    return Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "%1, %2, %3")),
                {HexWords(board, corner.hexes[0], lookup), HexWords(board, corner.hexes[1], lookup),
                 HexWords(board, corner.hexes[2], lookup)});
}

// The pips are those stored in the corner, while the hexes are read from the board, so both should
// come from the same state of the board.
std::string CornerValueWords(const CWorldBoard& board, const BoardCorner& corner,
                             const WordLookup& lookup) {
    return Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "%1: %2")),
                {Figure(corner.pips), CornerWords(board, corner, lookup)});
}

std::string HarbourWords(int portKind, const WordLookup& lookup) {
    // Kinds from Sheep to Wheat are the 2:1 harbours; a kind outside that range gets the general
    // wording and never reaches the resource lookup.
    if (portKind < PortKind::Sheep || portKind > PortKind::Wheat)
        return Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "3:1 harbour"));
    return Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "%1 2:1 harbour")),
                {Resource(portKind - 1, lookup)});
}

std::string UnfairHarbourWords(const CWorldBoard& board, HexPosition port,
                               const WordLookup& lookup) {
    const int kind = board.PortKindAt(port.x, port.y);
    // The red chip of the harbour's own resource on the land it serves.
    for (const HexPosition land : HarbourLand(board, port)) {
        // The terrain is compared directly with the harbour kind, as the two share their numbering
        // for resources. This is the test SpoilsHarbour makes, apart from its check on the range
        // of the kind, so a change to what counts as unfair belongs in both. The place the harbour
        // faces comes first, and the first match is the one named.
        if (board.IsOnBoard(land.x, land.y) && board.Terrain(land.x, land.y) == kind &&
            IsRedChip(board.Number(land.x, land.y))) {
            return Fill(Say(lookup, HEXWRIGHT_TEXT("CriterionWords", "%1 beside %2")),
                        {HarbourWords(kind, lookup), HexWords(board, land, lookup)});
        }
    }
    // With no such chip on the land it serves, the harbour is named alone.
    return HarbourWords(kind, lookup);
}

}  // namespace hexwright
