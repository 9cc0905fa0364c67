/*
 * Measures how far apart colours look, working in linear light. ToLinear is the way in from 8-bit
 * pixels: RelativeLuminance and ContrastRatio call it themselves, while Simulate and DeltaE2000
 * expect colours already converted, so a caller converts, may simulate a kind of vision, and then
 * takes the difference. Alpha plays no part, and nothing is kept between calls.
 */
#include "ColourVision.h"

#include <algorithm>
#include <cmath>

namespace hexwright::testing {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Undoes the sRGB curve, a straight line near black and a power above it: channel 10 is 0.0392 and
// takes the line to about 0.0030, while channel 11 is 0.0431 and takes the power.
double ChannelToLinear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

using Matrix = std::array<std::array<double, 3>, 3>;

// Each row makes one output channel and sums to 1 within rounding, so greys keep their value.
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};

LinearRgb Apply(const Matrix& m, const LinearRgb& c) {
    LinearRgb out{};
    for (int row = 0; row < 3; ++row) {
        const double v = m[row][0] * c[0] + m[row][1] * c[1] + m[row][2] * c[2];
        // The weights can leave the range: pure blue gives a red of -0.228 under deuteranopia,
        // which becomes 0.
        out[row] = std::clamp(v, 0.0, 1.0);
    }
    return out;
}

double Luminance(const LinearRgb& c) {
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
}

struct Lab {
    double l, a, b;
};

Lab ToLab(const LinearRgb& c) {
    const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
    const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
    const auto f = [](double t) {
        // The cube root is too steep near black, so a line takes over at 216/24389, where both
        // give 6/29 and no jump appears.
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Degrees(double radians) {
    const double d = radians * 180 / kPi;
    return d < 0 ? d + 360 : d;
}

double Radians(double degrees) {
    return degrees * kPi / 180;
}

}  // namespace

LinearRgb ToLinear(QRgb colour) {
    return {ChannelToLinear(qRed(colour)), ChannelToLinear(qGreen(colour)),
            ChannelToLinear(qBlue(colour))};
}

double RelativeLuminance(QRgb colour) {
    return Luminance(ToLinear(colour));
}

double ContrastRatio(QRgb a, QRgb b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // Larger over smaller makes the argument order irrelevant, and 0.05 keeps black from dividing
    // by zero: black with white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

LinearRgb Simulate(const LinearRgb& colour, Vision vision) {
    switch (vision) {
        case Vision::Deuteranopia:
            return Apply(kDeuteranopia, colour);
        case Vision::Protanopia:
            return Apply(kProtanopia, colour);
        case Vision::Greyscale: {
            const double y = Luminance(colour);
            return {y, y, y};
        }
        case Vision::Normal:
            break;
    }
    return colour;
}

double DeltaE2000(const LinearRgb& first, const LinearRgb& second) {
    const Lab p = ToLab(first), q = ToLab(second);
    const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
    const double cMean = (c1 + c2) / 2;
    const double g =
        0.5 * (1 - std::sqrt(std::pow(cMean, 7) / (std::pow(cMean, 7) + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
    const double h1 = (a1 == 0 && p.b == 0) ? 0 : Degrees(std::atan2(p.b, a1));
    const double h2 = (a2 == 0 && q.b == 0) ? 0 : Degrees(std::atan2(q.b, a2));
    const double dL = q.l - p.l, dC = c2p - c1p;
    double dh = 0;
    // Takes the short way round the hue circle: from 350 to 10 is -340 before the correction and
    // 20 after it. A grey has no hue, so dh then stays 0.
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2));
    const double lMean = (p.l + q.l) / 2, cpMean = (c1p + c2p) / 2;
    double hMean = h1 + h2;
    // The mean wraps too: 350 and 10 give 0, not 180. With a grey, whose hue is set to 0, the sum
    // is simply the other hue.
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180)
            hMean = (h1 + h2) / 2;
        else
            hMean = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) +
                     0.24 * std::cos(Radians(2 * hMean)) + 0.32 * std::cos(Radians(3 * hMean + 6)) -
                     0.20 * std::cos(Radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double rc =
        2 * std::sqrt(std::pow(cpMean, 7) / (std::pow(cpMean, 7) + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cpMean;
    const double sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(Radians(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

}  // namespace hexwright::testing
