#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace hexwright {

// The canvas enlarged on the right or at the bottom to the destination's
// aspect ratio, so that the stretched picture keeps its own.
QSize FittedCanvasSize(QSize canvas, QSize destination);

// An off-screen canvas for one drawing pass: drawn in canvas coordinates,
// then stretched smoothly onto the destination when it goes out of scope.
// The result is that of stretching the canvas enlarged by FittedCanvasSize:
// the picture anchored at the destination's top left corner, the background
// in the band the enlargement adds. The band is filled on the target
// directly, so a thin or flat destination never needs a huge canvas. An
// empty destination, or a canvas that cannot be allocated, draws nothing.
// At a scale above 1 the canvas has that many pixels per canvas unit while
// its painter still draws in canvas units. In Qt terms: a QImage with its
// own QPainter, stretched onto the target QPainter ("MemDC" is a memory
// device context on other platforms).
class CScaledMemDC {
public:
    CScaledMemDC(QPainter& target, QSize canvas, QRect destination, QColor background,
                 int scale = 1);
    ~CScaledMemDC();
    CScaledMemDC(const CScaledMemDC&) = delete;
    CScaledMemDC& operator=(const CScaledMemDC&) = delete;

    QPainter& painter() { return painter_; }

private:
    QPainter& target_;
    QRect destination_;
    QColor background_;
    QImage canvas_;
    QPainter painter_;
};

}  // namespace hexwright
