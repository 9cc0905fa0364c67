#include "render/art/FrameArt.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "board/WorldBoard.h"
#include "render/art/HexGeometry.h"
#include "render/art/Paint.h"

namespace hexwright::art {
namespace {

constexpr double kRimWidth = 8.0;
constexpr double kBoardReach = 24.0;  // how far the sea's shading looks for the coast
constexpr double kTwoPi = 6.283185307179586;
// Slope of the hexagon frame's slanted sides: one row down, half a hex across.
constexpr double kSlope = double(kStepX) / kStepY;

std::vector<QPoint> BoardHexes(int sizeType) {
    CWorldBoard board;
    board.SetSizeType(sizeType);
    std::vector<QPoint> hexes;
    board.ForEachHex([&](int x, int y) { hexes.emplace_back(x, y); });
    return hexes;
}

QPointF HexCentre(QPoint hex) {
    return kFrameOrigin + QPointF(kStepX * hex.x(), kStepY * hex.y()) + kHexCentreInBox;
}

// Signed distance to the board's outline (negative inside), capped at
// kBoardReach. Only sides without a board neighbour count as outline, so the
// sides between two board hexes leave no trace in the frame.
std::vector<float> CoastDistances(const FrameShape& shape, int scale, QRect pixels) {
    const int w = pixels.width();
    const int h = pixels.height();
    const size_t count = static_cast<size_t>(w) * h;
    std::vector<float> outline(count, static_cast<float>(kBoardReach));
    std::vector<char> inside(count, 0);
    auto onBoard = [&](QPoint p) {
        return std::find(shape.boardHexes.begin(), shape.boardHexes.end(), p) !=
               shape.boardHexes.end();
    };
    for (const QPoint& hexPosition : shape.boardHexes) {
        const QPointF centre = HexCentre(hexPosition);
        const QPolygonF hex = HexPolygon(centre);
        std::vector<int> coastSides;
        for (int d = 0; d < 6; ++d) {
            if (!onBoard(hexPosition + QPoint(kDirectionDx[d], kDirectionDy[d])))
                coastSides.push_back(d);
        }
        const int x0 =
            std::max(pixels.left(), int((centre.x() - kHalfWidth - kBoardReach) * scale));
        const int x1 =
            std::min(pixels.right(), int((centre.x() + kHalfWidth + kBoardReach) * scale));
        const int y0 = std::max(pixels.top(), int((centre.y() - kTipHeight - kBoardReach) * scale));
        const int y1 =
            std::min(pixels.bottom(), int((centre.y() + kTipHeight + kBoardReach) * scale));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const QPointF p = PixelCentre(x, y, scale);
                const size_t i = static_cast<size_t>(y - pixels.top()) * w + (x - pixels.left());
                if (ConvexSignedDistance(hex, p) <= 0)
                    inside[i] = 1;
                for (int d : coastSides) {
                    const double dist = SegmentDistance(p, hex[d], hex[(d + 1) % 6]);
                    outline[i] = std::min(outline[i], static_cast<float>(dist));
                }
            }
        }
    }
    for (size_t i = 0; i < count; ++i) {
        if (inside[i])
            outline[i] = -outline[i];
    }
    return outline;
}

// Small wave crests, the same in every lattice cell.
QImage WaveLayer(QSize canvas, int scale, QRect pixels) {
    QImage layer = NewLayer(pixels.width(), pixels.height());
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-pixels.topLeft());
    painter.scale(scale, scale);
    struct Crest {
        QPointF at;
        double width;
    };
    const Crest crests[] = {
        {{8, 18}, 11}, {{44, 8}, 9}, {{30, 40}, 12}, {{62, 36}, 8}, {{16, 56}, 9}};
    for (int b = -2; b * kStepY < canvas.height() + kStepY; ++b) {
        for (int a = -3; a * 2 * kStepX < canvas.width() + 2 * kStepX * 2; ++a) {
            const QPointF cell(kFrameOrigin.x() + 2 * kStepX * a + kStepX * b,
                               kFrameOrigin.y() + kStepY * b);
            for (const Crest& crest : crests) {
                const QPointF p = cell + crest.at;
                QPainterPath path(p);
                const double h = crest.width * 0.2;
                path.quadTo(p + QPointF(crest.width * 0.25, -h), p + QPointF(crest.width * 0.5, 0));
                path.quadTo(p + QPointF(crest.width * 0.75, h), p + QPointF(crest.width, 0));
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(QColor(10, 40, 90, 120), 1.3, Qt::SolidLine, Qt::RoundCap));
                painter.drawPath(path.translated(0.5, 0.7));
                painter.setPen(QPen(QColor(210, 236, 252, 190), 1.0, Qt::SolidLine, Qt::RoundCap));
                painter.drawPath(path);
            }
        }
    }
    return layer;
}

