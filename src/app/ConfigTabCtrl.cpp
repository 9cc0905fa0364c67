/*
 * Sets up a tab control whose four pages are its own members. CreatePages adds them with empty
 * titles and leaves the wording to Retranslate, which can run again after a language change.
 * Retranslate walks the tabs already added, so before CreatePages it does nothing.
 */
#include "app/ConfigTabCtrl.h"

#include <QProxyStyle>
#include <QTabBar>

namespace hexwright {

namespace {

// Tabs as narrow as the platform's, so the four fit the control's width.
class CCompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace)
            return 12;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

CConfigTabCtrl::CConfigTabCtrl(const CDialogUnits& units, QWidget* parent)
    : QTabWidget(parent),
      setsTab_(units),
      landPoolTab_(units),
      numberPoolTab_(units),
      portPoolTab_(units) {
    auto* style = new CCompactTabStyle;
    // setStyle does not take ownership, so the parent is what deletes the style.
    style->setParent(this);
    tabBar()->setStyle(style);
}

void CConfigTabCtrl::CreatePages() {
    for (CTabPage* page : Pages())
        addTab(page, QString());
    Retranslate();
    ShowPage(0);
}

void CConfigTabCtrl::Retranslate() {
    // Must stay in the order of Pages(), since one index picks both title and page.
    const char* const titles[] = {QT_TR_NOOP("Sets"), QT_TR_NOOP("Land Pool"),
                                  QT_TR_NOOP("Number Pool"), QT_TR_NOOP("Port Pool")};
    for (int i = 0; i < count(); ++i) {
        setTabText(i, tr(titles[i]));
        Pages()[static_cast<size_t>(i)]->Retranslate();
    }
}

void CConfigTabCtrl::ShowPage(int index) {
    setCurrentIndex(index >= 1 && index <= 3 ? index : 0);
}

std::array<CTabPage*, 4> CConfigTabCtrl::Pages() {
    return {&setsTab_, &landPoolTab_, &numberPoolTab_, &portPoolTab_};
}

}  // namespace hexwright
