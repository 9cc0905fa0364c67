#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

namespace hexwright {

// A layer for one drawing pass, drawn in the target's coordinates and blended
// onto the same rectangle of the target with a constant opacity (0..255)
// when it goes out of scope. What is not drawn on the layer leaves the target
// as it was. At a scale above 1 the layer has that many pixels per unit of
// the target's coordinates. In Qt terms: a QImage layer with its own
// QPainter, painted onto the target QPainter at an opacity ("MemDC" is a
// memory device context on other platforms).
class CFadeMemDC {
public:
    CFadeMemDC(QPainter& target, QRect rect, int opacity, int scale = 1);
    ~CFadeMemDC();
    CFadeMemDC(const CFadeMemDC&) = delete;
    CFadeMemDC& operator=(const CFadeMemDC&) = delete;

    QPainter& painter() { return painter_; }

private:
    QPainter& target_;
    QRect rect_;
    int opacity_;
    QImage layer_;
    QPainter painter_;
};

}  // namespace hexwright
