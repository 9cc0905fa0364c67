#include "app/TabPages.h"

#include <QComboBox>

#include "app/DialogControls.h"

namespace hexwright {

CTabPage::CTabPage(ControlPage page, std::span<const DialogItem> items, const DialogUnits& units)
    : page_(page) {
    for (const DialogItem& item : items) {
        QWidget* control = CreateDialogControl(item, this, units);
        if (auto* list = qobject_cast<QComboBox*>(control))
            lists_.append(list);
    }
}

CSetsTab::CSetsTab(const DialogUnits& units)
    : CTabPage(ControlPage::Sets, SetsPageTemplate(), units) {}

CLandPoolTab::CLandPoolTab(const DialogUnits& units)
    : CTabPage(ControlPage::LandPool, LandPoolPageTemplate(), units) {}

CNumberPoolTab::CNumberPoolTab(const DialogUnits& units)
    : CTabPage(ControlPage::NumberPool, NumberPoolPageTemplate(), units) {}

CPortPoolTab::CPortPoolTab(const DialogUnits& units)
    : CTabPage(ControlPage::PortPool, PortPoolPageTemplate(), units) {}

}  // namespace hexwright
