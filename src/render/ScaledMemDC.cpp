/*
 * Gives a drawing pass its own canvas and stretches it onto the target in the destructor, keeping
 * the aspect ratio. FittedCanvasSize supplies the proportions for that step, but the enlarged
 * canvas is never allocated. The target's painter must stay active until the destructor has run.
 */
#include "render/ScaledMemDC.h"

#include <algorithm>
#include <climits>

namespace hexwright {

namespace {

// Adds 0.5 and truncates; clamped so that an extreme aspect ratio cannot
// overflow.
int RoundHalfUp(double value) {
    return static_cast<int>(std::clamp(value + 0.5, 0.0, static_cast<double>(INT_MAX)));
}

}  // namespace

QSize FittedCanvasSize(QSize canvas, QSize destination) {
    if (destination.isEmpty() || canvas.isEmpty())
        return canvas;
    const double destinationAspect = double(destination.width()) / destination.height();
    const double canvasAspect = double(canvas.width()) / canvas.height();
    if (destinationAspect > canvasAspect) {
        // A canvas of 800 by 600 for a destination of 1000 by 500 has the narrower aspect, so it
        // widens to 600 * 2 = 1200 by 600.
        return {RoundHalfUp(canvas.height() * destinationAspect), canvas.height()};
    }
    if (canvasAspect > destinationAspect) {
        return {canvas.width(), RoundHalfUp(canvas.width() / destinationAspect)};
    }
    return canvas;
}

CScaledMemDC::CScaledMemDC(QPainter& target, QSize canvas, QRect destination, QColor background,
                           int scale)
    : target_(target), destination_(destination), background_(background) {
    if (destination.isEmpty() || canvas.isEmpty() || scale < 1)
        return;
    canvas_ = QImage(canvas * scale, QImage::Format_RGB32);
    if (canvas_.isNull())
        return;
    canvas_.fill(background);
    painter_.begin(&canvas_);
    painter_.scale(scale, scale);
}

CScaledMemDC::~CScaledMemDC() {
    if (!painter_.isActive())
        return;
    painter_.end();
    // These are scaled pixels, but only the ratios count. In the 1000 by 500 example the picture
    // gets 1000 * 800 / 1200, rounded to 667, by the full 500.
    const QSize fitted = FittedCanvasSize(canvas_.size(), destination_.size());
    // The part of the destination that the canvas itself covers.
    const QSize pictureSize(
        RoundHalfUp(double(destination_.width()) * canvas_.width() / fitted.width()),
        RoundHalfUp(double(destination_.height()) * canvas_.height() / fitted.height()));
    const QRect picture(destination_.topLeft(), pictureSize);
    target_.save();
    target_.setRenderHint(QPainter::SmoothPixmapTransform);
    target_.drawImage(picture, canvas_);
    // QRect's right() is the last column inside, so the band starts one further on: at 667 for a
    // picture 667 wide at x 0.
    if (picture.width() < destination_.width()) {
        target_.fillRect(
            QRect(QPoint(picture.right() + 1, destination_.top()), destination_.bottomRight()),
            background_);
    }
    if (picture.height() < destination_.height()) {
        target_.fillRect(
            QRect(QPoint(destination_.left(), picture.bottom() + 1), destination_.bottomRight()),
            background_);
    }
    target_.restore();
}

}  // namespace hexwright
