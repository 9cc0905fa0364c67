/*
 * Checks the window's balance features from the outside: the statistics view, balanced builds and
 * the preferences that steer them. A test opens the main dialog, sets preferences through a
 * function that plays the user of the balance dialog, runs a command, and compares what the window
 * shows with figures computed from its board. That function must be in place before the command,
 * since the modal dialog is answered while the command runs, and it stays in place until replaced.
 * The last test examines the balance dialog alone, without a main window.
 */
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "../balance/BalanceBoards.h"
#include "AppTestSupport.h"
#include "app/BalanceDlg.h"
#include "app/CommandIds.h"
#include "app/Profile.h"
#include "app/StatisticsDlg.h"
#include "balance/BalanceCriteria.h"
#include "settings/ControlIds.h"
#include "worldcode/WorldCode.h"

namespace hexwright {
namespace {

using namespace ControlId;

class BalanceWindowTest : public MainDlgTest {
protected:
    CStatisticsDlg* Statistics() const { return dialog_->findChild<CStatisticsDlg*>(); }

    void LoadCode(const std::string& code) {
        static_cast<QLineEdit*>(Control(kWorldCodeEdit))->setText(QString::fromStdString(code));
        static_cast<QPushButton*>(Control(kLoadCodeButton))->click();
    }

    // The figures the view should show for the window's world.
    QString ExpectedRow(int resource) const {
        // Computed from the board itself, so this shows that the view follows the world; the rows
        // written out in the first test pin the figures themselves.
        const WorldStatistics statistics = ComputeWorldStatistics(dialog_->World().mainBoard);
        const ResourceFigures& figures = statistics.resources[resource];
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(figures.hexes)
            .arg(figures.chips)
            .arg(figures.pips)
            .arg(figures.red)
            .arg(statistics.largestGroup[resource]);
    }

    // Turns balanced builds on through the dialog, as the user does.
    void SwitchBalancedBuildsOn(int maxCorner = 12) {
        // The bound is captured by value because the function is stored in dialogs_. Casting to a
        // reference throws if some other dialog turns up, so a wrong dialog cannot pass unnoticed.
        dialogs_.answerModal = [maxCorner](QDialog& dialog) {
            auto& balance = dynamic_cast<CBalanceDlg&>(dialog);
            balance.BalancedBuildsBox()->setChecked(true);
            balance.BoundBox(Criterion::MaxCorner)->setValue(maxCorner);
            dialog.accept();
        };
        Run(kBalancedBuildsCommand);
        // Cleared so that a later modal dialog is not answered with these settings.
        dialogs_.answerModal = nullptr;
    }
};

TEST_F(BalanceWindowTest, StatisticsFollowEveryBuildAndLoadedCode) {
    Open();
    Run(kWorldStatisticsCommand);
    CStatisticsDlg* view = Statistics();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), "World Statistics");
    for (int resource = 0; resource < kResourceCount; ++resource)
        EXPECT_EQ(view->ResourceRowText(resource), ExpectedRow(resource)) << resource;

    // Two neighbouring red pastures and a sheep harbour facing the 8.
    LoadCode(EncodeWorldCode(
        test::SeaBoardWith({{4, 2, TerrainKind::Pasture, 8}, {6, 2, TerrainKind::Pasture, 6}},
                           {{3, 1, PortKind::Sheep, HexDirection::SouthEast}})));
    // Two hexes, two chips, 5 + 5 pips (two dice make a 6 or an 8 in five ways each), two red
    // chips, and one group of two since the pastures touch.
    EXPECT_EQ(view->ResourceRowText(ResourceIndex::SheepResource), "2 2 10 2 2");
    EXPECT_EQ(view->ResourceRowText(ResourceIndex::OreResource), "0 0 0 0 0");
    // The corner both pastures share adds up their pips, 5 + 5; the sea around them adds nothing.
    EXPECT_TRUE(view->FiguresText().contains("Best corner: 10"))
        << view->FiguresText().toStdString();
    // South-east of 3,1 lies 4,2, the pasture with the 8, which yields the harbour's own resource.
    EXPECT_TRUE(view->FiguresText().contains("Unfair harbours: 1"));
    EXPECT_EQ(view->VerdictText(),
              "Not fair. Missed: 6 and 8 never neighbours; no 2:1 harbour on "
              "its own resource's 6 or 8.");

    // The rows are read as soon as Run returns, so the build has to be over by then.
    Choose(MainCombo(kSpeedList), BuildSpeed::Instant);
    Run(kBuildWorldCommand);
    for (int resource = 0; resource < kResourceCount; ++resource)
        EXPECT_EQ(view->ResourceRowText(resource), ExpectedRow(resource)) << resource;
}

