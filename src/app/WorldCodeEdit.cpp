#include "app/WorldCodeEdit.h"

#include <QTimer>

namespace hexwright {

void CWorldCodeEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectAll();
    // A click that brought the focus places the caret after this handler; the
    // selection is made again once that click is done.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

}  // namespace hexwright
