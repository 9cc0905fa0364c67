#pragma once

#include <QLineEdit>

namespace hexwright {

// The world code box: its whole text is selected whenever it gets the focus,
// by mouse or keyboard, so that it can be copied at once.
class CWorldCodeEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace hexwright
