/*
 * Builds the configuration pages from their dialog templates. The base constructor makes a control
 * for each template item and keeps it beside that item, so that Retranslate can set the texts
 * again from the same source. Items and units are kept by address and must outlive the page.
 */
#include "app/TabPages.h"

#include <QComboBox>

#include "app/DialogControls.h"

namespace hexwright {

CTabPage::CTabPage(ControlPage page, std::span<const DialogItem> items, const CDialogUnits& units)
    : page_(page), units_(units) {
    for (const DialogItem& item : items) {
        QWidget* control = CreateDialogControl(item, this, units);
        controls_.append({control, &item});
        // Drop-down lists are gathered a second time in item order; other controls fail the cast
        // and stay in controls_ alone.
        if (auto* list = qobject_cast<QComboBox*>(control))
            lists_.append(list);
    }
}

void CTabPage::Retranslate() {
    for (const auto& [control, item] : controls_)
        RetranslateDialogControl(control, *item, units_);
}

CSetsTab::CSetsTab(const CDialogUnits& units)
    : CTabPage(ControlPage::Sets, SetsPageTemplate(), units) {}

CLandPoolTab::CLandPoolTab(const CDialogUnits& units)
    : CTabPage(ControlPage::LandPool, LandPoolPageTemplate(), units) {}

CNumberPoolTab::CNumberPoolTab(const CDialogUnits& units)
    : CTabPage(ControlPage::NumberPool, NumberPoolPageTemplate(), units) {}

CPortPoolTab::CPortPoolTab(const CDialogUnits& units)
    : CTabPage(ControlPage::PortPool, PortPoolPageTemplate(), units) {}

}  // namespace hexwright
