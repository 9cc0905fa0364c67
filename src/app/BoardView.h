#pragma once

#include <QColor>
#include <QPainterPath>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "board/WorldState.h"
#include "render/SpriteSheets.h"
#include "scene/BoardScene.h"

namespace hexwright {

// The board view: paints the world it is pointed at, in that
// world's BoardViewMode, fitted into the control. It never erases: every paint
// covers the whole control, so the old picture stays until the new one lands.
// On top of the picture, and on screen only, it may carry a verdict badge in
// its top right corner and outlines round places the user points at elsewhere.
class CBoardView : public QWidget {
    Q_OBJECT

public:
    explicit CBoardView(QWidget* parent = nullptr);

    // The world to paint; the caller keeps it alive and on the interface thread.
    void SetWorld(const WorldState* world);
    // Whether the finished board carries the balance marks, for how many seats.
    void SetBalanceMarks(MarkOptions marks);
    // While a build runs the board is not finished: the marks wait for it.
    void SetBuilding(bool building);
    // A few words in a corner, tinted, with a longer tooltip; an empty text
    // shows none.
    void SetBadge(const QString& text, QColor tint, const QString& tip = {});
    QString BadgeText() const { return badgeText_; }
    QString BadgeTip() const { return badgeTip_; }
    // Where the badge goes: in the view's free band beside or below the
    // picture when it has room, else on the open sea along the top of the
    // board's frame, clear of its border and of every hex.
    QRect BadgeArea() const { return LayOutBadge().area; }
    // Places to light, as outlines in canvas coordinates of the world's board
    // (a ring round a corner or a harbour, a hex's own outline); none clears.
    // With the rest faded, everything else shows paler but stays visible, as
    // the guided layout lights the next piece.
    enum class Rest { Shown, Faded };
    void SetHighlights(std::vector<QPainterPath> canvasOutlines, Rest rest = Rest::Shown);
    const std::vector<QPainterPath>& Highlights() const { return highlights_; }
    bool RestFaded() const { return restFaded_; }

signals:
    // After every paint; start-up work that can wait follows the first one.
    void Painted();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const SpriteSheets& SheetsForScale(int scale);
    void PaintHighlights(QPainter& painter);
    void PaintBadge(QPainter& painter) const;

    const WorldState* world_ = nullptr;
    MarkOptions balanceMarks_;
    bool building_ = false;
    // The badge's place and font: a smaller font when only the sea strip
    // along the frame's top has room for it.
    struct BadgeLayout {
        QRect area;
        QFont font;
    };
    BadgeLayout LayOutBadge() const;
    double PictureFit() const;

    QString badgeText_;
    QString badgeTip_;
    QColor badgeTint_;
    std::vector<QPainterPath> highlights_;
    bool restFaded_ = false;
    // What the lit places leave to fade, kept from paint to paint for one
    // set of places and one view size and fit: uniting the places is slow.
    QPainterPath fadedArea_;
    QSize fadedView_;
    double fadedFit_ = 0;
    QTimer sharpenTimer_;
    int awaitedScale_ = 1;
};

}  // namespace hexwright
