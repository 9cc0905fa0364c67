/*
 * Writes measured figures as aligned text for people or as JSON for programs, once for a single
 * world and once for a survey of many. It measures nothing itself: the figures arrive finished,
 * and the verdicts come from MeetsCriterion and FailedCriteria. The text describes a criterion
 * with its bound, while the JSON uses its plain name. Both world reports write the figures first
 * and stop before the verdicts when the world code is incomplete.
 */
#include "balance/StatisticsReport.h"

#include <iomanip>
#include <sstream>

#include "balance/CriterionWords.h"
#include "balance/JsonText.h"

namespace hexwright {

namespace {

// A corner's hex may lie off the board, so coordinates can be negative.
std::string Position(HexPosition hex) {
    return "(" + std::to_string(hex.x) + "," + std::to_string(hex.y) + ")";
}

std::string JsonPosition(HexPosition hex) {
    return "[" + std::to_string(hex.x) + "," + std::to_string(hex.y) + "]";
}

std::string Percent(int part, int whole) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << (whole == 0 ? 0.0 : 100.0 * part / whole) << " %";
    return text.str();
}

// The map is sorted by key, so the rows run from the lowest value to the highest. Values that no
// world had get no row.
void WriteDistribution(std::ostringstream& text, const char* heading,
                       const std::map<int, int>& counts, int worlds) {
    text << heading << "\n";
    for (const auto& [value, count] : counts) {
        text << std::setw(6) << value << std::setw(9) << count << std::setw(10)
             << Percent(count, worlds) << "\n";
    }
}

}  // namespace

std::string StatisticsText(const WorldStatistics& statistics, const BalanceCriteria& criteria,
                           bool completeCode) {
    std::ostringstream text;
    text << "resource  hexes  chips  pips  red  group\n";
    for (int resource = 0; resource < kResourceCount; ++resource) {
        const ResourceFigures& figures = statistics.resources[resource];
        // The widths match the heading: its columns end at characters 8, 15, 22, 28, 33 and 40,
        // the running sums of 8, 7, 7, 6, 5 and 7. setw holds for one output only, but left stays
        // in force until right is set.
        text << std::left << std::setw(8) << ResourceName(resource) << std::right << std::setw(7)
             << figures.hexes << std::setw(7) << figures.chips << std::setw(6) << figures.pips
             << std::setw(5) << figures.red << std::setw(7) << statistics.largestGroup[resource]
             << "\n";
    }
    text << "pip spread: " << statistics.pipSpread << "\n";
    text << "best corner: " << statistics.maxCornerPips;
    // The list is sorted by value, so entry 0 has the maximum printed above. Of several equal
    // corners only the first is named here; the JSON lists all those kept.
    if (statistics.bestCornerCount > 0) {
        text << " at";
        for (const HexPosition hex : statistics.bestCorners[0].hexes)
            text << " " << Position(hex);
    }
    text << "\n";
    const NeighbourPairs& pairs = statistics.neighbours;
    // Without an inland corner the least value was never set, so the line is left out.
    if (statistics.inlandCorners > 0)
        text << "least inland corner: " << statistics.minInlandCornerPips << "\n";
    text << "numbers repeated on a resource: " << statistics.repeatedNumbers << "\n";
    text << "seats (snake order, two corners each):\n";
    for (int seat = 0; seat < statistics.seatCount; ++seat) {
        const Seat& figures = statistics.seats[seat];
        text << "  " << seat + 1 << ": " << std::setw(2) << figures.pips << " pips";
        // A seat can hold fewer than two corners when the draft runs out of free ones, so the loop
        // goes by cornerCount.
        for (int i = 0; i < figures.cornerCount; ++i) {
            const BoardCorner& corner = figures.corners[i];
            text << (i == 0 ? "  " : ", ") << corner.pips << " at";
            for (const HexPosition hex : corner.hexes)
                text << " " << Position(hex);
        }
        text << "\n";
    }
    text << "seat spread: " << statistics.seatSpread << "\n";
    text << "neighbouring chips: red " << pairs.red << ", equal " << pairs.equal
         << ", 2 and 12: " << pairs.twoTwelve << "\n";
    text << "unfair harbours: " << statistics.unfairHarbours;
    for (int i = 0; i < statistics.unfairHarbours; ++i)
        text << (i == 0 ? " at " : " ") << Position(statistics.unfairHarbourPositions[i]);
    text << "\n";
    // Ends the report before any pass or FAIL line, so an incomplete code is never judged.
    if (!completeCode) {
        text << "balanced: no verdict, not a complete world code\n";
        return text.str();
    }
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        if (!criteria.IsOn(criterion))
            continue;
        const bool met = MeetsCriterion(statistics, criteria, criterion);
        text << (met ? "pass  " : "FAIL  ") << DescribeCriterion(criterion, criteria) << "\n";
    }
    // The set has one bit per failed criterion, so 0 means that none failed.
    text << "balanced: " << (FailedCriteria(statistics, criteria) == 0 ? "yes" : "no") << "\n";
    return text.str();
}

