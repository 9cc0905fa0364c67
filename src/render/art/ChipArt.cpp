#include "render/art/ChipArt.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/BoardCell.h"
#include "render/art/HexGeometry.h"
#include "render/art/Paint.h"

namespace hexwright::art {
namespace {

constexpr int kChipValues[10] = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12};

// 2 and 12 come up once in 36 throws, 6 and 8 five times: one dot per way.
int DotCount(int value) {
    return 6 - std::abs(7 - value);
}

// Chip face and inks: the deep red of 6 and 8 keeps a contrast of about 7:1
// against the face, as much as the black of the others.
const QColor kChipFace(242, 228, 190);
const QColor kPlainInk(30, 24, 20);
const QColor kLikelyInk(158, 10, 10);
// In chip units (24 across): digits 12 high; dots 2.2 across on whole
// units, three apart, so that at 24 px each covers a 2 x 2 pixel square with
// a clear pixel between two dots.
constexpr double kDigitTop = 2.4;
constexpr double kDigitHeight = 12.0;
constexpr double kDigitMaxWidth = 15.0;
constexpr double kDotRow = 17.0;
constexpr double kDotRadius = 1.1;
constexpr double kDotSpacing = 3.0;

}  // namespace

QImage DrawChip(int value, int size) {
    const int big = size * kSupersample;
    QImage image = NewLayer(big, big);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(big / 24.0, big / 24.0);
    const QPointF centre(12, 12);
    // Drop shadow, disc, rim.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawEllipse(centre + QPointF(0.6, 0.8), 11.2, 11.2);
    QRadialGradient disc(centre + QPointF(-3, -4), 15);
    disc.setColorAt(0, kChipFace.lighter(104));
    disc.setColorAt(0.7, kChipFace);
    disc.setColorAt(1, QColor(222, 202, 158));
    painter.setPen(QPen(QColor(92, 66, 36), 0.9));
    painter.setBrush(disc);
    painter.drawEllipse(centre, 11.0, 11.0);

    const bool likely = IsRedChip(value);
    const QColor ink = likely ? kLikelyInk : kPlainInk;
    // The likeliest numbers also wear a ring in their ink, which tells them
    // apart where red does not show (greyscale print, colour blindness).
    painter.setBrush(Qt::NoBrush);
    painter.setPen(likely ? QPen(ink, 1.1) : QPen(QColor(180, 150, 100), 0.5));
    painter.drawEllipse(centre, likely ? 10.2 : 9.6, likely ? 10.2 : 9.6);

    // The digits as outlines fitted to a fixed cap height, so that their size
    // does not depend on the font's metrics; two digits are narrowed to fit.
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath digits;
    digits.addText(0, 0, font, QString::number(value));
    const QRectF bounds = digits.boundingRect();
    if (!bounds.isEmpty()) {
        const double height = kDigitHeight / bounds.height();
        const double width = std::min(height, kDigitMaxWidth / bounds.width());
        QTransform fit;
        fit.translate(12 - bounds.width() * width / 2, kDigitTop);
        fit.scale(width, height);
        fit.translate(-bounds.left(), -bounds.top());
        painter.setPen(QPen(ink, likely ? 0.8 : 0.45, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(ink);
        painter.drawPath(fit.map(digits));
    }

    const int dots = DotCount(value);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (int i = 0; i < dots; ++i) {
        const double x = std::floor(12 + (i - (dots - 1) / 2.0) * kDotSpacing + 0.5);
        painter.drawEllipse(QPointF(x, kDotRow), kDotRadius, kDotRadius);
    }
    painter.end();
    return Shrink(image, size, size);
}

QImage DrawNumberSheet(int scale) {
    QImage sheet = NewLayer(kChipSize * 10 * scale, kChipSize * scale);
    QPainter painter(&sheet);
    for (int i = 0; i < 10; ++i) {
        painter.drawImage(i * kChipSize * scale, 0, DrawChip(kChipValues[i], kChipSize * scale));
    }
    return sheet;
}

}  // namespace hexwright::art
