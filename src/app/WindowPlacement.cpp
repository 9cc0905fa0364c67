/*
 * Sizes and places top-level windows within the available area of their screen. FitToScreen does
 * so with an assumed frame, KeepFrameOnScreen with the measured one, and both take the size from
 * FirstWindowSize. KeepFirstFrameOnScreen attaches an event filter that repeats the measured step
 * until a timer ends it.
 */
#include "app/WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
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
    // For a top-level window move() sets the corner of the frame, so the frame's position is
    // passed. A frame 1200 wide centred on an area 1000 wide would start about 100 left of it; max
    // brings it back to the area's edge.
    window.move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

QSize FirstWindowSize(QSize wanted, QSize minimum, QRect available, QMargins frame) {
    const QSize room = available.marginsRemoved(frame).size();
    // The minimum is applied last and so wins: 900 by 700 in a room of 800 by 600 gives 800 by
    // 600, but with a minimum of 850 by 500 it gives 850 by 600.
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

void KeepFrameOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const QSize size = FirstWindowSize(window.size(), window.minimumSize(), available, margins);
    if (size != window.size())
        window.resize(size);
    const QSize outer = size.grownBy(margins);
    // QRect's right() is left + width - 1, hence the + 1: in an area from 0 to 999 a frame 400
    // wide may start at 600 at most. The inner max keeps the upper bound from falling below the
    // lower, which std::clamp does not allow; a frame too wide then starts at the left edge.
    const int x = std::clamp(frame.left(), available.left(),
                             std::max(available.left(), available.right() + 1 - outer.width()));
    const int y = std::clamp(frame.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - outer.height()));
    // A move made here reaches CFrameKeeper as a new event and leads back to this function, so
    // nothing is requested once the position fits.
    if (QPoint(x, y) != frame.topLeft())
        window.move(x, y);
}

namespace {

// Keeps a window's frame on its screen for a moment after it is first shown:
// the window manager adds its frame, and may move the window for it, only
// once the window is on screen. Later moves are the user's.
class CFrameKeeper : public QObject {
public:
    explicit CFrameKeeper(QWidget& window) : QObject(&window), window_(window) {
        // The window is the parent and deletes the keeper if it is destroyed first; the timer
        // below, bound to the keeper, then does not fire.
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_)
            return false;
        const QEvent::Type type = event->type();
        if (type == QEvent::Show && !watching_) {
            watching_ = true;
            QTimer::singleShot(kSettleMs, this, [this] {
                window_.removeEventFilter(this);
                deleteLater();
            });
        }
        // Equal rectangles mean that no frame has been reported yet, so there is nothing to
        // measure; a later event tries again.
        if (watching_ && window_.isVisible() &&
            (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
             type == QEvent::WindowActivate) &&
            window_.frameGeometry() != window_.geometry()) {
            KeepFrameOnScreen(window_);
        }
        // The filter only observes: false lets the window handle the event as usual.
        return false;
    }

private:
    static constexpr int kSettleMs = 2000;
    QWidget& window_;
    bool watching_ = false;
};

}  // namespace

void KeepFirstFrameOnScreen(QWidget& window) {
    new CFrameKeeper(window);
}

}  // namespace hexwright
