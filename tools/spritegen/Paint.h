#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

namespace hexwright::spritegen {

// A small fixed generator, so that every run draws the same pictures.
class ArtRandom {
public:
    explicit ArtRandom(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    double Unit();  // 0 <= value < 1
    double Range(double low, double high) { return low + (high - low) * Unit(); }

private:
    uint32_t state_;
};

QColor Mix(const QColor& a, const QColor& b, double t);
QColor Shade(const QColor& c, double factor);  // factor > 1 lightens, < 1 darkens
double Clamp01(double v);
double SmoothStep(double edge0, double edge1, double v);

// A transparent premultiplied image of the given size.
QImage NewLayer(int width, int height);

// Art drawn at kSupersample times the final size and shrunk, for smooth edges
// on small pictures.
constexpr int kSupersample = 4;
QImage Shrink(const QImage& big, int width, int height);

// Converts to straight (not premultiplied) ARGB, the form the sheets are stored in.
QImage Straight(const QImage& image);

}  // namespace hexwright::spritegen
