/*
 * Supplies what the pictures are built from: a repeatable random generator, colour blending, image
 * layers and a loop spread over threads. Blending exists twice, on QColor and on 16-bit channels,
 * and both must round alike, so a change to one needs its match in the other. Both forms of Shade
 * work through their own Mix, which clamps the weight.
 */
#include "render/art/Paint.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <thread>
#include <vector>

namespace hexwright::art {

// A xorshift step on 32 bits. The state must not be zero, since these shifts would keep it there.
double CArtRandom::Unit() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits over 2^24: the largest result is 16777215 / 16777216, so 1 is never
    // reached.
    return (state_ >> 8) / 16777216.0;
}

double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// The edges must differ. With edges 2 and 6, v = 3 gives t = 0.25 and the result 0.15625.
double SmoothStep(double edge0, double edge1, double v) {
    const double t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = Clamp01(t);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Factor 0 gives black, 1 the colour itself and 2 white; 1.3 goes 30% of the way to white, alpha
// included.
QColor Shade(const QColor& c, double factor) {
    if (factor >= 1)
        return Mix(c, Qt::white, factor - 1);
    return Mix(QColor(0, 0, 0, c.alpha()), c, factor);
}

namespace {

// What QColor::redF() and its siblings give, and what QColor::fromRgbF keeps.
float Fraction(quint16 channel) {
    return channel / float(USHRT_MAX);
}
quint16 Kept(float fraction) {
    return static_cast<quint16>(qRound(fraction * USHRT_MAX));
}
// The difference is taken in float and weighted in double, as in Mix on QColor; other casts could
// round differently.
quint16 MixChannel(quint16 a, quint16 b, double t) {
    return Kept(static_cast<float>(Fraction(a) + (Fraction(b) - Fraction(a)) * t));
}

}  // namespace

QColor ToQColor(Colour16 c) {
    return QColor(QRgba64::fromRgba64(c.red, c.green, c.blue, c.alpha));
}

Colour16 Mix(const Colour16& a, const Colour16& b, double t) {
    t = Clamp01(t);
    // QColor's round trip keeps every 16-bit channel, so no weight keeps a.
    if (t == 0)
        return a;
    return {MixChannel(a.red, b.red, t), MixChannel(a.green, b.green, t),
            MixChannel(a.blue, b.blue, t), MixChannel(a.alpha, b.alpha, t)};
}

Colour16 Shade(const Colour16& c, double factor) {
    if (factor >= 1)
        return Mix(c, Opaque16(255, 255, 255), factor - 1);
    // Black with the colour's alpha in 8 bits, as Shade on QColor takes it.
    const quint16 alpha = c.alpha == USHRT_MAX ? c.alpha : ToQColor(c).alpha() * 257;
    return Mix(Colour16{0, 0, 0, alpha}, c, factor);
}

QImage NewLayer(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Shrink(const QImage& big, int width, int height) {
    return big.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The calling thread works too. All take the next index from one shared counter, so slow jobs
// don't hold up the rest, but the order of jobs isn't fixed. It returns once every job is done.
void ForEachInParallel(int count, const std::function<void(int)>& job) {
    const int workers =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(1, count));
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int i = next++; i < count; i = next++)
            job(i);
    };
    std::vector<std::thread> threads;
    for (int i = 1; i < workers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
}

QImage Straight(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace hexwright::art
