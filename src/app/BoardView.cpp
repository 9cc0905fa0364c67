#include "app/BoardView.h"

#include <QPainter>

#include "render/BoardViewPicture.h"
#include "render/SpriteSheets.h"

namespace hexwright {

CBoardView::CBoardView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void CBoardView::SetWorld(const WorldState* world) {
    world_ = world;
}

void CBoardView::SetBalanceMarks(bool on) {
    balanceMarks_ = on;
    update();
}

void CBoardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Button);
    if (world_ == nullptr) {
        painter.fillRect(rect(), background);
        return;
    }
    // Composed at the screen's own pixels, so that a large window or a HiDPI
    // screen shows a sharp board. The 1x sheets are first needed here: they
    // load while the window starts.
    const int scale = ViewDrawingScale(*world_, QSizeF(size()) * devicePixelRatioF());
    DrawBoardView(painter, rect(), *world_, SpriteSheetsAtScale(scale), background, balanceMarks_);
    emit Painted();
}

}  // namespace hexwright