namespace {

std::string JsonCorner(const BoardCorner& corner) {
    return "{\"pips\":" + std::to_string(corner.pips) + ",\"hexes\":[" +
           JsonPosition(corner.hexes[0]) + "," + JsonPosition(corner.hexes[1]) + "," +
           JsonPosition(corner.hexes[2]) + "]}";
}

}  // namespace

// Begins and ends without a comma, so a caller putting members in front adds the comma between.
// Commas inside lists go before every element but the first, which makes an empty list come out as
// [].
std::string StatisticsJsonMembers(const WorldStatistics& statistics,
                                  const BalanceCriteria& criteria, bool completeCode) {
    std::ostringstream json;
    json << "\"resources\":{";
    for (int resource = 0; resource < kResourceCount; ++resource) {
        const ResourceFigures& figures = statistics.resources[resource];
        json << (resource == 0 ? "" : ",") << JsonString(ResourceName(resource))
             << ":{\"hexes\":" << figures.hexes << ",\"chips\":" << figures.chips
             << ",\"pips\":" << figures.pips << ",\"red\":" << figures.red << "}";
    }
    json << "},\"pipSpread\":" << statistics.pipSpread
         << ",\"maxCornerPips\":" << statistics.maxCornerPips << ",\"bestCorners\":[";
    for (int i = 0; i < statistics.bestCornerCount; ++i)
        json << (i == 0 ? "" : ",") << JsonCorner(statistics.bestCorners[i]);
    const NeighbourPairs& pairs = statistics.neighbours;
    json << "],\"neighbours\":{\"red\":" << pairs.red << ",\"equal\":" << pairs.equal
         << ",\"twoTwelve\":" << pairs.twoTwelve << "},\"largestGroup\":{";
    for (int resource = 0; resource < kResourceCount; ++resource) {
        json << (resource == 0 ? "" : ",") << JsonString(ResourceName(resource)) << ":"
             << statistics.largestGroup[resource];
    }
    json << "},\"unfairHarbours\":" << statistics.unfairHarbours << ",\"unfairHarbourPositions\":[";
    for (int i = 0; i < statistics.unfairHarbours; ++i)
        json << (i == 0 ? "" : ",") << JsonPosition(statistics.unfairHarbourPositions[i]);
    // Written even when there is no inland corner, unlike the line in the text report, so the
    // member is present in every result.
    json << "],\"minInlandCornerPips\":" << statistics.minInlandCornerPips
         << ",\"repeatedNumbers\":" << statistics.repeatedNumbers << ",\"seats\":[";
    for (int seat = 0; seat < statistics.seatCount; ++seat) {
        const Seat& figures = statistics.seats[seat];
        json << (seat == 0 ? "" : ",") << "{\"seat\":" << seat + 1 << ",\"pips\":" << figures.pips
             << ",\"corners\":[";
        for (int i = 0; i < figures.cornerCount; ++i)
            json << (i == 0 ? "" : ",") << JsonCorner(figures.corners[i]);
        json << "]}";
    }
    json << "],\"seatSpread\":" << statistics.seatSpread;
    // The member "complete" appears only in this branch; a judged world has no such member, and a
    // reader can tell the cases apart by it or by the null verdict.
    if (!completeCode) {
        json << ",\"complete\":false,\"failed\":[],\"balanced\":null";
        return json.str();
    }
    const CriterionSet failed = FailedCriteria(statistics, criteria);
    json << ",\"failed\":[";
    // The loop index cannot decide the comma, because the first failure may be any criterion. If
    // only numbers 2 and 5 failed, 2 is written bare and clears the flag, and 5 gets the comma.
    bool first = true;
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        if ((failed & CriterionBit(criterion)) == 0)
            continue;
        json << (first ? "" : ",") << JsonString(CriterionName(criterion));
        first = false;
    }
    json << "],\"balanced\":" << (failed == 0 ? "true" : "false");
    return json.str();
}

