#include "app/BoardView.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "render/BoardViewPicture.h"
#include "render/SceneQt.h"
#include "render/SpriteSheets.h"

namespace hexwright {

namespace {

constexpr int kBadgeInset = 6;
constexpr int kBadgePadding = 5;
const QColor kHighlightColour(0, 200, 255);
// How often the view looks whether finer sheets have become ready.
constexpr int kSharpenPollMs = 15;

}  // namespace

CBoardView::CBoardView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    sharpenTimer_.setInterval(kSharpenPollMs);
    connect(&sharpenTimer_, &QTimer::timeout, this, [this] {
        if (SpriteSheetsIfReady(awaitedScale_) == nullptr)
            return;
        sharpenTimer_.stop();
        update();
    });
}

void CBoardView::SetWorld(const WorldState* world) {
    world_ = world;
}

void CBoardView::SetBalanceMarks(MarkOptions marks) {
    balanceMarks_ = marks;
    update();
}

void CBoardView::SetBuilding(bool building) {
    building_ = building;
    update();
}

void CBoardView::SetBadge(const QString& text, QColor tint) {
    badgeText_ = text;
    badgeTint_ = tint;
    update();
}

void CBoardView::SetHighlights(std::vector<QRectF> canvasPlaces) {
    highlights_ = std::move(canvasPlaces);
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
    DrawBoardView(painter, rect(), *world_, SheetsForScale(scale), background,
                  {balanceMarks_.shown && !building_, balanceMarks_.seats});
    PaintHighlights(painter);
    PaintBadge(painter);
    emit Painted();
}

void CBoardView::PaintHighlights(QPainter& painter) const {
    if (highlights_.empty() || world_->viewMode != BoardViewMode::Board)
        return;
    // The picture is fitted into the view with its aspect kept, top left.
    const QSize canvas = ToQt(CanvasSize(world_->mainBoard));
    if (canvas.isEmpty())
        return;
    const double fit = std::min(static_cast<double>(width()) / canvas.width(),
                                static_cast<double>(height()) / canvas.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const QRectF& place : highlights_) {
        const QRectF onScreen(place.topLeft() * fit, place.size() * fit);
        painter.setPen(QPen(QColor(0, 0, 0, 160), 6.0));
        painter.drawEllipse(onScreen);
        painter.setPen(QPen(kHighlightColour, 3.0));
        painter.drawEllipse(onScreen);
    }
    painter.restore();
}

void CBoardView::PaintBadge(QPainter& painter) const {
    if (badgeText_.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QSize text = metrics.size(Qt::TextSingleLine, badgeText_);
    QRect box(QPoint(0, 0), text + QSize(2 * kBadgePadding, kBadgePadding));
    box.moveTopRight(rect().topRight() + QPoint(-kBadgeInset, kBadgeInset));
    QColor fill = badgeTint_;
    fill.setAlpha(215);
    painter.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, badgeText_);
    painter.restore();
}

const SpriteSheets& CBoardView::SheetsForScale(int scale) {
    if (const SpriteSheets* sheets = SpriteSheetsIfReady(scale))
        return *sheets;
    // Until the finer sheets are ready the board is drawn from the 1x ones,
    // enlarged, and drawn again sharp as soon as they are.
    awaitedScale_ = scale;
    sharpenTimer_.start();
    return BuiltInSpriteSheets();
}

}  // namespace hexwright
