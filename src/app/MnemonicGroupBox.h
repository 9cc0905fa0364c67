#pragma once

#include <QGroupBox>

namespace hexwright {

// A group box whose mnemonic moves the focus to the control that follows it
// in the dialog, as a dialog's group box does; the controls it frames are its
// siblings, not its children.
class CMnemonicGroupBox : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    void SetBuddy(QWidget* buddy) { buddy_ = buddy; }

protected:
    bool event(QEvent* event) override;

private:
    QWidget* buddy_ = nullptr;
};

}  // namespace hexwright
