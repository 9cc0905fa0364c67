/*
 * Sizes and places top-level windows within their screen's available area, leaving them untouched
 * when they have no screen.
 */
#include "app/WindowPlacement.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace hexwright {

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(available.center());
    // Centring a 1200 wide frame on a 1000 wide area puts its left edge near -100; max lifts it to
    // the area's edge.
    window.move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

QSize FirstWindowSize(QSize wanted, QSize minimum, QRect available, QMargins frame) {
    const QSize room = available.marginsRemoved(frame).size();
    // The minimum comes last so that it wins: wanted 800x600, room 700x500 and minimum 720x400
    // give 720x500.
    return wanted.boundedTo(room).expandedTo(minimum);
}

void FitToScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    constexpr int kBorder = 4;
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QMargins frame(kBorder, titleBar + kBorder, kBorder, kBorder);
    window.resize(
        FirstWindowSize(window.size(), window.minimumSize(), screen->availableGeometry(), frame));
}

}  // namespace hexwright
