#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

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

}  // namespace hexwright
