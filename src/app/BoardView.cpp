#include "app/BoardView.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <limits>

#include "render/BoardViewPicture.h"
#include "render/SceneQt.h"
#include "render/SpriteSheets.h"

namespace hexwright {

namespace {

constexpr int kBadgeInset = 6;
constexpr int kBadgePadding = 5;
// The open sea along the top and the bottom of every frame, in canvas
// pixels: inside the frame's border and clear of the hexes, which start 42
// below the canvas's top and end at least 41 above its bottom.
constexpr double kFrameBorder = 12;
constexpr double kSeaStripHeight = 28;
const QColor kHighlightColour(0, 200, 255);
// Over the rest of the board while the guided layout lights a piece: paler,
// still readable.
const QColor kFadeColour(255, 255, 255, 150);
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

void CBoardView::SetBadge(const QString& text, QColor tint, const QString& tip) {
    badgeText_ = text;
    badgeTint_ = tint;
    badgeTip_ = tip;
    update();
}

double CBoardView::PictureFit() const {
    if (world_ == nullptr)
        return 1.0;
    const QSize canvas = ToQt(CanvasSize(world_->mainBoard));
    if (canvas.isEmpty())
        return 1.0;
    return std::min(static_cast<double>(width()) / canvas.width(),
                    static_cast<double>(height()) / canvas.height());
}

CBoardView::BadgeLayout CBoardView::LayOutBadge() const {
    QFont font = QWidget::font();
    font.setBold(true);
    const auto boxFor = [this](const QFont& text) {
        return QFontMetrics(text).size(Qt::TextSingleLine, badgeText_) +
               QSize(2 * kBadgePadding, kBadgePadding);
    };
    const QSize box = boxFor(font);
    const QSize canvas = world_ != nullptr ? ToQt(CanvasSize(world_->mainBoard)) : QSize();
    const double fit = PictureFit();
    const QSize picture = (QSizeF(canvas) * fit).toSize();
    if (width() - picture.width() >= box.width() + 2 * kBadgeInset || canvas.isEmpty()) {
        QRect area(QPoint(0, 0), box);
        area.moveTopRight(rect().topRight() + QPoint(-kBadgeInset, kBadgeInset));
        return {area, font};
    }
    if (height() - picture.height() >= box.height() + 2 * kBadgeInset) {
        QRect area(QPoint(0, 0), box);
        area.moveBottomRight(rect().bottomRight() + QPoint(-kBadgeInset, -kBadgeInset));
        return {area, font};
    }
    // A band beside the picture too narrow for one line takes the words on
    // several, as long as each word fits.
    const int bandWidth = width() - picture.width() - 2 * kBadgeInset;
    if (bandWidth > 0) {
        const QSize wrapped =
            QFontMetrics(font)
                .boundingRect(QRect(0, 0, bandWidth - 2 * kBadgePadding, height()),
                              Qt::TextWordWrap, badgeText_)
                .size() +
            QSize(2 * kBadgePadding, kBadgePadding);
        if (wrapped.width() <= bandWidth && wrapped.height() <= height() / 2) {
            QRect area(QPoint(0, 0), wrapped);
            area.moveTopRight(rect().topRight() + QPoint(-kBadgeInset, kBadgeInset));
            return {area, font};
        }
    }
    // The open sea along the frame's top or bottom, where it covers the
    // fewest harbours: right, left or in the middle.
    const double stripHeight = kSeaStripHeight * fit;
    const int room = static_cast<int>(stripHeight) - kBadgePadding;
    if (QFontMetrics(font).height() > room)
        font.setPixelSize(std::max(6, room * 4 / 5));
    QSize size = boxFor(font);
    size.setHeight(std::min(size.height(), static_cast<int>(stripHeight)));
    const CWorldBoard& board = world_->mainBoard;
    std::vector<QRectF> harbours;
    board.ForEachFramePosition([&](int x, int y) {
        if (board.PortKindAt(x, y) != PortKind::NoPort) {
            const QPointF at(ToQt(PortPoint(board, x, y, board.PortDirectionAt(x, y))));
            harbours.emplace_back(at * fit, QSizeF(ToQt(kPortSize)) * fit);
        }
    });
    const double left = kFrameBorder * fit;
    const double right = (canvas.width() - kFrameBorder) * fit - size.width();
    const double middles[] = {kFrameBorder * fit + stripHeight / 2,
                              (canvas.height() - kFrameBorder) * fit - stripHeight / 2};
    QRect best;
    int fewest = std::numeric_limits<int>::max();
    for (const double middle : middles) {
        for (const double x : {right, left, (left + right) / 2}) {
            const QRect area(
                QPoint(static_cast<int>(x), static_cast<int>(middle) - size.height() / 2), size);
            const auto covered = std::count_if(harbours.begin(), harbours.end(),
                                               [&](const QRectF& h) { return h.intersects(area); });
            if (covered < fewest) {
                fewest = static_cast<int>(covered);
                best = area;
            }
        }
    }
    return {best, font};
}

bool CBoardView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QRect badge = badgeText_.isEmpty() || badgeTip_.isEmpty() ? QRect() : BadgeArea();
        if (badge.contains(help->pos())) {
            // Below the badge, so that it stays readable.
            QToolTip::showText(mapToGlobal(badge.bottomLeft() + QPoint(0, 4)), badgeTip_, this,
                               badge);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}

void CBoardView::SetHighlights(std::vector<QPainterPath> canvasOutlines, Rest rest) {
    highlights_ = std::move(canvasOutlines);
    restFaded_ = rest == Rest::Faded && !highlights_.empty();
    fadedView_ = QSize();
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

void CBoardView::PaintHighlights(QPainter& painter) {
    if (highlights_.empty() || world_->viewMode != BoardViewMode::Board)
        return;
    // The picture is fitted into the view with its aspect kept, top left.
    const QSize canvas = ToQt(CanvasSize(world_->mainBoard));
    if (canvas.isEmpty())
        return;
    const double fit = PictureFit();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform toView = QTransform::fromScale(fit, fit);
    if (restFaded_) {
        if (fadedView_ != size() || fadedFit_ != fit) {
            QPainterPath lit;
            for (const QPainterPath& place : highlights_)
                lit = lit.united(toView.map(place));
            QPainterPath faded;
            faded.addRect(QRectF(rect()));
            fadedArea_ = faded.subtracted(lit);
            fadedView_ = size();
            fadedFit_ = fit;
        }
        painter.fillPath(fadedArea_, kFadeColour);
    }
    // Mitred, so that a hex keeps its sharp corners.
    const auto pen = [](const QColor& colour, double width) {
        return QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    };
    for (const QPainterPath& place : highlights_) {
        const QPainterPath onScreen = toView.map(place);
        painter.strokePath(onScreen, pen(QColor(0, 0, 0, 160), 6.0));
        painter.strokePath(onScreen, pen(kHighlightColour, 3.0));
    }
    painter.restore();
}

void CBoardView::PaintBadge(QPainter& painter) const {
    if (badgeText_.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const BadgeLayout badge = LayOutBadge();
    const QRect box = badge.area;
    painter.setFont(badge.font);
    QColor fill = badgeTint_;
    fill.setAlpha(215);
    painter.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, badgeText_);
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
