#include "app/PlacedWindow.h"

#include "app/Profile.h"

namespace hexwright {

QByteArray CPlacedWindow::Placement() const {
    return isVisible() ? saveGeometry() : placement_;
}

void CPlacedWindow::RestorePlacement(const QByteArray& placement) {
    // Qt moves a place that is no longer on any screen back onto one.
    if (!placement.isEmpty() && restoreGeometry(placement))
        placement_ = placement;
}

void CPlacedWindow::hideEvent(QHideEvent* event) {
    // Shown again, a dialog would be centred over its parent; it goes back
    // where the user left it instead.
    placement_ = saveGeometry();
    QDialog::hideEvent(event);
}

void ShowPlacedWindow(CPlacedWindow& window, bool building, const std::function<void()>& place) {
    if (place && !window.isVisible() && window.Placement().isEmpty())
        place();
    if (building)
        window.ShowBuilding();
    window.show();
    KeepFrameOnScreen(window);
    window.raise();
}

void SavePlacedWindow(const CPlacedWindow* window, const QString& placeValue,
                      const QString& openValue) {
    if (window == nullptr)
        return;
    WriteProfileValue(placeValue, QString::fromLatin1(window->Placement().toBase64()));
    WriteProfileFlag(openValue, window->isVisible());
}

QByteArray SavedPlacement(const QString& placeValue) {
    return QByteArray::fromBase64(ReadProfileValue(placeValue, QString()).toLatin1());
}

bool WasWindowOpen(const QString& openValue) {
    return ReadProfileFlag(openValue);
}

}  // namespace hexwright
