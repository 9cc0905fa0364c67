/*
 * Keeps combo boxes, sliders and labels in step with the settings model. Each Bind method records
 * a widget with its model control and the revision shown, then fills the widget; combos and
 * sliders also report the user's changes. Such a change goes to the model first, then Written
 * refreshes the bindings whose revision moved, and ModelChangedByUser goes out last, when the
 * widgets are current.
 */
#include "app/ControlBinder.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "app/ModelTexts.h"

namespace hexwright {

namespace {

void ShowCombo(QComboBox& combo, const CComboModel& list) {
    bool sameItems = combo.count() == list.Count();
    // Differing counts skip the loop, so no missing entry is compared; a list that still matches
    // is not cleared and refilled.
    for (int i = 0; sameItems && i < list.Count(); ++i) {
        sameItems = combo.itemText(i) == ModelText(list.Text(i)) &&
                    combo.itemData(i).toInt() == list.ItemData(i);
    }
    if (!sameItems) {
        combo.clear();
        for (const CComboModel::Item& item : list.Items()) {
            combo.addItem(ModelText(item.text), item.data);
        }
    }
    combo.setCurrentIndex(list.Selection());
}

void ShowSlider(QSlider& slider, const CSliderModel& model) {
    // The range comes first because setValue clamps to it: with an old range of 0 to 10, position
    // 15 would end up as 10.
    slider.setRange(model.Minimum(), model.Maximum());
    slider.setValue(model.Position());
    slider.setTickInterval(model.TickFrequency());
}

}  // namespace

CControlBinder::CControlBinder(CSettingsModel& model, QObject* parent)
    : QObject(parent), model_(model) {}

void CControlBinder::BindCombo(QComboBox* combo, ControlPage page, int id) {
    const CComboModel& list = model_.Combo(page, id);
    bindings_.push_back({combo, &list, list.Revision()});
    Show(bindings_.back());
    // activated comes only from the user, never from the refresh.
    connect(combo, &QComboBox::activated, this, [this, page, id](int index) {
        model_.OnSelectionChanged(page, id, index);
        Written();
    });
}

void CControlBinder::BindSlider(QSlider* slider, int id) {
    const CSliderModel& model = model_.Slider(id);
    bindings_.push_back({slider, &model, model.Revision()});
    Show(bindings_.back());
    connect(slider, &QSlider::valueChanged, this, [this, id](int position) {
        model_.OnSliderMoved(id, position);
        Written();
    });
}

void CControlBinder::BindLabel(QLabel* label, int id) {
    const CLabelModel& model = model_.Label(id);
    bindings_.push_back({label, &model, model.Revision()});
    Show(bindings_.back());
}

void CControlBinder::Refresh(bool force) {
    for (Binding& binding : bindings_) {
        if (!force && binding.shownRevision == binding.control->Revision())
            continue;
        binding.shownRevision = binding.control->Revision();
        Show(binding);
    }
}

void CControlBinder::SetConfigurationShown(bool shown) {
    configurationShown_ = shown;
    // The flag changes no control's revision, so only a forced refresh applies it to every widget.
    Refresh(true);
}

void CControlBinder::Show(const Binding& binding) const {
    // setValue emits valueChanged too; unblocked, a refresh would look like a user's move and call
    // Written again.
    const QSignalBlocker quiet(binding.widget);
    if (auto* combo = qobject_cast<QComboBox*>(binding.widget)) {
        // The casts rely on the Bind methods, which pair each widget type with its own model type.
        ShowCombo(*combo, static_cast<const CComboModel&>(*binding.control));
    } else if (auto* slider = qobject_cast<QSlider*>(binding.widget)) {
        ShowSlider(*slider, static_cast<const CSliderModel&>(*binding.control));
    } else if (auto* label = qobject_cast<QLabel*>(binding.widget)) {
        label->setText(ModelText(static_cast<const CLabelModel&>(*binding.control).Text()));
    }
    binding.widget->setVisible(configurationShown_ && binding.control->IsVisible());
}

void CControlBinder::Written() {
    Refresh();
    emit ModelChangedByUser();
}

}  // namespace hexwright
