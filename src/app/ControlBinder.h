#pragma once

#include <QObject>
#include <cstdint>
#include <vector>

#include "settings/SettingsModel.h"

class QComboBox;
class QLabel;
class QSlider;
class QWidget;

namespace hexwright {

// Shows the configuration model in its widgets and writes the user's changes
// into it. The model holds every rule; after each change the binder copies
// back whatever the rule touched, found by the controls' revisions.
class CControlBinder : public QObject {
    Q_OBJECT

public:
    explicit CControlBinder(CSettingsModel& model, QObject* parent = nullptr);

    void BindCombo(QComboBox* combo, ControlPage page, int id);
    void BindSlider(QSlider* slider, int id);
    void BindLabel(QLabel* label, int id);

    // Copies every control whose state moved since the last look; all of them
    // when forced.
    void Refresh(bool force = false);

    // While the configuration is hidden no bound widget is shown, whatever the
    // model says.
    void SetConfigurationShown(bool shown);

signals:
    // A user change went into the model and the widgets show its result.
    void ModelChangedByUser();

private:
    struct Binding {
        QWidget* widget;
        const CControlModel* control;
        uint64_t shownRevision;
    };

    void Show(const Binding& binding) const;
    void Written();

    CSettingsModel& model_;
    std::vector<Binding> bindings_;
    bool configurationShown_ = true;
};

}  // namespace hexwright
