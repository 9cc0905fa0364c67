#pragma once

#include <QPainter>
#include <span>

#include "scene/BoardScene.h"

namespace hexwright {

// Paints marks of a plan in canvas coordinates, antialiased, in order.
void DrawMarks(QPainter& painter, std::span<const MarkShape> marks);

}  // namespace hexwright