// Gentle brightness variation that repeats on the lattice.
double LatticeNoise(const LatticePoint& l) {
    return 0.5 * std::sin(kTwoPi * (l.a + 2 * l.b) + 0.7) +
           0.3 * std::sin(kTwoPi * (3 * l.a - l.b) + 2.1) +
           0.2 * std::sin(kTwoPi * (2 * l.a + 5 * l.b) + 4.0);
}

// Wood grain running along the rim edge with direction edge.
double WoodGrain(const LatticePoint& l, QPointF edge) {
    double across, along;
    int rings;
    if (std::abs(edge.y()) < 0.1) {
        across = l.b, along = l.a, rings = 18;
    } else if (std::abs(edge.x()) < 0.1) {
        across = 2 * l.a + l.b, along = l.b, rings = 10;
    } else if (edge.x() * edge.y() > 0) {
        across = l.a, along = l.b, rings = 18;
    } else {
        across = l.a + l.b, along = l.b, rings = 18;
    }
    const double warp = 0.55 * std::sin(kTwoPi * (2 * along) + 1.3) +
                        0.25 * std::sin(kTwoPi * (5 * along + 3 * across) + 0.4);
    return std::sin(kTwoPi * (rings * across + warp));
}

QColor RimColour(double inset, const LatticePoint& l, QPointF edge) {
    const double grain = WoodGrain(l, edge);
    QColor wood = Mix(QColor(176, 116, 62), QColor(118, 72, 36), std::pow(0.5 + 0.5 * grain, 3));
    // Rounded profile: lit toward the outside, falling into shadow inside.
    const double s = inset / kRimWidth;
    wood = Shade(wood, 1.18 - 0.42 * s);
    if (std::abs(inset - kRimWidth * 0.62) < 0.45)
        wood = Mix(wood, QColor(236, 206, 140), 0.75);
    const double edgeDark =
        std::max(1.0 - SmoothStep(0.3, 1.3, inset), SmoothStep(kRimWidth - 1.3, kRimWidth, inset));
    return Mix(wood, QColor(44, 26, 12), edgeDark);
}

QColor WaterColour(double fromRim, double fromCoast, const LatticePoint& l, QRgb wave) {
    QColor water =
        Mix(QColor(28, 88, 156), QColor(56, 136, 198), 1.0 - SmoothStep(2, 20, fromCoast));
    water = Shade(water, 1.0 + 0.05 * LatticeNoise(l));
    water = Shade(water, 0.72 + 0.28 * SmoothStep(0, 7, fromRim));
    // Crests fade out toward the rim and the coast.
    const double waveFade = SmoothStep(1, 5, fromRim) * SmoothStep(3, 7, fromCoast);
    const double waveAlpha = qAlpha(wave) / 255.0 * waveFade;
    if (waveAlpha > 0) {
        const QColor crest = QColor::fromRgba(qUnpremultiply(wave));
        water = Mix(water, QColor(crest.red(), crest.green(), crest.blue()), waveAlpha);
    }
    // A thin light line where the water meets the land.
    return Mix(water, QColor(186, 222, 240), 0.55 * (1.0 - SmoothStep(0.4, 2.6, fromCoast)));
}

}  // namespace

