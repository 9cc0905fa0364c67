// The watched builds of the main dialog: the build command, its steps and its end.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "app/BoardView.h"
#include "app/CommandIds.h"
#include "app/CoreWords.h"
#include "app/MainDlg.h"
#include "app/SetupDlg.h"
#include "app/StatisticsDlg.h"
#include "app/UserDialogs.h"
#include "app/WorldVerdict.h"
#include "builder/BuildCommand.h"
#include "builder/BuildRunner.h"
#include "worldcode/WorldCode.h"

namespace hexwright {

using namespace ControlId;

void CMainDlg::BuildWorld() {
    if (runner_.IsRunning() || searching_)
        return;
    // A balanced build picks the generator state first; the build from it
    // then runs exactly as an ordinary one, at the chosen speed.
    if (balance_.balancedBuilds) {
        if (const BuildPlan read = ReadBuild(ReadBuildSettings(model_)); read.IsRefused()) {
            ReportRefusal(read);
            return;
        }
        if (!ChooseBalancedWorld())
            return;
    }
    BuildPlan plan = PlanBuild(ReadBuildSettings(model_), session_.InterfaceRandom());
    if (plan.IsRefused()) {
        ReportRefusal(plan);
        return;
    }
    if (runner_.Start(std::move(*plan.order), world_, session_.InterfaceRandom()) ==
        BuildStart::Finished) {
        FinishBuild(nullptr);
        return;
    }
    SetBuildCommandsEnabled(false);
    ShowBuildUnderWay();
    // The cleared board is the first step; the worker makes its pause, so the
    // window stays responsive even at Slow.
    ShowBuildStep(world_);
    buildNewsTimer_.start();
}

void CMainDlg::ShowBuildUnderWay() {
    // Until the world is finished there is nothing to judge: the statistics
    // and the marks wait for it.
    boardView_->SetBuilding(true);
    ShowBadge(BuildingVerdict());
    if (statisticsDlg_ != nullptr)
        statisticsDlg_->ShowBuilding();
    if (setupDlg_ != nullptr)
        setupDlg_->ShowBuilding();
}

void CMainDlg::ReportRefusal(const BuildPlan& refused) {
    if (refused.seaCannotFit) {
        // Raising the land tiles would only run the land or number pool dry.
        dialogs_.ShowWarning(
            this, tr("There are not enough sea hexes to fill all of the empty spaces, and the "
                     "land and number pools cannot give the land tiles that would take their "
                     "place. Choose a smaller board, or add sets or pieces to the pools."));
        return;
    }
    const QString refusal = RefusalWords(*refused.shortage);
    if (!refused.landTilesThatFit) {
        dialogs_.ShowWarning(this, refusal);
        return;
    }
    const int land = *refused.landTilesThatFit;
    if (dialogs_.AskYesNo(this, refusal + QStringLiteral("\n\n") +
                                    tr("Set the land tiles to %1, so that the sea of the sets "
                                       "fills the board, and build?")
                                        .arg(land))) {
        model_.OnSliderMoved(kTileSlider, land);
        ShowModel();
        BuildWorld();
    }
}

void CMainDlg::CollectBuildNews() {
    const BuildNews news = runner_.TakeNews();
    for (const auto& step : news.steps)
        ShowBuildStep(*step);
    if (news.finished) {
        buildNewsTimer_.stop();
        FinishBuild(news.finished.get());
    }
}

void CMainDlg::ShowBuildStep(const WorldState& step) {
    stepWorld_ = step;
    boardView_->SetWorld(&stepWorld_);
    boardView_->update();
    worldCodeEdit_->setText(QString::fromStdString(EncodeWorldCode(stepWorld_.mainBoard)));
}

void CMainDlg::ShowBuildResult() {
    boardView_->SetWorld(&world_);
    boardView_->repaint();
    worldCodeEdit_->setText(QString::fromStdString(EncodeWorldCode(world_.mainBoard)));
    // A long code shows its start, where the size type is.
    worldCodeEdit_->setCursorPosition(0);
    ShowWorldStatistics();
}

void CMainDlg::FinishBuild(const WorldState* finished) {
    if (finished != nullptr)
        world_ = *finished;
    worldCodeComplete_ = true;
    worldSets_ = model_.ReadSetSelection();
    worldRearranged_ = rearrangedBoard_.has_value();
    worldName_.clear();
    if (rearrangedBoard_) {
        world_.mainBoard = *rearrangedBoard_;
        rearrangedBoard_.reset();
    }
    SetBuildCommandsEnabled(true);
    boardView_->SetBuilding(false);
    ShowBuildResult();
    runner_.Join();
    RecordWorld();
}

void CMainDlg::SetBuildCommandsEnabled(bool enabled) {
    for (int id : {kLoadWorldCodeCommand, kSaveWorldCodeCommand, kSaveWorldImageCommand,
                   kPrintWorldImageCommand, kCopyShareLinkCommand}) {
        Command(id)->setEnabled(enabled);
    }
    buildButton_->setEnabled(enabled);
    worldCodeEdit_->setEnabled(enabled);
    loadCodeButton_->setEnabled(enabled);
    UpdateHistoryCommands();
}

}  // namespace hexwright
