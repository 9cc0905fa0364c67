/*
 * Collects drawing on a transparent layer and blends it onto the target in the destructor, so the
 * target's painter must outlive the layer.
 */
#include "render/FadeMemDC.h"

#include <algorithm>

namespace hexwright {

CFadeMemDC::CFadeMemDC(QPainter& target, QRect rect, int opacity, int scale)
    : target_(target), rect_(rect), opacity_(std::clamp(opacity, 0, 255)) {
    if (rect.isEmpty() || scale < 1)
        return;
    layer_ = QImage(rect.size() * scale, QImage::Format_ARGB32_Premultiplied);
    if (layer_.isNull())
        return;
    layer_.fill(Qt::transparent);
    painter_.begin(&layer_);
    painter_.scale(scale, scale);
    // Applied after the scale, so it counts in target units: with a rectangle at (10, 20) and
    // scale 2, point (11, 20) lands on layer pixel (2, 0).
    painter_.translate(-rect.topLeft());
}

CFadeMemDC::~CFadeMemDC() {
    if (!painter_.isActive())
        return;
    painter_.end();
    target_.save();
    target_.setOpacity(opacity_ / 255.0);
    if (layer_.size() == rect_.size())
        target_.drawImage(rect_.topLeft(), layer_);
    else
        target_.drawImage(QRectF(rect_), layer_);
    target_.restore();
}

}  // namespace hexwright