FrameShape RectangleFrameShape(int sizeType) {
    FrameShape shape;
    CWorldBoard board;
    board.SetSizeType(sizeType);
    shape.canvas = QSize(board.width * kStepX + kCanvasBeyondGrid.width,
                         board.height * kStepY + kCanvasBeyondGrid.height);
    const double w = shape.canvas.width(), h = shape.canvas.height();
    shape.outline = QPolygonF({{0, 0}, {w, 0}, {w, h}, {0, h}});
    shape.boardHexes = BoardHexes(sizeType);
    return shape;
}

FrameShape HexagonFrameShape(bool nineRows) {
    // The frame sits on the hex lattice: the nine-row outline is the seven-row
    // one with its lower half two rows down and its right point one step
    // south-east, which is exactly how the sheet pieces are placed.
    FrameShape shape;
    const double top = 15, middle = nineRows ? 341 : 277, bottom = nineRows ? 667 : 539;
    const double leftPoint = nineRows ? 0 : 37;
    const double topLeft = leftPoint + (middle - top) * kSlope;
    // The slanted right side stays left of x = 562.5 above y = 95, where the
    // nine-row frame has no piece; a flat-topped bump makes room for the
    // peninsula hex at the right point.
    const double topRight = 500;
    const double rightPoint = nineRows ? 754.5 : 717.5;
    const double bumpHalfHeight = 69;
    const double bumpTop = middle - bumpHalfHeight, bumpBottom = middle + bumpHalfHeight;
    const double bumpInner = topRight + (bumpTop - top) * kSlope;
    const double bumpOuter = rightPoint - bumpHalfHeight * kSlope;
    shape.canvas = nineRows ? QSize(757, 681) : QSize(720, 553);
    shape.outline = QPolygonF({{leftPoint, middle},
                               {topLeft, top},
                               {topRight, top},
                               {bumpInner, bumpTop},
                               {bumpOuter, bumpTop},
                               {rightPoint, middle},
                               {bumpOuter, bumpBottom},
                               {bumpInner, bumpBottom},
                               {topRight, bottom},
                               {topLeft, bottom}});
    shape.boardHexes = BoardHexes(nineRows ? 13 : 10);
    return shape;
}

QImage DrawSeaFrame(const FrameShape& shape, int scale, QRect region) {
    if (region.isNull())
        region = QRect(QPoint(0, 0), shape.canvas);
    const QRect pixels(region.topLeft() * scale, region.size() * scale);
    const int w = pixels.width();
    const int h = pixels.height();
    const std::vector<float> coast = CoastDistances(shape, scale, pixels);
    const QImage waves = WaveLayer(shape.canvas, scale, pixels);
    QImage frame(w, h, QImage::Format_ARGB32);
    // Rows are written from several threads: take the pixels once, so that
    // no thread touches the image object itself.
    uchar* const pixelData = frame.bits();
    const qsizetype stride = frame.bytesPerLine();
    ForEachRowInParallel(h, [&](int y) {
        auto* line = reinterpret_cast<QRgb*>(pixelData + y * stride);
        const auto* waveLine = reinterpret_cast<const QRgb*>(waves.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QPointF p = PixelCentre(pixels.left() + x, pixels.top() + y, scale);
            const double fromCoast = coast[static_cast<size_t>(y) * w + x];
            int edgeIndex = 0;
            const double inset = PolygonInsideDistance(shape.outline, p, &edgeIndex);
            // Edges are smoothed over one pixel of the picture, whatever its scale.
            const double coverage = Clamp01(inset * scale + 0.5) * Clamp01(fromCoast * scale + 0.5);
            if (coverage <= 0) {
                line[x] = 0;
                continue;
            }
            const QPointF edge =
                shape.outline[(edgeIndex + 1) % shape.outline.size()] - shape.outline[edgeIndex];
            const LatticePoint l = ToLattice(p);
            const QColor water =
                WaterColour(inset - kRimWidth, std::max(0.0, fromCoast), l, waveLine[x]);
            QColor c =
                Mix(RimColour(std::max(0.0, inset), l, edge / std::hypot(edge.x(), edge.y())),
                    water, Clamp01(inset - kRimWidth + 0.5));
            c.setAlphaF(static_cast<float>(coverage));
            line[x] = c.rgba();
        }
    });
    return frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace hexwright::art
