/*
 * Passes the group box's shortcut on to its buddy; without one, QGroupBox handles the event.
 */
#include "app/MnemonicGroupBox.h"

#include <QEvent>

namespace hexwright {

bool CMnemonicGroupBox::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && buddy_ != nullptr) {
        buddy_->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QGroupBox::event(event);
}

}  // namespace hexwright
