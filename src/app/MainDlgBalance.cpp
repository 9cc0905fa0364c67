// Fair worlds in the main dialog: the balanced builds and their criteria, the
// statistics window and the balance marks on the board.
#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QProgressDialog>
#include <QTimer>

#include "app/BalanceDlg.h"
#include "app/BoardPlaces.h"
#include "app/BoardView.h"
#include "app/CommandIds.h"
#include "app/CoreWords.h"
#include "app/MainDlg.h"
#include "app/Profile.h"
#include "app/SetupDlg.h"
#include "app/StatisticsDlg.h"
#include "app/UserDialogs.h"
#include "app/WorldVerdict.h"

namespace hexwright {

using namespace ControlId;

namespace {

// These names are the profile keys a value is both written and read back under, so renaming one
// loses whatever was stored under the old name.
const QString kBalanceProfileValue = QStringLiteral("balance");
const QString kStatisticsPlaceValue = QStringLiteral("statisticsWindow");
const QString kStatisticsOpenValue = QStringLiteral("statisticsWindowOpen");
const QString kSetupPlaceValue = QStringLiteral("setupWindow");
const QString kSetupOpenValue = QStringLiteral("setupWindowOpen");
// Searches shorter than this never show their progress.
constexpr int kProgressDelayMs = 400;
// How often a long search lets the window breathe.
constexpr int kCandidatesPerProgressStep = 10;

// A neutral badge is grey.
QColor BadgeTint(WorldVerdict::Tone tone) {
    return ToneColour(tone).value_or(QColor(80, 80, 80));
}

}  // namespace

// The parsed preferences land in balance_, and the two check marks and the board's marks then
// follow it. Initialize calls this before BuildFirstWorld, which reads balancedBuilds to decide
// how to start.
void CMainDlg::RestoreBalancePreferences() {
    balance_ =
        ParseBalancePreferences(ReadProfileValue(kBalanceProfileValue, QString()).toStdString());
    Command(kBalanceMarksCommand)->setChecked(balance_.showMarks);
    Command(kBalancedBuildsCommand)->setChecked(balance_.balancedBuilds);
    boardView_->SetBalanceMarks(BalanceMarks());
}

void CMainDlg::SaveBalancePreferences() const {
    WriteProfileValue(kBalanceProfileValue,
                      QString::fromStdString(BalancePreferencesText(balance_)));
}

void CMainDlg::OnBalancedBuilds() {
    // The dialog starts from the current preferences, and balance_ is replaced only on acceptance,
    // so a cancelled dialog changes nothing. New criteria do not rebuild the world; the one on
    // screen is only judged again.
    CBalanceDlg dialog(balance_, this);
    dialogs_.RunModal(dialog);
    if (dialog.result() == QDialog::Accepted) {
        balance_ = dialog.Preferences();
        boardView_->SetBalanceMarks(BalanceMarks());
        ShowWorldStatistics();
    }
    // The menu item's check mark says whether balanced builds are on,
    // whatever the click did to it.
    Command(kBalancedBuildsCommand)->setChecked(balance_.balancedBuilds);
}

void CMainDlg::MakeStatisticsWindow() {
    // Connected only on a true return, so that recalling an existing window does not connect the
    // signal a second time. After a language change the pointer is null again and the new window
    // gets its own connection.
    if (MakeOrRecallWindow(statisticsDlg_, *this, kStatisticsPlaceValue)) {
        connect(statisticsDlg_, &CStatisticsDlg::PlacesHovered, this,
                [this](const std::vector<QRectF>& areas) {
                    boardView_->SetHighlights(RingsRound(areas));
                });
    }
}

void CMainDlg::OnWorldStatistics() {
    MakeStatisticsWindow();
    // Filled before it is shown, because the callback below sizes the window to its content.
    ShowWorldStatistics();
    // As large as the world's figures ask, within the screen.
    ShowPlacedWindow(*statisticsDlg_, runner_.IsRunning(),
                     [this] { statisticsDlg_->FitToContent(); });
}

void CMainDlg::SaveSideWindows() const {
    SavePlacedWindow(statisticsDlg_, kStatisticsPlaceValue, kStatisticsOpenValue);
    SavePlacedWindow(setupDlg_, kSetupPlaceValue, kSetupOpenValue);
}

void CMainDlg::RestoreSideWindows() {
    // Once the main window is on screen, so that it comes first.
    if (WasWindowOpen(kStatisticsOpenValue))
        QTimer::singleShot(0, this, &CMainDlg::OnWorldStatistics);
    if (WasWindowOpen(kSetupOpenValue))
        QTimer::singleShot(0, this, &CMainDlg::OnSetupSheet);
}

void CMainDlg::BuildFirstWorld() {
    if (balance_.balancedBuilds)
        QTimer::singleShot(0, this, &CMainDlg::BuildWorld);
    else
        BuildWorld();
}

void CMainDlg::OnToggleBalanceMarks() {
    // The click has already flipped the check mark, so here balance_ follows the command. In
    // OnBalancedBuilds it is the other way round: the command follows balance_.
    balance_.showMarks = Command(kBalanceMarksCommand)->isChecked();
    boardView_->SetBalanceMarks(BalanceMarks());
}

// Judges world_, not the step a running build shows. The statistics are computed once and shared,
// so the badge and the statistics window agree. Callers that bring in a new world must set
// worldCodeComplete_, worldRearranged_ and worldSets_ first, because the verdict and the setup
// sheet are made from them.
void CMainDlg::ShowWorldStatistics() {
    const WorldStatistics statistics =
        ComputeWorldStatistics(world_.mainBoard, balance_.criteria.seats);
    const WorldVerdict verdict = JudgeWorld(world_.mainBoard, statistics, balance_.criteria,
                                            worldCodeComplete_, worldRearranged_);
    ShowBadge(verdict);
    // A side window that has not been asked for is null and is skipped; it is filled when it is
    // opened.
    if (statisticsDlg_ != nullptr)
        statisticsDlg_->ShowStatistics(world_.mainBoard, statistics, verdict);
    if (setupDlg_ != nullptr)
        setupDlg_->ShowSheet(world_.mainBoard, worldSets_);
}

void CMainDlg::ShowBadge(const WorldVerdict& verdict) {
    boardView_->SetBadge(verdict.badge, BadgeTint(verdict.tone), verdict.sentence);
}

void CMainDlg::MakeSetupWindow() {
    if (MakeOrRecallWindow(setupDlg_, *this, kSetupPlaceValue)) {
        connect(setupDlg_, &CSetupDlg::GuideLit, this, [this](std::vector<QPainterPath> outlines) {
            boardView_->SetHighlights(std::move(outlines), CBoardView::Rest::Faded);
        });
    }
}

void CMainDlg::OnSetupSheet() {
    MakeSetupWindow();
    setupDlg_->ShowSheet(world_.mainBoard, worldSets_);
    ShowPlacedWindow(*setupDlg_, runner_.IsRunning(), [this] { setupDlg_->PlaceBeside(*this); });
}

// The search runs on the interface thread and hands events through from its progress callback. On
// true, session_ holds the chosen generator state, from which BuildWorld plans next, and
// rearrangedBoard_ may hold the board that FinishBuild puts in place. False means no build
// follows: the window is closing, the settings allow no world, or the user declined the best one
// found.
bool CMainDlg::ChooseBalancedWorld() {
    // Not modal: a modal box would keep the window manager's close from the
    // window. The window's controls and commands wait instead.
    QProgressDialog progress(tr("Looking for a balanced world..."), tr("Stop"), 0, balance_.tries,
                             this);
    progress.setWindowTitle(QStringLiteral("Hexwright"));
    progress.setWindowModality(Qt::NonModal);
    progress.setMinimumDuration(kProgressDelayMs);
    // Events are processed during the search, so a click could otherwise change the model or start
    // a command halfway through it.
    client_->setEnabled(false);
    menuBar_->setEnabled(false);
    // The commands are disabled one by one as well, so that their keyboard shortcuts stay quiet
    // too.
    for (QAction* command : commands_)
        command->setEnabled(false);
    // While this is set, BuildWorld, OnBack and OnForward return at once, however they are
    // reached.
    searching_ = true;
    const BalancedSearchResult result = SearchBalancedWorld(
        ReadBuildSettings(model_), balance_.criteria, session_.BalancedCandidates(),
        {balance_.tries, balance_.rearrange}, [this, &progress](int tried) {
            // With 35 tries the bar moves and events run at 10, 20 and 30. A click on Stop or a
            // close of the window is delivered at such a step, and the return value below then
            // ends the search.
            if (tried % kCandidatesPerProgressStep == 0) {
                progress.setValue(tried);
                QCoreApplication::processEvents();
            }
            return !progress.wasCanceled() && !closeRequested_;
        });
    searching_ = false;
    // Read before reset(), which clears the cancelled flag.
    const bool stopped = progress.wasCanceled();
    progress.reset();
    client_->setEnabled(true);
    menuBar_->setEnabled(true);
    for (QAction* command : commands_)
        command->setEnabled(true);
    // The loop above enabled Back and Forward too; this sets them again to what the history
    // allows. It has to come after searching_ is cleared, since a search counts as not idle.
    UpdateHistoryCommands();
    // The close that was put off during the search happens now. Returning false keeps BuildWorld
    // from starting a build in a window that is going away.
    if (closeRequested_) {
        closeRequested_ = false;
        done(QDialog::Rejected);
        return false;
    }
    if (!result.world) {
        dialogs_.ShowWarning(this, RefusalWords(*result.shortage));
        return false;
    }
    // The build from the chosen state makes the world before rearranging; its
    // end shows the rearranged board.
    if (result.world->rearranged)
        rearrangedBoard_ = result.world->board;
    if (stopped) {
        // Stop keeps the world on screen unless the user wants the best found.
        const QString misses =
            result.world->Passes()
                ? tr("It meets every criterion.")
                : tr("It misses: %1.")
                      .arg(QString::fromStdString(DescribeFailures(
                          result.world->failed, balance_.criteria, WindowWords())));
        if (!dialogs_.AskYesNo(this, tr("Stopped after %1 worlds. Show the best one found? %2")
                                         .arg(result.world->candidatesTried)
                                         .arg(misses))) {
            // Left in place, the declined board would replace the world of the next build when
            // that one finishes.
            rearrangedBoard_.reset();
            return false;
        }
        session_.ChooseBalanced(*result.world);
        return true;
    }
    session_.ChooseBalanced(*result.world);
    // Running out of tries is no refusal: the warning names the missed criteria, and the best
    // world found is still built.
    if (!result.world->Passes()) {
        dialogs_.ShowWarning(
            this, tr("None of the %1 worlds tried meets every criterion. This one misses: %2.")
                      .arg(result.world->candidatesTried)
                      .arg(QString::fromStdString(DescribeFailures(
                          result.world->failed, balance_.criteria, WindowWords()))));
    }
    return true;
}

}  // namespace hexwright
