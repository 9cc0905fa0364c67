#pragma once

#include <QTabWidget>
#include <array>

#include "app/TabPages.h"

namespace hexwright {

// The tab control with its four pages, Sets, Land Pool, Number Pool and Port
// Pool; only the selected page is visible. A QTabWidget ("TabCtrl" is the tab
// control's name on other platforms).
class CConfigTabCtrl : public QTabWidget {
    Q_OBJECT

public:
    explicit CConfigTabCtrl(const CDialogUnits& units, QWidget* parent = nullptr);

    // Puts the four pages under their tabs and shows the first.
    void CreatePages();
    // The tab titles and the pages' labels in the window's language.
    void Retranslate();
    // Selects a page: 1 Land Pool, 2 Number Pool, 3 Port Pool, anything else Sets.
    void ShowPage(int index);

    // The pages in tab order.
    std::array<CTabPage*, 4> Pages();

private:
    CSetsTab setsTab_;
    CLandPoolTab landPoolTab_;
    CNumberPoolTab numberPoolTab_;
    CPortPoolTab portPoolTab_;
};

}  // namespace hexwright
