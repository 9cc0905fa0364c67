/*
 * Multiplies by the base units and the scale in floating point and rounds once at the end, so that
 * small errors do not add up.
 */
#include "app/DialogUnits.h"

#include "app/DialogFont.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace hexwright {

namespace {

constexpr int kBaseUnitX = 6;
constexpr int kBaseUnitY = 13;

int Scaled(double value, double scale) {
    return static_cast<int>(std::lround(value * scale));
}

}  // namespace

CDialogUnits CDialogUnits::ForPrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return CDialogUnits();
    // DialogFontScale measures the screen with units it builds from the dpi alone; if it called
    // this function, the two would recurse without end.
    return CDialogUnits(screen->logicalDotsPerInchX() / 96.0 * DialogFontScale());
}

int CDialogUnits::X(int dlu) const {
    return Scaled(dlu * kBaseUnitX / 4.0, scale_);
}

// At scale 1, 13 units give 13 * 13 / 8.0 = 21.125, so 21 pixels.
int CDialogUnits::Y(int dlu) const {
    return Scaled(dlu * kBaseUnitY / 8.0, scale_);
}

int CDialogUnits::Pixels(int pixelsAt96Dpi) const {
    return Scaled(pixelsAt96Dpi, scale_);
}

}  // namespace hexwright
