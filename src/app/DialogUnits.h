#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace hexwright {

// Converts template positions from dialog units to pixels with the base units
// of the template font (Tahoma 8 pt: 6 x 13 pixels at 96 dpi), so that the
// layout's pixel rules agree with the template. scale is the screen's logical
// dpi over 96, times the dialog font's growth over the template's; rounding
// follows the platform's MulDiv (half away from zero).
class CDialogUnits {
public:
    explicit CDialogUnits(double scale = 1.0) : scale_(scale) {}

    // The scale for the screen the program starts on and the dialog font.
    static CDialogUnits ForPrimaryScreen();

    int X(int dlu) const;
    int Y(int dlu) const;
    // A pixel distance of the layout rules, given for 96 dpi.
    int Pixels(int pixelsAt96Dpi) const;
    QPoint Point(int x, int y) const { return {X(x), Y(y)}; }
    QSize Size(int cx, int cy) const { return {X(cx), Y(cy)}; }
    QRect Rect(int x, int y, int cx, int cy) const { return {Point(x, y), Size(cx, cy)}; }

private:
    double scale_;
};

}  // namespace hexwright
