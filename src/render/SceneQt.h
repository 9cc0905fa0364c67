/*
 * Converts the drawing plan's points, sizes and rectangles to Qt's types, one overload each;
 * rectangles pass as position and size, not as two corners.
 */
#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

#include "scene/SceneGeometry.h"

namespace hexwright {

// The drawing plan's plain values as Qt's.
inline QPoint ToQt(ScenePoint point) {
    return {point.x, point.y};
}
inline QSize ToQt(SceneSize size) {
    return {size.width, size.height};
}
inline QRect ToQt(SceneRect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}
inline QRectF ToQt(SceneRectF rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace hexwright
