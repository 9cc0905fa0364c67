/*
 * Checks the judgement the window passes on its current board, in the badge and in the statistics
 * window, and what follows from it. Codes are loaded through the window's own controls to get
 * fair, unfair, damaged and empty boards. Other tests run balanced searches that cannot succeed,
 * to see how stopping, closing and a first build behave. Such a search runs inside the build
 * command, so a test that interrupts it has to set a timer beforehand.
 */
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "../balance/BalanceBoards.h"
#include "AppTestSupport.h"
#include "app/BalanceDlg.h"
#include "app/BoardView.h"
#include "app/CommandIds.h"
#include "app/Profile.h"
#include "app/StatisticsDlg.h"
#include "settings/ControlIds.h"
#include "worldcode/WorldCode.h"

namespace hexwright {
namespace {

using namespace ControlId;

// Balanced builds on, with a corner bound no world meets and no rearranging,
// so that a search runs through all its tries.
constexpr const char* kHopelessSearch =
    "balanced=1,red-apart=1,equal-apart=1,two-twelve-apart=0,max-group=3,"
    "max-pip-spread=6,max-corner=5,fair-harbours=1,tries=%1,marks=0,rearrange=0";

class WorldVerdictTest : public MainDlgTest {
protected:
    CBoardView* View() const { return static_cast<CBoardView*>(Control(kBoardView)); }
    // Null until the statistics command has opened that window.
    CStatisticsDlg* Statistics() const { return dialog_->findChild<CStatisticsDlg*>(); }

    void LoadCode(const QString& code) {
        static_cast<QLineEdit*>(Control(kWorldCodeEdit))->setText(code);
        static_cast<QPushButton*>(Control(kLoadCodeButton))->click();
    }

