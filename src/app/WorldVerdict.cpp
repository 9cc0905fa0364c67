#include "app/WorldVerdict.h"

#include <QCoreApplication>

#include "app/CoreWords.h"

namespace hexwright {

namespace {

// The texts of this file, in the catalogue's "WorldVerdict" context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WorldVerdict)
};

}  // namespace

WorldVerdict JudgeWorld(const CWorldBoard& board, const WorldStatistics& statistics,
                        const BalanceCriteria& criteria, bool completeCode, bool rearranged) {
    const QString incomplete = Texts::tr("not a complete world code");
    if (const int stray = StrayChipCount(board); stray > 0) {
        // The English catalogue says "a hex carries a chip" for one.
        const QString sentence = Texts::tr(
            "Not a finished world: %n hexes carry chips no build gives them.", nullptr, stray);
        return {completeCode ? Texts::tr("not a finished world") : incomplete, sentence,
                WorldVerdict::Tone::Bad};
    }
    if (!completeCode) {
        return {
            incomplete,
            Texts::tr("Not a complete world code: these are the figures of what it decoded to."),
            WorldVerdict::Tone::Bad};
    }
    const CriterionSet failed = FailedCriteria(statistics, criteria);
    const QString how =
        rearranged
            ? Texts::tr(" Rearranged: chips, tiles and harbours were moved to meet the criteria.")
            : QString();
    if (failed == 0) {
        return {rearranged ? Texts::tr("balanced, rearranged") : Texts::tr("balanced"),
                Texts::tr("Fair: every chosen criterion is met.") + how, WorldVerdict::Tone::Good};
    }
    return {QString::fromStdString(MissesWords(failed, statistics, criteria, WindowWords())),
            Texts::tr("Not fair. Missed: %1.")
                    .arg(QString::fromStdString(DescribeFailures(failed, criteria))) +
                how,
            WorldVerdict::Tone::Bad};
}

WorldVerdict BuildingVerdict() {
    return {Texts::tr("building..."), Texts::tr("building..."), WorldVerdict::Tone::Neutral};
}

}  // namespace hexwright
