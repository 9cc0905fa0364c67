#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <functional>

#include "app/WindowPlacement.h"

namespace hexwright {

// A window that stays open beside the main dialog and comes back where the
// user left it: hidden and shown again, and in the next session through the
// profile.
class CPlacedWindow : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

    // Where the window was last on screen, to restore it next time.
    QByteArray Placement() const;
    void RestorePlacement(const QByteArray& placement);
    // While a build runs: nothing of a world that is not there yet.
    virtual void ShowBuilding() = 0;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QByteArray placement_;
};

// The window's place and whether it is open, to the profile under the two
// names; nothing for a window never made.
void SavePlacedWindow(const CPlacedWindow* window, const QString& placeValue,
                      const QString& openValue);
QByteArray SavedPlacement(const QString& placeValue);
bool WasWindowOpen(const QString& openValue);

// Shows a side window and brings it to the front; the first time, with no
// place to go back to, `place` places it.
void ShowPlacedWindow(CPlacedWindow& window, bool building,
                      const std::function<void()>& place = {});

// Makes a side window of `owner` the first time, with the owner's shortcuts
// and where the profile kept it, and returns true; a hidden one comes back
// where it was.
template <typename Window>
bool MakeOrRecallWindow(Window*& window, QWidget& owner, const QString& placeValue) {
    if (window != nullptr) {
        if (!window->isVisible())
            window->RestorePlacement(window->Placement());
        return false;
    }
    window = new Window(&owner);
    KeepFirstFrameOnScreen(*window);
    window->addActions(owner.actions());
    window->RestorePlacement(SavedPlacement(placeValue));
    return true;
}

}  // namespace hexwright
