/*
 * Turns the rows of a dialog template into Qt widgets with pixel geometry. Creation picks the
 * widget class by the item's kind; placement then names the widget, converts its rectangle and
 * corrects it for combo boxes and labels. A change of language sets the texts again and repeats
 * the placement for labels. Placement measures a label's text, so its text and font must be set
 * beforehand.
 */
#include "app/DialogControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "app/ComboListStyle.h"
#include "app/MnemonicGroupBox.h"
#include "app/ModelTexts.h"
#include "app/SliderTickStyle.h"

namespace hexwright {

namespace {

// One entry of a dropped list is 8 dialog units high.
constexpr int kListEntryHeightDlu = 8;

Qt::Alignment LabelAlignment(TextAlign align) {
    switch (align) {
        case TextAlign::Centre:
            return Qt::AlignHCenter | Qt::AlignTop;
        case TextAlign::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case TextAlign::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// The result still lacks a name and geometry, which PlaceDialogControl adds. The parent owns it.
QWidget* CreateWidget(const DialogItem& item, QWidget* parent) {
    const QString text = TemplateText(item.text);
    switch (item.kind) {
        case ItemKind::Label: {
            auto* label = new QLabel(text, parent);
            label->setAlignment(LabelAlignment(item.align));
            return label;
        }
        case ItemKind::GroupBox:
            return new CMnemonicGroupBox(text, parent);
        case ItemKind::ComboBox: {
            auto* combo = new QComboBox(parent);
            // QWidget::setStyle does not take ownership, so the style has to outlive the combo
            // box.
            combo->setStyle(ComboListStyle());
            // Only the part of cy below the closed box holds entries: 80 units give (80 - 13) / 8
            // = 8 rows, 100 give 10. The lower bound covers heights under 21, where the division
            // gives 0 or less.
            combo->setMaxVisibleItems(
                std::max(1, (item.cy - kComboBoxHeightDlu) / kListEntryHeightDlu));
            return combo;
        }
        case ItemKind::Slider: {
            auto* slider = new QSlider(Qt::Horizontal, parent);
            slider->setTickPosition(QSlider::TicksBelow);
            slider->setStyle(SliderTickStyle());
            return slider;
        }
        case ItemKind::PushButton: {
            auto* button = new QPushButton(text, parent);
            // No button of the dialog is pressed by Enter.
            button->setAutoDefault(false);
            return button;
        }
        case ItemKind::TabControl:
        case ItemKind::Edit:
        case ItemKind::BoardView:
            break;
    }
    return nullptr;
}

// A font larger than the template's would cut a label short; such a label
// grows downwards and away from the edge its text is aligned to.
QRect WidenedToText(QRect geometry, const QWidget& label, TextAlign align) {
    // Comes before the early return, since a label can be wide enough and still too low.
    geometry.setHeight(std::max(geometry.height(), label.sizeHint().height()));
    const int missing = label.sizeHint().width() - geometry.width();
    if (missing <= 0)
        return geometry;
    switch (align) {
        case TextAlign::Left:
            geometry.setRight(geometry.right() + missing);
            break;
        case TextAlign::Right:
            // The right edge stays: with 10 pixels missing, a label from 100 to 139 becomes one
            // from 90 to 139.
            geometry.setLeft(geometry.left() - missing);
            break;
        case TextAlign::Centre:
            // Both parts add up to the whole even for an odd number: 5 missing pixels move the
            // left edge by 2 and the right edge by 3.
            geometry.adjust(-missing / 2, 0, missing - missing / 2, 0);
            break;
    }
    return geometry;
}

}  // namespace

void PlaceDialogControl(QWidget* control, const DialogItem& item, const CDialogUnits& units) {
    if (item.id >= 0)
        control->setObjectName(QString::number(item.id));
    QRect geometry = units.Rect(item.x, item.y, item.cx, item.cy);
    if (item.kind == ItemKind::ComboBox)
        geometry.setHeight(units.Y(kComboBoxHeightDlu));
    if (item.kind == ItemKind::Label)
        geometry = WidenedToText(geometry, *control, item.align);
    control->setGeometry(geometry);
}

// The items must be in the list before the call. The width only grows, so a later call with
// shorter items leaves it as it is.
void WidenComboToItems(QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    // The style may subtract the frame from the edit field, so the measurement needs the box's own
    // setting.
    option.frame = combo.hasFrame();
    // The style draws the current item 1 pixel inside its edit field.
    const QRect textArea =
        combo.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
            .adjusted(1, 0, -1, 0);
    int longest = 0;
    for (int i = 0; i < combo.count(); ++i)
        longest = std::max(longest, combo.fontMetrics().horizontalAdvance(combo.itemText(i)));
    const int missing = longest - textArea.width();
    if (missing > 0)
        combo.resize(combo.width() + missing, combo.height());
}

void RetranslateDialogControl(QWidget* control, const DialogItem& item, const CDialogUnits& units) {
    const QString text = TemplateText(item.text);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        // Starts from the template's rectangle and not the present one, so widening for the former
        // language does not add up.
        PlaceDialogControl(control, item, units);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setText(text);
    }
}

// The result is null for the kinds CreateWidget leaves out, so a caller has to test it before use.
QWidget* CreateDialogControl(const DialogItem& item, QWidget* parent, const CDialogUnits& units) {
    QWidget* control = CreateWidget(item, parent);
    if (control != nullptr)
        PlaceDialogControl(control, item, units);
    return control;
}

}  // namespace hexwright
