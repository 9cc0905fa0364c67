/*
 * Turns a board and its statistics into the badge, sentence and tone of a verdict. JudgeWorld
 * makes its tests in a fixed order and the first that applies decides: stray chips, an incomplete
 * code, no land, an unfinished board, and last the balance criteria. The statistics come from the
 * caller and must belong to the same board, since nothing here computes them again.
 */
#include "app/WorldVerdict.h"

#include <QCoreApplication>
#include <QStringList>

#include "app/CoreWords.h"

namespace hexwright {

namespace {

// The texts of this file, in the catalogue's "WorldVerdict" context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WorldVerdict)
};

// What no build leaves: empty hexes on the board and harbours that face no
// land. Every build fills each hex with land or sea, and a harbour is only
// ever placed facing a land hex, with nothing placed after it.
struct Unfinished {
    int emptyHexes = 0;
    int idleHarbours = 0;
};

Unfinished FindUnfinished(const CWorldBoard& board) {
    Unfinished unfinished;
    board.ForEachHex([&](int x, int y) {
        if (board.Terrain(x, y) == TerrainKind::Empty)
            ++unfinished.emptyHexes;
    });
    board.ForEachFramePosition([&](int x, int y) {
        if (board.PortKindAt(x, y) == PortKind::NoPort)
            return;
        // A harbour lies on the frame and is judged by the neighbouring hex it points to. The
        // IsOnBoard test goes first so that Terrain is not asked about a target off the board.
        const HexPosition target = Neighbour(HexPosition{x, y}, board.PortDirectionAt(x, y));
        if (!board.IsOnBoard(target.x, target.y) || !IsLand(board.Terrain(target.x, target.y)))
            ++unfinished.idleHarbours;
    });
    return unfinished;
}

// Needs at least one count above zero, which JudgeWorld checks, or the sentence would name no
// fault. With 2 empty hexes and 3 idle harbours the source text reads "2 hexes of the board are
// empty, and 3 harbours face no land".
QString UnfinishedSentence(const Unfinished& unfinished) {
    QStringList faults;
    // The English catalogue says "a hex of the board is empty" for one.
    if (unfinished.emptyHexes > 0)
        faults.append(Texts::tr("%n hexes of the board are empty", nullptr, unfinished.emptyHexes));
    if (unfinished.idleHarbours > 0)
        faults.append(Texts::tr("%n harbours face no land", nullptr, unfinished.idleHarbours));
    return Texts::tr("Not a finished world: %1. No build leaves a board so.")
        .arg(faults.join(Texts::tr(", and ")));
}
}  // namespace

bool IsWorld(const CWorldBoard& board) {
    bool land = false;
    // One land hex is enough; once it is found, the short circuit skips the terrain lookup for the
    // rest.
    board.ForEachHex([&](int x, int y) { land = land || IsLand(board.Terrain(x, y)); });
    return land;
}

WorldVerdict NoWorldVerdict() {
    return {Texts::tr("no world yet"), Texts::tr("No world yet: build one, or load a world code."),
            WorldVerdict::Tone::Neutral};
}

WorldVerdict JudgeWorld(const CWorldBoard& board, const WorldStatistics& statistics,
                        const BalanceCriteria& criteria, bool completeCode, bool rearranged) {
    const QString incomplete = Texts::tr("not a complete world code");
    // Tested even before the land check, so a board with chips but no land is still reported as
    // bad. If the code was incomplete too, the badge says that while the sentence tells of the
    // chips.
    if (const int stray = StrayChipCount(board); stray > 0) {
        // The English catalogue says "a hex carries a chip" for one.
        const QString sentence = Texts::tr(
            "Not a finished world: %n hexes carry chips no build gives them.", nullptr, stray);
        return {completeCode ? Texts::tr("not a finished world") : incomplete, sentence,
                WorldVerdict::Tone::Bad};
    }
    // Must come before the land test: a broken code that decoded to no land would otherwise be
    // shown as "no world yet".
    if (!completeCode) {
        return {
            incomplete,
            Texts::tr("Not a complete world code: these are the figures of what it decoded to."),
            WorldVerdict::Tone::Bad};
    }
    if (!IsWorld(board))
        return NoWorldVerdict();
    // Comes after the land test, so a wholly empty board counts as no world rather than as an
    // unfinished one.
    if (const Unfinished unfinished = FindUnfinished(board);
        unfinished.emptyHexes > 0 || unfinished.idleHarbours > 0) {
        return {Texts::tr("not a finished world"), UnfinishedSentence(unfinished),
                WorldVerdict::Tone::Bad};
    }
    // The set is also empty when no criterion is switched on, and the world is then called
    // balanced.
    const CriterionSet failed = FailedCriteria(statistics, criteria);
    // The text begins with a space because it is added directly to the end of either sentence
    // below.
    const QString how =
        rearranged
            ? Texts::tr(" Rearranged: chips, tiles and harbours were moved to meet the criteria.")
            : QString();
    if (failed == 0) {
        return {rearranged ? Texts::tr("balanced, rearranged") : Texts::tr("balanced"),
                Texts::tr("Fair: every chosen criterion is met.") + how, WorldVerdict::Tone::Good};
    }
    return {
        QString::fromStdString(MissesWords(failed, statistics, criteria, WindowWords())),
        Texts::tr("Not fair. Missed: %1.")
                .arg(QString::fromStdString(DescribeFailures(failed, criteria, WindowWords()))) +
            how,
        WorldVerdict::Tone::Bad};
}

WorldVerdict BuildingVerdict() {
    return {Texts::tr("building..."), Texts::tr("building..."), WorldVerdict::Tone::Neutral};
}

std::optional<QColor> ToneColour(WorldVerdict::Tone tone) {
    switch (tone) {
        case WorldVerdict::Tone::Good:
            return QColor(26, 127, 26);
        case WorldVerdict::Tone::Bad:
            return QColor(192, 24, 24);
        case WorldVerdict::Tone::Neutral:
            // Neutral has no colour of its own and falls out to the nullopt below.
            break;
    }
    return std::nullopt;
}

}  // namespace hexwright
