// The watched builds of the main dialog: the build command, its steps and its end.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "app/BoardView.h"
#include "app/MainDlg.h"
#include "app/UserDialogs.h"
#include "builder/BuildRunner.h"
#include "worldcode/WorldCode.h"

namespace hexwright {

using namespace ControlId;

void CMainDlg::BuildWorld() {
    if (runner_.IsRunning() || searching_)
        return;
    // A balanced build picks the generator state first; the build from it
    // then runs exactly as an ordinary one, at the chosen speed.
    if (balance_.balancedBuilds && !ChooseBalancedWorld())
        return;
    BuildPlan plan = PlanBuild(model_, interfaceRandom_);
    if (plan.IsRefused()) {
        dialogs_.ShowWarning(this, QString::fromStdString(plan.refusal));
        return;
    }
    if (runner_.Start(std::move(*plan.order), world_, interfaceRandom_) == BuildStart::Finished) {
        FinishBuild(nullptr);
        return;
    }
    SetBuildCommandsEnabled(false);
    // The cleared board is the first step; the worker makes its pause, so the
    // window stays responsive even at Slow.
    ShowBuildStep(world_);
    buildNewsTimer_.start();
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
    SetBuildCommandsEnabled(true);
    ShowBuildResult();
    runner_.Join();
}

void CMainDlg::SetBuildCommandsEnabled(bool enabled) {
    for (int id : {kLoadWorldCodeCommand, kSaveWorldCodeCommand, kSaveWorldImageCommand,
                   kPrintWorldImageCommand}) {
        Command(id)->setEnabled(enabled);
    }
    buildButton_->setEnabled(enabled);
    worldCodeEdit_->setEnabled(enabled);
    loadCodeButton_->setEnabled(enabled);
}

}  // namespace hexwright
