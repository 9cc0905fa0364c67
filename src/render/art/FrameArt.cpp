#include "render/art/FrameArt.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>

#include "board/HexGrid.h"
#include "board/WorldBoard.h"
#include "render/art/HexGeometry.h"
#include "render/art/Paint.h"

namespace hexwright::art {
namespace {

constexpr double kRimWidth = 8.0;
constexpr double kRimShadeReach = 7.0;  // how far into the water the rim's shadow falls
constexpr double kBoardReach = 24.0;    // how far the sea's shading looks for the coast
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

// Pixel columns (at a scale) whose centres may lie in [from, to] on the canvas.
std::pair<int, int> ColumnsOver(double from, double to, int scale) {
    return {int(std::floor(from * scale)), int(std::ceil(to * scale))};
}

// A stretch of outline and the pixels near enough to it to count: its
// bounding box grown by the reach and a pixel more.
struct Stretch {
    QPointF from, to;
    QRectF near;
};

Stretch MakeStretch(QPointF from, QPointF to, double reach) {
    return {from, to, QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach)};
}

// A board hex whose sides face the sea, and the pixels its coast can reach.
struct CoastHex {
    CConvexOutline hex;
    QRectF bounds;
    std::vector<Stretch> coastSides;
    QRect reach;
};

std::vector<CoastHex> CoastHexes(const FrameShape& shape, int scale) {
    auto onBoard = [&](QPoint p) {
        return std::find(shape.boardHexes.begin(), shape.boardHexes.end(), p) !=
               shape.boardHexes.end();
    };
    std::vector<CoastHex> hexes;
    for (const QPoint& hexPosition : shape.boardHexes) {
        const QPointF centre = HexCentre(hexPosition);
        const QPolygonF hex = HexPolygon(centre);
        std::vector<Stretch> coastSides;
        for (int d = 0; d < 6; ++d) {
            if (!onBoard(hexPosition + QPoint(kDirectionDx[d], kDirectionDy[d])))
                coastSides.push_back(MakeStretch(hex[d], hex[(d + 1) % 6], kBoardReach + 1));
        }
        const QPoint topLeft(int((centre.x() - kHalfWidth - kBoardReach) * scale),
                             int((centre.y() - kTipHeight - kBoardReach) * scale));
        const QPoint bottomRight(int((centre.x() + kHalfWidth + kBoardReach) * scale),
                                 int((centre.y() + kTipHeight + kBoardReach) * scale));
        hexes.push_back({CConvexOutline(hex), hex.boundingRect().adjusted(-1, -1, 1, 1),
                         std::move(coastSides), QRect(topLeft, bottomRight)});
    }
    return hexes;
}

// Signed distance to the board's outline (negative inside), capped at
// kBoardReach. Only sides without a board neighbour count as outline, so the
// sides between two board hexes leave no trace in the frame. Pixels away
// from a hex or a coast side are not asked about them.
std::vector<float> CoastDistances(const std::vector<CoastHex>& hexes, int scale, QRect pixels) {
    const int w = pixels.width();
    std::vector<float> outline(static_cast<size_t>(w) * pixels.height(),
                               static_cast<float>(kBoardReach));
    ForEachInParallel(pixels.height(), [&](int row) {
        const int y = pixels.top() + row;
        const double canvasY = PixelCentre(0, y, scale).y();
        float* const line = outline.data() + static_cast<size_t>(row) * w;
        std::vector<char> inside(w, 0);
        for (const CoastHex& coast : hexes) {
            if (y < coast.reach.top() || y > coast.reach.bottom())
                continue;
            const int left = std::max(pixels.left(), coast.reach.left());
            const int right = std::min(pixels.right(), coast.reach.right());
            if (canvasY >= coast.bounds.top() && canvasY <= coast.bounds.bottom()) {
                const auto [from, to] =
                    ColumnsOver(coast.bounds.left(), coast.bounds.right(), scale);
                for (int x = std::max(left, from); x <= std::min(right, to); ++x) {
                    if (coast.hex.Contains(PixelCentre(x, y, scale)))
                        inside[x - pixels.left()] = 1;
                }
            }
            for (const Stretch& side : coast.coastSides) {
                if (canvasY < side.near.top() || canvasY > side.near.bottom())
                    continue;
                const auto [from, to] = ColumnsOver(side.near.left(), side.near.right(), scale);
                for (int x = std::max(left, from); x <= std::min(right, to); ++x) {
                    const double dist = SegmentDistanceWithin(PixelCentre(x, y, scale), side.from,
                                                              side.to, kBoardReach);
                    float& value = line[x - pixels.left()];
                    value = std::min(value, static_cast<float>(dist));
                }
            }
        }
        for (int i = 0; i < w; ++i) {
            if (inside[i])
                line[i] = -line[i];
        }
    });
    return outline;
}

// Small wave crests, the same in every lattice cell; only the rows of pixels
// (in the drawing's pixels) are drawn, into an image with margin rows above
// and below them, so that crests are smoothed as on a whole picture.
QImage WaveLayer(QSize canvas, int scale, QRect pixels, int margin) {
    const QRect drawn = pixels.adjusted(0, -margin, 0, margin);
    QImage layer = NewLayer(drawn.width(), drawn.height());
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-drawn.topLeft());
    painter.scale(scale, scale);
    // A crest further than this from the drawn pixels cannot touch them.
    const QRectF near = QRectF(QPointF(drawn.topLeft()) / scale, QSizeF(drawn.size()) / scale)
                            .adjusted(-4, -4, 4, 4);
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
                const double h = crest.width * 0.2;
                if (!near.intersects(QRectF(p.x(), p.y() - h, crest.width, 2 * h)))
                    continue;
                QPainterPath path(p);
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

Colour16 RimColour(double inset, const LatticePoint& l, QPointF edge) {
    const double grain = WoodGrain(l, edge);
    Colour16 wood =
        Mix(Opaque16(176, 116, 62), Opaque16(118, 72, 36), std::pow(0.5 + 0.5 * grain, 3));
    // Rounded profile: lit toward the outside, falling into shadow inside.
    const double s = inset / kRimWidth;
    wood = Shade(wood, 1.18 - 0.42 * s);
    if (std::abs(inset - kRimWidth * 0.62) < 0.45)
        wood = Mix(wood, Opaque16(236, 206, 140), 0.75);
    const double edgeDark =
        std::max(1.0 - SmoothStep(0.3, 1.3, inset), SmoothStep(kRimWidth - 1.3, kRimWidth, inset));
    return Mix(wood, Opaque16(44, 26, 12), edgeDark);
}

Colour16 WaterColour(double fromRim, double fromCoast, const LatticePoint& l, QRgb wave) {
    Colour16 water =
        Mix(Opaque16(28, 88, 156), Opaque16(56, 136, 198), 1.0 - SmoothStep(2, 20, fromCoast));
    water = Shade(water, 1.0 + 0.05 * LatticeNoise(l));
    water = Shade(water, 0.72 + 0.28 * SmoothStep(0, kRimShadeReach, fromRim));
    // Crests fade out toward the rim and the coast.
    const double waveFade = SmoothStep(1, 5, fromRim) * SmoothStep(3, 7, fromCoast);
    const double waveAlpha = qAlpha(wave) / 255.0 * waveFade;
    if (waveAlpha > 0) {
        const QRgb crest = qUnpremultiply(wave);
        water = Mix(water, Opaque16(qRed(crest), qGreen(crest), qBlue(crest)), waveAlpha);
    }
    // A thin light line where the water meets the land.
    return Mix(water, Opaque16(186, 222, 240), 0.55 * (1.0 - SmoothStep(0.4, 2.6, fromCoast)));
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
    QImage frame(w, pixels.height(), QImage::Format_ARGB32);
    if (frame.isNull())
        return frame;
    const std::vector<CoastHex> coastHexes = CoastHexes(shape, scale);
    // Drawn in bands of rows, so that the coast distances and the waves are
    // never held for the whole picture.
    constexpr int kBandRows = 256;
    const int waveMargin = 4 * scale;
    for (int top = 0; top < pixels.height(); top += kBandRows) {
        const QRect band(pixels.left(), pixels.top() + top, w,
                         std::min(kBandRows, pixels.height() - top));
        const std::vector<float> coast = CoastDistances(coastHexes, scale, band);
        const QImage waves = WaveLayer(shape.canvas, scale, band, waveMargin);
        // Rows are written from several threads: take the pixels once, so
        // that no thread touches the image object itself.
        uchar* const bandData = frame.bits() + top * frame.bytesPerLine();
        const qsizetype stride = frame.bytesPerLine();
        ForEachInParallel(band.height(), [&](int row) {
            auto* line = reinterpret_cast<QRgb*>(bandData + row * stride);
            const auto* waveLine =
                reinterpret_cast<const QRgb*>(waves.constScanLine(row + waveMargin));
            const int y = band.top() + row;
            for (int x = 0; x < w; ++x) {
                const double fromCoast = coast[static_cast<size_t>(row) * w + x];
                // Edges are smoothed over one pixel of the picture, whatever its scale.
                const double coastCoverage = Clamp01(fromCoast * scale + 0.5);
                if (coastCoverage <= 0) {
                    line[x] = 0;
                    continue;
                }
                const QPointF p = PixelCentre(pixels.left() + x, y, scale);
                int edgeIndex = 0;
                const double inset = PolygonInsideDistance(shape.outline, p, &edgeIndex);
                const double coverage = Clamp01(inset * scale + 0.5) * coastCoverage;
                if (coverage <= 0) {
                    line[x] = 0;
                    continue;
                }
                const LatticePoint l = ToLattice(p);
                // Where the mix takes all of one colour, the other is not worked out.
                const double waterShare = Clamp01(inset - kRimWidth + 0.5);
                Colour16 c{};
                if (waterShare < 1) {
                    const QPointF edge = shape.outline[(edgeIndex + 1) % shape.outline.size()] -
                                         shape.outline[edgeIndex];
                    c = RimColour(std::max(0.0, inset), l, edge / std::hypot(edge.x(), edge.y()));
                }
                if (waterShare > 0) {
                    const Colour16 water =
                        WaterColour(inset - kRimWidth, std::max(0.0, fromCoast), l, waveLine[x]);
                    c = waterShare < 1 ? Mix(c, water, waterShare) : water;
                }
                QColor shown = ToQColor(c);
                shown.setAlphaF(static_cast<float>(coverage));
                line[x] = shown.rgba();
            }
        });
    }
    return std::move(frame).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace hexwright::art
