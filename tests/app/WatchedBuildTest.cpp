/*
 * Drives the main window through builds that are shown step by step, and checks what it displays
 * and permits while a build runs, once it ends, and when it is cut short. The fixture starts a
 * build through the speed list and the build command, as a user would, and then pumps the event
 * loop until the dialog reports that it no longer builds. Each test opens the window first and
 * compares what it shows (code, badge, statistics) with the board in the dialog's model. Builds
 * are also disturbed midway by a second request, a change of speed or language, closing and
 * destruction.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>

#include "AppTestSupport.h"
#include "app/BalanceDlg.h"
#include "app/BoardView.h"
#include "app/CommandIds.h"
#include "app/Languages.h"
#include "app/Profile.h"
#include "app/SetupDlg.h"
#include "app/StatisticsDlg.h"
#include "app/WorldVerdict.h"
#include "balance/BalanceCriteria.h"
#include "balance/WorldStatistics.h"
#include "settings/ControlIds.h"
#include "worldcode/WorldCode.h"

namespace hexwright {
namespace {

using namespace ControlId;

// The commands and controls a watched build disables.
// Copy Share Link among them: during a build the window's world is not the one
// on screen.
constexpr int kBuildCommands[] = {kLoadWorldCodeCommand, kSaveWorldCodeCommand,
                                  kSaveWorldImageCommand, kPrintWorldImageCommand,
                                  kCopyShareLinkCommand};
// Kept apart from the commands because these are widgets found through Control(), while the
// commands are actions found through Command().
constexpr int kBuildControls[] = {kBuildButton, kWorldCodeEdit, kLoadCodeButton};

class WatchedBuildTest : public MainDlgTest {
protected:
    // Starts a build at the given speed from the window's own controls.
    void StartBuild(int speed) {
        // The speed goes first, so that the build has it from its first step.
        Choose(MainCombo(kSpeedList), speed);
        Run(kBuildWorldCommand);
        // The assertion leaves only this helper: after a failure here the calling test still runs
        // on.
        ASSERT_TRUE(dialog_->IsBuilding());
    }

    // Lets the interface thread run until the build ends; bounded so that a
    // hang fails instead of blocking the suite.
    bool WaitForBuildEnd() {
        // A minute in milliseconds, well above the half minute a build at Slow takes.
        const QDeadlineTimer deadline(60000);
        while (dialog_->IsBuilding() && !deadline.hasExpired()) {
            // Handles what is pending for at most about 5 ms, then returns so that the loop can
            // look at the build and the deadline again.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // Asks the dialog again instead of reporting the deadline, so a build that ends just as
        // the time runs out still counts as ended.
        return !dialog_->IsBuilding();
    }

    void ExpectBuildCommandsEnabled(bool enabled) {
        // The id is printed on failure, since the loop alone would not tell which command differs.
        for (int id : kBuildCommands)
            EXPECT_EQ(dialog_->Command(id)->isEnabled(), enabled) << id;
        for (int id : kBuildControls)
            EXPECT_EQ(Control(id)->isEnabled(), enabled) << id;
    }
};

// The set keeps each code once, so its size counts different boards shown, not signals received.
TEST_F(WatchedBuildTest, AFastBuildShowsItsStepsAndDisablesCommandsUntilTheEnd) {
    Open();
    QSet<QString> shownCodes;
    // Connected before the build starts, so that its first steps are counted too.
    QObject::connect(static_cast<QLineEdit*>(Control(kWorldCodeEdit)), &QLineEdit::textChanged,
                     [&](const QString& code) { shownCodes.insert(code); });
    StartBuild(2);
    ExpectBuildCommandsEnabled(false);
    // Settings stay usable during the build.
    EXPECT_TRUE(Control(kMethodList)->isEnabled());
    // The checks below read the finished world, so a timeout has to end the test here.
    ASSERT_TRUE(WaitForBuildEnd());
    ExpectBuildCommandsEnabled(true);
    EXPECT_TRUE(IsCompleteWorld(dialog_->World().mainBoard));
    EXPECT_EQ(WorldCodeText().toStdString(), EncodeWorldCode(dialog_->World().mainBoard));
    // Showing only the cleared board and the result would give two codes, far below this bound.
    EXPECT_GT(shownCodes.size(), 10) << "every step shows its world code";
}

TEST_F(WatchedBuildTest, ABalancedBuildIsWatchedStepByStepAndEndsOnAFairWorld) {
    Open();
    // Has to be set before the command runs, because it answers the dialog that the command opens.
    // The cast to a reference throws if some other dialog turns up, so a wrong dialog cannot pass
    // unnoticed.
    dialogs_.answerModal = [](QDialog& dialog) {
        dynamic_cast<CBalanceDlg&>(dialog).BalancedBuildsBox()->setChecked(true);
        dialog.accept();
    };
    Run(kBalancedBuildsCommand);
    StartBuild(BuildSpeed::Fast);
    ExpectBuildCommandsEnabled(false);
    ASSERT_TRUE(WaitForBuildEnd());
    const CWorldBoard& board = dialog_->World().mainBoard;
    // Only the main switch was ticked in the dialog, so the world is held to default criteria;
    // zero means that none is missed.
    EXPECT_EQ(FailedCriteria(ComputeWorldStatistics(board), BalanceCriteria{}), 0u)
        << EncodeWorldCode(board);
    EXPECT_EQ(WorldCodeText().toStdString(), EncodeWorldCode(board));
}

TEST_F(WatchedBuildTest, StatisticsAndMarksWaitForTheFinishedWorld) {
    Open();
    Run(kWorldStatisticsCommand);
    Run(kBalanceMarksCommand);
    auto* statistics = dialog_->findChild<CStatisticsDlg*>();
    auto* view = static_cast<CBoardView*>(Control(kBoardView));
    StartBuild(BuildSpeed::Fast);
    // The test pumps no events after starting the build, so the start itself has to replace the
    // verdict on the previous world.
    EXPECT_EQ(statistics->VerdictText(), "building...");
    EXPECT_EQ(view->BadgeText(), "building...");
    EXPECT_EQ(statistics->PlacesList()->count(), 0) << "no corners of a board without chips";
    ASSERT_TRUE(WaitForBuildEnd());
    EXPECT_NE(statistics->VerdictText(), "building...");
    EXPECT_NE(view->BadgeText(), "building...");
    EXPECT_GT(statistics->PlacesList()->count(), 0);
}

TEST_F(WatchedBuildTest, AStrictBuildEndsOnTheRearrangedWorldWithItsSeatTable) {
    Open();
    dialogs_.answerModal = [](QDialog& dialog) {
        auto& balance = dynamic_cast<CBalanceDlg&>(dialog);
        balance.BalancedBuildsBox()->setChecked(true);
        balance.BoundBox(Criterion::MaxGroup)->setValue(1);
        balance.CriterionBox(Criterion::DistinctNumbers)->setChecked(true);
        balance.SeatsBox()->setCurrentIndex(2);  // three seats
        dialog.accept();
    };
    Run(kBalancedBuildsCommand);
    Run(kWorldStatisticsCommand);
    // Repeats by hand the two criteria set in the dialog above; a change to one has to be made in
    // the other.
    BalanceCriteria criteria;
    criteria.maxGroup = 1;
    criteria.distinctNumbers = true;
    StartBuild(BuildSpeed::Fast);
    ASSERT_TRUE(WaitForBuildEnd());
    // The 3 matches the three seats chosen in the dialog, so that the seat figures can be compared
    // row by row.
    const WorldStatistics statistics = ComputeWorldStatistics(dialog_->World().mainBoard, 3);
    EXPECT_EQ(FailedCriteria(statistics, criteria), 0u) << WorldCodeText().toStdString();
    // The watched build ends on the rearranged world, and the code, the badge
    // and the statistics say so.
    EXPECT_EQ(WorldCodeText().toStdString(), EncodeWorldCode(dialog_->World().mainBoard));
    CStatisticsDlg* view = dialog_->findChild<CStatisticsDlg*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(dialog_->findChild<CBoardView*>()->BadgeText(), "balanced, rearranged");
    EXPECT_TRUE(view->VerdictText().contains("Rearranged")) << view->VerdictText().toStdString();
    ASSERT_EQ(view->SeatRows(), 3);
    // Rows count from 0 but show seats from 1: with 12 pips, row 0 has to start with "1 12 ". The
    // closing space keeps "1 123" from passing.
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_TRUE(view->SeatRowText(seat).startsWith(
            QStringLiteral("%1 %2 ").arg(seat + 1).arg(statistics.seats[seat].pips)))
            << view->SeatRowText(seat).toStdString();
    }
    EXPECT_TRUE(dialogs_.warnings.isEmpty());
}

TEST_F(WatchedBuildTest, ASecondBuildRequestIsIgnoredWhileOneRuns) {
    Open();
    StartBuild(1);
    // Read before the test pumps any events, so this is still the code of the emptied board.
    const QString clearedBoardCode = WorldCodeText();
    const QDeadlineTimer deadline(60000);
    // Waits until a step has changed the code. Before that, a restarted build would look the same
    // as the running one.
    while (WorldCodeText() == clearedBoardCode && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_NE(WorldCodeText(), clearedBoardCode);
    Run(kBuildWorldCommand);
    // A restart would clear the board and bring back the first code.
    EXPECT_NE(WorldCodeText(), clearedBoardCode) << "no second build restarted the board";
    EXPECT_TRUE(dialogs_.warnings.isEmpty());
    // Lets the rest of the build finish without its pauses.
    Choose(MainCombo(kSpeedList), 3);
    ASSERT_TRUE(WaitForBuildEnd());
}

// The running build takes up the new speed without a restart, and it still has to place
// everything: the world is complete at the end.
TEST_F(WatchedBuildTest, SwitchingToInstantFinishesASlowBuildWithoutPauses) {
    Open();
    StartBuild(0);
    ExpectBuildCommandsEnabled(false);
    // At Slow the build would take half a minute; at Instant it ends at once.
    Choose(MainCombo(kSpeedList), 3);
    ASSERT_TRUE(WaitForBuildEnd());
    ExpectBuildCommandsEnabled(true);
    EXPECT_TRUE(IsCompleteWorld(dialog_->World().mainBoard));
    EXPECT_EQ(WorldCodeText().toStdString(), EncodeWorldCode(dialog_->World().mainBoard));
}

// The board is not finished: after the switch the badge and the side windows
// still say so, in the new language, rather than judge the half-built board.
TEST_F(WatchedBuildTest, ALanguageSwitchDuringABuildKeepsSayingItBuilds) {
    Open();
    Run(kWorldStatisticsCommand);
    Run(kSetupSheetCommand);
    StartBuild(0);
    ApplyLanguage(QStringLiteral("pseudo"));
    // Delivers the queued language events now, to all receivers, so that the texts are already
    // changed when they are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const WorldVerdict building = BuildingVerdict();
    // Proves that the pseudo language is in force; otherwise the comparisons below could pass with
    // English on both sides.
    ASSERT_TRUE(building.badge.startsWith(QLatin1Char('[')));
    EXPECT_EQ(static_cast<CBoardView*>(Control(kBoardView))->BadgeText(), building.badge);
    EXPECT_EQ(dialog_->findChild<CStatisticsDlg*>()->VerdictText(), building.sentence);
    // Each switch makes the side windows anew.
    const auto layItOut = [this] {
        // Searched for at every call, because a button found before a switch is not the one in the
        // window after it.
        return dialog_->findChild<CSetupDlg*>()->findChild<QPushButton*>(
            QStringLiteral("layItOut"));
    };
    EXPECT_FALSE(layItOut()->isEnabled());
    ApplyLanguage(QStringLiteral("en"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    Choose(MainCombo(kSpeedList), 3);
    ASSERT_TRUE(WaitForBuildEnd());
    EXPECT_TRUE(layItOut()->isEnabled());
}

TEST_F(WatchedBuildTest, ClosingDuringASlowBuildEndsItAndJoinsTheWorker) {
    Open();
    StartBuild(0);
    // No events are pumped before the checks, so reject() itself has to stop the build and wait
    // for the worker.
    dialog_->reject();
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_FALSE(dialog_->IsBuilding()) << "the worker was joined";
    // No step of the stopped build reaches the closed window.
    const QString shownCode = WorldCodeText();
    // Gives a step that was still queued when the window closed the time to show itself.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(WorldCodeText(), shownCode);
    // Copied before the reset, since the model goes away with the dialog; the profile is read only
    // after that.
    const std::string settings = dialog_->Model().BuildSettingsText();
    dialog_.reset();
    EXPECT_EQ(ReadProfileSettingsText().toStdString(), settings) << "saved at the end";
}

// Here reject() is never called, so destruction alone has to stop the worker and save the
// settings.
TEST_F(WatchedBuildTest, DestroyingTheDialogDuringABuildJoinsTheWorker) {
    Open();
    StartBuild(0);
    const std::string settings = dialog_->Model().BuildSettingsText();
    // A worker left running would write into the destroyed dialog's runner;
    // the sanitizer builds catch that.
    dialog_.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(ReadProfileSettingsText().toStdString(), settings) << "saved at the end";
}

}  // namespace
}  // namespace hexwright
