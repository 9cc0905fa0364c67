// The way back: the worlds shown in this session, walked with Back and Forward.
#include <QAction>

#include "app/CommandIds.h"
#include "app/MainDlg.h"
#include "worldcode/WorldCode.h"

namespace hexwright {

using namespace ControlId;

// Stores the world as its code text plus three facts the code does not carry. They are read from
// the members, so callers set those first.
void CMainDlg::RecordWorld() {
    history_.Record({EncodeWorldCode(world_.mainBoard), worldCodeComplete_, worldRearranged_,
                     worldName_.toStdString()});
    UpdateHistoryCommands();
}

void CMainDlg::OnBack() {
    // Back() is reached only after all the checks, because the running build or search will bring
    // its own world.
    if (history_.CanGoBack() && !runner_.IsRunning() && !searching_)
        ShowHistoryWorld(history_.Back());
}

void CMainDlg::OnForward() {
    if (history_.CanGoForward() && !runner_.IsRunning() && !searching_)
        ShowHistoryWorld(history_.Forward());
}

// Walking the history does not call RecordWorld, so it adds no entry. The entry does not hold the
// sets used, hence the reset of worldSets_.
void CMainDlg::ShowHistoryWorld(const CWorldHistory::Entry& entry) {
    DecodeWorldCode(entry.worldCode, world_.mainBoard);
    world_.viewMode = BoardViewMode::Board;
    worldCodeComplete_ = entry.completeCode;
    worldSets_.reset();
    worldRearranged_ = entry.rearranged;
    worldName_ = QString::fromStdString(entry.name);
    UpdateHistoryCommands();
    ShowBuildResult();
}

void CMainDlg::UpdateHistoryCommands() {
    const bool idle = !runner_.IsRunning() && !searching_;
    Command(kBackCommand)->setEnabled(idle && history_.CanGoBack());
    Command(kForwardCommand)->setEnabled(idle && history_.CanGoForward());
}

}  // namespace hexwright
