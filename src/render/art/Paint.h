#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <cstdint>
#include <functional>

namespace hexwright::art {

// A small fixed generator, so that every run draws the same pictures.
class CArtRandom {
public:
    explicit CArtRandom(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    double Unit();  // 0 <= value < 1
    double Range(double low, double high) { return low + (high - low) * Unit(); }

private:
    uint32_t state_;
};

QColor Mix(const QColor& a, const QColor& b, double t);
QColor Shade(const QColor& c, double factor);  // factor > 1 lightens, < 1 darkens

// A colour as QColor keeps one made from RGB values: 16 bits a channel. Its
// Mix and Shade give the very values of those on QColor, without QColor's
// calls, for art that works out every pixel.
struct Colour16 {
    quint16 red, green, blue, alpha;
};
constexpr Colour16 Opaque16(int red, int green, int blue) {
    return {quint16(red * 257), quint16(green * 257), quint16(blue * 257), 65535};
}
QColor ToQColor(Colour16 c);
Colour16 Mix(const Colour16& a, const Colour16& b, double t);
Colour16 Shade(const Colour16& c, double factor);
double Clamp01(double v);
double SmoothStep(double edge0, double edge1, double v);

// A transparent premultiplied image of the given size.
QImage NewLayer(int width, int height);

// Art drawn at kSupersample times the final size and shrunk, for smooth edges
// on small pictures.
constexpr int kSupersample = 4;
QImage Shrink(const QImage& big, int width, int height);
// How much a picture drawn at the given scale is supersampled: large scales
// have pixels enough of their own.
constexpr int SupersampleFor(int scale) {
    return scale >= kSupersample ? 1 : (kSupersample + scale - 1) / scale;
}

// The centre of pixel (x, y) of a picture drawn at the given scale, in the
// art's own units (canvas pixels at scale 1).
inline QPointF PixelCentre(int x, int y, int scale) {
    return {(x + 0.5) / scale, (y + 0.5) / scale};
}

// Calls job(i) for i = 0 .. count - 1 (rows of a picture, pictures of a
// sheet), spread over the processor's cores; every call must touch only its
// own part.
void ForEachInParallel(int count, const std::function<void(int)>& job);

// Converts to straight (not premultiplied) ARGB, the form the sheets are stored in.
QImage Straight(const QImage& image);

}  // namespace hexwright::art