    // Opens the window and turns on balanced builds whose search runs
    // through that many tries.
    void OpenWithHopelessSearch(int tries) {
        // Replaces the balance settings an earlier pass has saved; opening the window with them
        // could start that pass's long search at once.
        WriteProfileValue(QStringLiteral("balance"), QString());
        Open();
        Choose(MainCombo(kSpeedList), BuildSpeed::Instant);
        dialogs_.answerModal = [tries](QDialog& dialog) {
            auto& balance = dynamic_cast<CBalanceDlg&>(dialog);
            balance.BalancedBuildsBox()->setChecked(true);
            // The same corner bound as in the settings text above, which no world meets.
            balance.BoundBox(Criterion::MaxCorner)->setValue(5);
            balance.TriesBox()->setValue(tries);
            // Whole worlds only: a rearranged search would end before any stop.
            balance.RearrangeBox()->setChecked(false);
            dialog.accept();
        };
        Run(kBalancedBuildsCommand);
        // The answer fits only the balance dialog: its cast would throw on any other one opened
        // later.
        dialogs_.answerModal = nullptr;
    }
};

TEST_F(WorldVerdictTest, TheBadgeAndTheStatisticsJudgeWhatWasLoaded) {
    Open();
    Run(kWorldStatisticsCommand);
    const std::string fair = EncodeWorldCode(test::SeaBoardWith({{4, 2, TerrainKind::Pasture, 8}}));
    // The second chip puts a 6 beside the 8. That is one such pair where none is allowed, hence
    // the "1 (none)" in the badge.
    const std::string unfair = EncodeWorldCode(
        test::SeaBoardWith({{4, 2, TerrainKind::Pasture, 8}, {6, 2, TerrainKind::Pasture, 6}}));
    struct Case {
        QString code;
        QString badge;
        QString verdictStart;
    };
    // The last two cases damage a good code at its end, once cut to 10 characters and once with 4
    // too many; neither may be judged as the fair world it came from.
    const Case cases[] = {
        {QString::fromStdString(fair), "balanced", "Fair:"},
        {QString::fromStdString(unfair), "misses: 6 and 8 neighbours 1 (none)",
         "Not fair. Missed: 6 and 8"},
        // Decoded as far as it goes, with chips on hexes no build fills so.
        {"hello world", "not a complete world code", "Not a finished world:"},
        {QString::fromStdString(fair).left(10), "not a complete world code",
         "Not a complete world code"},
        {QString::fromStdString(fair) + "AAAA", "not a complete world code",
         "Not a complete world code"},
    };
    // All codes go through one window, so each verdict also has to replace the one before it.
    for (const Case& c : cases) {
        LoadCode(c.code);
        EXPECT_EQ(View()->BadgeText(), c.badge) << c.code.toStdString();
        EXPECT_EQ(View()->BadgeTip(), Statistics()->VerdictText()) << "the badge explains itself";
        EXPECT_TRUE(Statistics()->VerdictText().startsWith(c.verdictStart))
            << c.code.toStdString() << ": " << Statistics()->VerdictText().toStdString();
    }
    // A build is a whole world again.
    Choose(MainCombo(kSpeedList), BuildSpeed::Instant);
    Run(kBuildWorldCommand);
    // Balanced builds are off here, so the world may turn out either way; it only must not be
    // called incomplete.
    EXPECT_TRUE(View()->BadgeText() == "balanced" || View()->BadgeText().startsWith("misses: "))
        << View()->BadgeText().toStdString();
}

TEST_F(WorldVerdictTest, ABoardWithNoLandIsNoWorldAndIsNotHandedOn) {
    Open();
    Run(kWorldStatisticsCommand);
    // A world whose first search was stopped: nothing was built.
    LoadCode(QString::fromStdString(EncodeWorldCode(test::SizedBoard(6))));
    EXPECT_EQ(View()->BadgeText(), "no world yet");
    EXPECT_TRUE(Statistics()->VerdictText().startsWith("No world yet"))
        << Statistics()->VerdictText().toStdString();
    // Paths stand ready, so a command that did ask for a file would get one, and the request would
    // show in the list checked below.
    dialogs_.chosenPaths = {FilePath("world.hwc"), FilePath("world.png")};
    QGuiApplication::clipboard()->setText("before");
    for (int command : {kCopyShareLinkCommand, kSaveWorldCodeCommand, kSaveWorldImageCommand,
                        kPrintWorldImageCommand}) {
        // Emptied for each command, so that every one of them has to give its own warning.
        dialogs_.warnings.clear();
        Run(command);
        ASSERT_EQ(dialogs_.warnings.size(), 1) << command;
        EXPECT_TRUE(dialogs_.warnings[0].startsWith("There is no world yet")) << command;
    }
    EXPECT_TRUE(dialogs_.fileRequests.empty()) << "no file was asked for";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

// No build leaves an empty hex or a harbour that faces no land.
TEST_F(WorldVerdictTest, EmptyHexesAndHarboursFacingNoLandAreNoFinishedWorld) {
    Open();
    Run(kWorldStatisticsCommand);
    LoadCode("BUWAAAAATGAVBEQN0GQABYklBIsZBEQABU6IEGwgTRrk2EQABUqQBkAEQIRJUMxNAFEVEJjUgIHAEGF");
    EXPECT_EQ(View()->BadgeText(), "not a finished world");
    // Both reasons have to appear in one sentence, the empty hexes with their number.
    EXPECT_EQ(Statistics()->VerdictText(),
              "Not a finished world: 3 hexes of the board are empty, and a harbour faces no "
              "land. No build leaves a board so.");
}

TEST_F(WorldVerdictTest, BalancedBuildsCarryACheckMarkWhileOn) {
    Open();
    QAction* balanced = dialog_->Command(kBalancedBuildsCommand);
    EXPECT_FALSE(balanced->isChecked());
    // Triggering a checkable action flips its mark. Neither answer turns balanced builds on, so
    // the mark has to be set back after both.
    for (const bool accept : {false, true}) {
        dialogs_.answerModal = [accept](QDialog& dialog) {
            if (accept)
                dialog.accept();
            else
                dialog.reject();
        };
        Run(kBalancedBuildsCommand);
        EXPECT_FALSE(balanced->isChecked()) << "the dialog's state, not the click's";
    }
    Close();
    // Written after Close(), as closing saves settings and would overwrite it. The %1 becomes a
    // single try, which keeps the search at opening short.
    WriteProfileValue(QStringLiteral("balance"), QString::fromLatin1(kHopelessSearch).arg(1));
    Open();
    EXPECT_TRUE(dialog_->Command(kBalancedBuildsCommand)->isChecked());
}

TEST_F(WorldVerdictTest, ClosingTheWindowStopsABalancedSearchAndCloses) {
    // So many tries that the search is still running when the timer fires after 300 ms.
    OpenWithHopelessSearch(1000000);
    const QString before = WorldCodeText();
    bool closed = false;
    // Set before the build command, which does not return until the search is over; the timer
    // fires while the search handles events.
    QTimer::singleShot(300, dialog_.get(), [this, &closed] { closed = dialog_->close(); });
    Run(kBuildWorldCommand);
    // The close is refused at first, yet the window is gone by the time the command returns.
    EXPECT_FALSE(closed) << "the close waits for the search to stop";
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(WorldCodeText(), before);
    EXPECT_TRUE(dialogs_.warnings.isEmpty()) << dialogs_.warnings.join("|").toStdString();
    EXPECT_TRUE(dialogs_.questions.isEmpty());
}

TEST_F(WorldVerdictTest, StopKeepsTheWorldUnlessTheUserAsksForTheBestFound) {
    for (const bool wantBest : {false, true}) {
        OpenWithHopelessSearch(1000000);
        const QString before = WorldCodeText();
        // Answers the question that follows a stop: yes takes the best world found, no keeps the
        // old one.
        dialogs_.answerYes = wantBest;
        QTimer::singleShot(300, dialog_.get(),
                           [this] { dialog_->findChild<QProgressDialog*>()->cancel(); });
        Run(kBuildWorldCommand);
        ASSERT_EQ(dialogs_.questions.size(), 1);
        EXPECT_TRUE(dialogs_.questions[0].startsWith("Stopped after"))
            << dialogs_.questions[0].toStdString();
        // With the answer no the code has to be unchanged, with yes it has to differ.
        EXPECT_EQ(WorldCodeText() == before, !wantBest) << wantBest;
        EXPECT_TRUE(dialogs_.warnings.isEmpty());
        EXPECT_TRUE(dialog_->Command(kBuildWorldCommand)->isEnabled());
        Close();
        // The recorded questions outlast the window, and the second pass again expects exactly
        // one.
        dialogs_.questions.clear();
    }
}

TEST_F(WorldVerdictTest, ABalancedFirstBuildWaitsForTheWindow) {
    WriteProfileValue(QStringLiteral("balance"), QString::fromLatin1(kHopelessSearch).arg(20));
    // Built by hand instead of with Open(), to look at the board between Initialize() and show().
    dialog_ = std::make_unique<CMainDlg>(dialogs_);
    dialog_->Initialize({}, kTestSeed);
    EXPECT_EQ(FilledHexCount(dialog_->World().mainBoard), 0) << "no search before the window";
    EXPECT_TRUE(dialogs_.warnings.isEmpty());
    dialog_->show();
    // Runs the event loop, where the postponed first build gets its turn.
    QTest::qWait(20);
    EXPECT_TRUE(IsCompleteWorld(dialog_->World().mainBoard));
    // None of the 20 tries can meet the corner bound, so a complete world is shown together with
    // one warning.
    ASSERT_EQ(dialogs_.warnings.size(), 1);
}

}  // namespace
}  // namespace hexwright
