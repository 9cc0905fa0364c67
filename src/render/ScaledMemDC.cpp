#include "render/ScaledMemDC.h"

namespace hexwright {

namespace {

int RoundHalfUp(double value) {
    return static_cast<int>(value + 0.5);
}

}  // namespace

QSize FittedCanvasSize(QSize canvas, QSize destination) {
    if (destination.isEmpty() || canvas.isEmpty())
        return canvas;
    const double destinationAspect = double(destination.width()) / destination.height();
    const double canvasAspect = double(canvas.width()) / canvas.height();
    if (destinationAspect > canvasAspect) {
        return {RoundHalfUp(canvas.height() * destinationAspect), canvas.height()};
    }
    if (canvasAspect > destinationAspect) {
        return {canvas.width(), RoundHalfUp(canvas.width() / destinationAspect)};
    }
    return canvas;
}

CScaledMemDC::CScaledMemDC(QPainter& target, QSize canvas, QRect destination, QColor background)
    : target_(target), destination_(destination) {
    if (destination.isEmpty() || canvas.isEmpty())
        return;
    canvas_ = QImage(FittedCanvasSize(canvas, destination.size()), QImage::Format_RGB32);
    if (canvas_.isNull())
        return;
    canvas_.fill(background);
    painter_.begin(&canvas_);
}

CScaledMemDC::~CScaledMemDC() {
    if (!painter_.isActive())
        return;
    painter_.end();
    target_.save();
    target_.setRenderHint(QPainter::SmoothPixmapTransform);
    target_.drawImage(destination_, canvas_);
    target_.restore();
}

}  // namespace hexwright
