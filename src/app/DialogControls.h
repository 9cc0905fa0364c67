#pragma once

#include <QComboBox>
#include <QWidget>

#include "app/DialogTemplates.h"
#include "app/DialogUnits.h"

namespace hexwright {

// Creates one plain control of a template (label, group box, drop-down list,
// slider, push button) as a child of parent, named after its identifier and
// placed at its template position. The dialog creates its special controls
// (tab control, world code box, board view) itself and only places them here.
QWidget* CreateDialogControl(const DialogItem& item, QWidget* parent, const CDialogUnits& units);

// Names a control after its identifier and gives it its template geometry.
void PlaceDialogControl(QWidget* control, const DialogItem& item, const CDialogUnits& units);

// Gives a control its template text in the window's language, again; a
// label is placed anew, as its text's width decides its geometry.
void RetranslateDialogControl(QWidget* control, const DialogItem& item, const CDialogUnits& units);

// Widens a drop-down list to the right, by as little as needed, until its
// longest item fits the text area the style leaves beside the arrow.
void WidenComboToItems(QComboBox& combo);

// Height of a closed drop-down list, in dialog units.
inline constexpr int kComboBoxHeightDlu = 13;

}  // namespace hexwright