TEST_F(BalanceWindowTest, BalancedInstantBuildsMeetTheCriteriaAndNeverRepeat) {
    Open();
    Choose(MainCombo(kSpeedList), BuildSpeed::Instant);
    SwitchBalancedBuildsOn(11);
    BalanceCriteria criteria;
    // Must match the bound given to the dialog above. The other criteria are checked at their
    // defaults, which the dialog is expected to start from on an empty profile.
    criteria.maxCornerPips = 11;
    QStringList codes;
    for (int build = 0; build < 5; ++build) {
        Run(kBuildWorldCommand);
        const CWorldBoard& board = dialog_->World().mainBoard;
        // Zero means that no criterion is missed. On a failure the code is printed, so that the
        // world can be loaded and looked at.
        EXPECT_EQ(FailedCriteria(ComputeWorldStatistics(board), criteria), 0u)
            << EncodeWorldCode(board);
        // Compared with all earlier codes before it joins them.
        EXPECT_FALSE(codes.contains(WorldCodeText()));
        codes.append(WorldCodeText());
    }
    // No warning means that each of the five searches found a world within its tries.
    EXPECT_TRUE(dialogs_.warnings.isEmpty());
}

TEST_F(BalanceWindowTest, HopelessCriteriaWarnNamingWhatTheWorldMisses) {
    Open();
    Choose(MainCombo(kSpeedList), BuildSpeed::Instant);
    dialogs_.answerModal = [](QDialog& dialog) {
        auto& balance = dynamic_cast<CBalanceDlg&>(dialog);
        balance.BalancedBuildsBox()->setChecked(true);
        // A 6 or an 8 brings 5 pips by itself, so a corner it shares with another chip is already
        // over this bound. Few tries keep the vain search short.
        balance.BoundBox(Criterion::MaxCorner)->setValue(5);
        balance.TriesBox()->setValue(20);
        dialog.accept();
    };
    Run(kBalancedBuildsCommand);
    Run(kBuildWorldCommand);
    // Stops the test here if the list is empty, as the next lines index it. The single warning
    // stands for the whole search, not for one try.
    ASSERT_EQ(dialogs_.warnings.size(), 1);
    EXPECT_TRUE(
        dialogs_.warnings[0].startsWith("None of the 20 worlds tried meets every criterion"))
        << dialogs_.warnings[0].toStdString();
    EXPECT_TRUE(dialogs_.warnings[0].contains("corner value at most 5"));
}

TEST_F(BalanceWindowTest, PreferencesLiveInTheProfileBesideAnUnchangedSettingsText) {
    Open();
    SwitchBalancedBuildsOn();
    Run(kBalanceMarksCommand);
    EXPECT_TRUE(dialog_->Command(kBalanceMarksCommand)->isChecked());
    // Cancelling the dialog changes nothing.
    dialogs_.answerModal = [](QDialog& dialog) {
        dynamic_cast<CBalanceDlg&>(dialog).BalancedBuildsBox()->setChecked(false);
        dialog.reject();
    };
    Run(kBalancedBuildsCommand);
    // Ended before the profile is read, so that values saved on closing are there too.
    Close();
    // Balance preferences have a profile value of their own, so the settings text must still be
    // the default one, field for field.
    EXPECT_EQ(ReadProfileSettingsText(), kDefaultSettingsText);
    // Here balanced and max-corner come from the dialog and marks from the menu command. That
    // balanced is still 1 shows the cancelled change was not kept; a bound that is switched off is
    // written as "off", not left out.
    EXPECT_EQ(ReadProfileValue("balance", QString()),
              "balanced=1,red-apart=1,equal-apart=1,two-twelve-apart=0,max-group=3,"
              "max-pip-spread=6,max-corner=12,fair-harbours=1,min-corner=off,distinct-numbers=0,"
              "max-seat-spread=off,tries=10000,marks=1,rearrange=1,seats=0");

    // SetUp does not run again within a test, so this second window starts from what the first one
    // saved.
    Open();
    EXPECT_TRUE(dialog_->Command(kBalanceMarksCommand)->isChecked());
    dialogs_.answerModal = [](QDialog& dialog) {
        EXPECT_TRUE(dynamic_cast<CBalanceDlg&>(dialog).BalancedBuildsBox()->isChecked());
        dialog.reject();
    };
    Run(kBalancedBuildsCommand);
}

TEST(BalanceDialogTest, EveryControlExplainsItselfInATooltip) {
    CBalanceDlg dialog(BalancePreferences{});
    int controls = 0;
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        // Check boxes and push buttons are both QAbstractButtons. Labels, and the line edit inside
        // a spin box, match none of the three and need no tooltip of their own.
        if (qobject_cast<const QAbstractButton*>(control) == nullptr &&
            qobject_cast<const QAbstractSpinBox*>(control) == nullptr &&
            qobject_cast<const QComboBox*>(control) == nullptr) {
            continue;
        }
        ++controls;
        EXPECT_FALSE(control->toolTip().isEmpty())
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
    // Without this, a search that found no controls would pass. It is a lower bound, two for each
    // criterion, because the dialog has others as well, such as the number of tries.
    EXPECT_GE(controls, kCriterionCount * 2);
}

}  // namespace
}  // namespace hexwright
