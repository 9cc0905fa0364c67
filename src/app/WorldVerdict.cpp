#include "app/WorldVerdict.h"

#include <QCoreApplication>

#include "app/CoreWords.h"

namespace hexwright {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("WorldVerdict", text);
}

}  // namespace

WorldVerdict JudgeWorld(const CWorldBoard& board, const WorldStatistics& statistics,
                        const BalanceCriteria& criteria, bool completeCode, bool rearranged) {
    const QString incomplete = Tr("not a complete world code");
    if (const int stray = StrayChipCount(board); stray > 0) {
        const QString sentence =
            stray == 1
                ? Tr("Not a finished world: a hex carries a chip no build gives it.")
                : Tr("Not a finished world: %1 hexes carry chips no build gives them.").arg(stray);
        return {completeCode ? Tr("not a finished world") : incomplete, sentence,
                WorldVerdict::Tone::Bad};
    }
    if (!completeCode) {
        return {incomplete,
                Tr("Not a complete world code: these are the figures of what it decoded to."),
                WorldVerdict::Tone::Bad};
    }
    const CriterionSet failed = FailedCriteria(statistics, criteria);
    const QString how =
        rearranged ? Tr(" Rearranged: chips, tiles and harbours were moved to meet the criteria.")
                   : QString();
    if (failed == 0) {
        return {rearranged ? Tr("balanced, rearranged") : Tr("balanced"),
                Tr("Fair: every chosen criterion is met.") + how, WorldVerdict::Tone::Good};
    }
    return {QString::fromStdString(MissesWords(failed, statistics, criteria, WindowWords())),
            Tr("Not fair. Missed: %1.")
                    .arg(QString::fromStdString(DescribeFailures(failed, criteria))) +
                how,
            WorldVerdict::Tone::Bad};
}

WorldVerdict BuildingVerdict() {
    return {Tr("building..."), Tr("building..."), WorldVerdict::Tone::Neutral};
}

}  // namespace hexwright
