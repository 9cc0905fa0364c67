#pragma once

#include <QColor>
#include <array>

namespace hexwright::testing {

// Linear-light RGB, 0..1 per channel.
using LinearRgb = std::array<double, 3>;

LinearRgb ToLinear(QRgb colour);

// WCAG relative luminance and the contrast ratio of two colours (1 to 21).
double RelativeLuminance(QRgb colour);
double ContrastRatio(QRgb a, QRgb b);

// How a colour looks with full dichromacy (Machado, Oliveira and Fernandes
// 2009, severity 1) and without colour (its luminance as grey).
enum class Vision { Normal, Deuteranopia, Protanopia, Greyscale };
LinearRgb Simulate(const LinearRgb& colour, Vision vision);

// CIEDE2000 colour difference of two linear-light colours (D65 white).
double DeltaE2000(const LinearRgb& a, const LinearRgb& b);

}  // namespace hexwright::testing
