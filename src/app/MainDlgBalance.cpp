// Fair worlds in the main dialog: the balanced builds and their criteria, the
// statistics window and the balance marks on the board.
#include <QAction>
#include <QProgressDialog>

#include "app/BalanceDlg.h"
#include "app/BoardView.h"
#include "app/MainDlg.h"
#include "app/Profile.h"
#include "app/StatisticsDlg.h"
#include "app/UserDialogs.h"

namespace hexwright {

using namespace ControlId;

namespace {

constexpr const char* kBalanceProfileValue = "balance";
// Searches shorter than this never show their progress.
constexpr int kProgressDelayMs = 400;
// How often a long search lets the window breathe.
constexpr int kCandidatesPerProgressStep = 10;

}  // namespace

void CMainDlg::RestoreBalancePreferences() {
    balance_ = ParseBalancePreferences(
        ReadProfileValue(QString::fromLatin1(kBalanceProfileValue), QString()).toStdString());
    Command(kBalanceMarksCommand)->setChecked(balance_.showMarks);
    boardView_->SetBalanceMarks(balance_.showMarks);
}

void CMainDlg::SaveBalancePreferences() const {
    WriteProfileValue(QString::fromLatin1(kBalanceProfileValue),
                      QString::fromStdString(BalancePreferencesText(balance_)));
}

void CMainDlg::OnBalancedBuilds() {
    CBalanceDlg dialog(balance_, this);
    dialogs_.RunModal(dialog);
    if (dialog.result() != QDialog::Accepted)
        return;
    balance_ = dialog.Preferences();
    ShowWorldStatistics();
}

void CMainDlg::OnWorldStatistics() {
    if (statisticsDlg_ == nullptr)
        statisticsDlg_ = new CStatisticsDlg(this);
    ShowWorldStatistics();
    statisticsDlg_->show();
    statisticsDlg_->raise();
}

void CMainDlg::OnToggleBalanceMarks() {
    balance_.showMarks = Command(kBalanceMarksCommand)->isChecked();
    boardView_->SetBalanceMarks(balance_.showMarks);
}

void CMainDlg::ShowWorldStatistics() {
    if (statisticsDlg_ != nullptr)
        statisticsDlg_->ShowStatistics(ComputeWorldStatistics(world_.mainBoard), balance_.criteria);
}

bool CMainDlg::ChooseBalancedWorld() {
    if (!balancedCandidates_)
        balancedCandidates_.emplace(interfaceRandom_.State());
    QProgressDialog progress(tr("Looking for a balanced world..."), tr("Stop"), 0, balance_.tries,
                             this);
    progress.setWindowTitle(QStringLiteral("Hexwright"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressDelayMs);
    searching_ = true;
    const BalancedSearchResult result = FindBalancedWorld(
        model_, balance_.criteria, *balancedCandidates_, balance_.tries, [&progress](int tried) {
            if (tried % kCandidatesPerProgressStep == 0)
                progress.setValue(tried);
            return !progress.wasCanceled();
        });
    searching_ = false;
    progress.reset();
    if (!result.world) {
        dialogs_.ShowWarning(this, QString::fromStdString(result.refusal));
        return false;
    }
    interfaceRandom_.Seed(result.world->generatorState);
    if (!result.world->Passes()) {
        dialogs_.ShowWarning(
            this, tr("None of the %1 worlds tried meets every criterion. This one misses: %2.")
                      .arg(result.world->candidatesTried)
                      .arg(QString::fromStdString(
                          DescribeFailures(result.world->failed, balance_.criteria))));
    }
    return true;
}

}  // namespace hexwright
