#include "app/BoardView.h"

#include <QPainter>

#include "render/BoardView.h"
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
    // The sheets are first needed here: they load while the window starts.
    DrawBoardView(painter, rect(), *world_, BuiltInSpriteSheets(), background, balanceMarks_);
    emit Painted();
}

}  // namespace hexwright