std::string SurveyText(const BalanceSurvey& survey, const BalanceCriteria& criteria) {
    std::ostringstream text;
    text << "worlds: " << survey.worlds << "\n";
    text << "criterion                                      met   share  rearranged   share\n";
    // Both shares are taken of all worlds in the survey, so met and rearranged can be compared
    // directly. setw pads but never cuts: a label longer than 42 characters pushes its row's
    // figures to the right.
    auto row = [&](const std::string& mark, const std::string& label, int met, int rearranged) {
        text << mark << std::left << std::setw(42) << label << std::right << std::setw(6) << met
             << std::setw(10) << Percent(met, survey.worlds) << std::setw(12) << rearranged
             << std::setw(10) << Percent(rearranged, survey.worlds) << "\n";
    };
    // Lists criteria that are not chosen as well, and the star tells them apart.
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        row(criteria.IsOn(criterion) ? "* " : "  ", DescribeCriterion(criterion, criteria),
            survey.met[i], survey.metRearranged[i]);
    }
    // Has counts of its own, since the rows above cannot tell how many worlds met all chosen
    // criteria at once.
    row("  ", "every chosen criterion (*)", survey.balanced, survey.balancedRearranged);
    WriteDistribution(text, "pip spread    worlds     share", survey.pipSpreads, survey.worlds);
    WriteDistribution(text, "best corner   worlds     share", survey.cornerPips, survey.worlds);
    return text.str();
}

// Returns a complete object with a line end, unlike StatisticsJsonMembers, whose caller adds the
// braces.
std::string SurveyJson(const BalanceSurvey& survey, const BalanceCriteria& criteria) {
    std::ostringstream json;
    json << "{\"worlds\":" << survey.worlds << ",\"criteria\":[";
    for (int i = 0; i < kCriterionCount; ++i) {
        const auto criterion = static_cast<Criterion>(i);
        json << (i == 0 ? "" : ",") << "{\"name\":" << JsonString(CriterionName(criterion))
             << ",\"chosen\":" << (criteria.IsOn(criterion) ? "true" : "false")
             << ",\"met\":" << survey.met[i] << ",\"metRearranged\":" << survey.metRearranged[i]
             << "}";
    }
    json << "],\"balanced\":" << survey.balanced
         << ",\"balancedRearranged\":" << survey.balancedRearranged;
    // Starts with a comma, so it can only follow an earlier member. The values are quoted because
    // JSON keys must be strings: 12 worlds with a spread of 3 become "3":12. The name goes in
    // unescaped, which suits the plain literals passed below.
    auto distribution = [&json](const char* name, const std::map<int, int>& counts) {
        json << ",\"" << name << "\":{";
        bool first = true;
        for (const auto& [value, count] : counts) {
            json << (first ? "" : ",") << "\"" << value << "\":" << count;
            first = false;
        }
        json << "}";
    };
    distribution("pipSpreads", survey.pipSpreads);
    distribution("bestCorners", survey.cornerPips);
    json << "}\n";
    return json.str();
}

}  // namespace hexwright
