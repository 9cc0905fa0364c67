#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace hexwright::art {

// Small pictures shared by the tiles, the port tokens and the icons. Sizes are
// in the painter's units; size 1 is the scale of a 75 x 86 tile.
void PaintSheep(QPainter& painter, QPointF at, double size, bool facingLeft);
void PaintConifer(QPainter& painter, QPointF foot, double height);
void PaintBricks(QPainter& painter, QPointF at, double size);
void PaintWheatEar(QPainter& painter, QPointF at, double size, const QColor& colour);
void PaintOreLumps(QPainter& painter, QPointF at, double size);
void PaintLogs(QPainter& painter, QPointF at, double size);

}  // namespace hexwright::art
