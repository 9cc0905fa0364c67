/*
 * Holds the four pages as members and shows them under tabs narrowed by a small proxy style. The
 * constructor makes the pages but no tabs, so CreatePages has to run before ShowPage can select
 * one.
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
    // setStyle takes no ownership, so the control becomes the parent and deletes the style.
    auto* style = new CCompactTabStyle;
    style->setParent(this);
    tabBar()->setStyle(style);
}

void CConfigTabCtrl::CreatePages() {
    addTab(&setsTab_, QStringLiteral("Sets"));
    addTab(&landPoolTab_, QStringLiteral("Land Pool"));
    addTab(&numberPoolTab_, QStringLiteral("Number Pool"));
    addTab(&portPoolTab_, QStringLiteral("Port Pool"));
    ShowPage(0);
}

void CConfigTabCtrl::ShowPage(int index) {
    // These indices follow the order of the addTab calls in CreatePages and of the array in Pages;
    // change all three together.
    setCurrentIndex(index >= 1 && index <= 3 ? index : 0);
}

std::array<CTabPage*, 4> CConfigTabCtrl::Pages() {
    return {&setsTab_, &landPoolTab_, &numberPoolTab_, &portPoolTab_};
}

}  // namespace hexwright
