/*
 * Draws the round number chips and lines them up in one sheet. DrawChip paints a chip enlarged, in
 * a coordinate system of 24 by 24 units, and shrinks the result; DrawNumberSheet calls it once per
 * value, in the order of the value table.
 */
#include "ChipArt.h"

#include <QFont>
#include <QPainter>
#include <QRadialGradient>
#include <cstdlib>

#include "HexGeometry.h"
#include "Paint.h"

namespace hexwright::spritegen {
namespace {

// The order fixes the place in the sheet. There is no 7, so 8 follows 6 and sits at index 5.
constexpr int kChipValues[10] = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12};

// 2 and 12 come up once in 36 throws, 6 and 8 five times: one dot per way.
int DotCount(int value) {
    // For example, 4 gives 6 - 3 = 3 dots and 12 gives 6 - 5 = 1.
    return 6 - std::abs(7 - value);
}

}  // namespace

QImage DrawChip(int value, int size) {
    const int big = size * kSupersample;
    QImage image = NewLayer(big, big);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(big / 24.0, big / 24.0);
    const QPointF centre(12, 12);
    // Drop shadow, disc, rim.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    // Shifted to (12.6, 12.8) with radius 11.2, the shadow just reaches the lower edge at 24
    // without being cut.
    painter.drawEllipse(centre + QPointF(0.6, 0.8), 11.2, 11.2);
    QRadialGradient disc(centre + QPointF(-3, -4), 15);
    disc.setColorAt(0, QColor(255, 250, 232));
    disc.setColorAt(0.7, QColor(242, 228, 190));
    disc.setColorAt(1, QColor(214, 192, 146));
    painter.setPen(QPen(QColor(92, 66, 36), 0.9));
    painter.setBrush(disc);
    painter.drawEllipse(centre, 11.0, 11.0);
    painter.setPen(QPen(QColor(180, 150, 100), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 9.6, 9.6);

    const bool red = value == 6 || value == 8;
    const QColor ink = red ? QColor(196, 22, 22) : QColor(30, 24, 20);
    QFont font("DejaVu Sans");
    font.setBold(true);
    // Two digits get a smaller, narrower font to stay inside the inner ring.
    font.setPixelSize(value >= 10 ? 11 : 12);
    if (value >= 10)
        font.setStretch(QFont::Condensed);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(0, 2.6, 24, 13.0), Qt::AlignCenter, QString::number(value));

    const int dots = DotCount(value);
    const double spacing = 2.9;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (int i = 0; i < dots; ++i) {
        // Subtracting half of dots - 1 centres the row: three dots stand at 9.1, 12 and 14.9.
        painter.drawEllipse(QPointF(12 + (i - (dots - 1) / 2.0) * spacing, 18.4), 0.95, 0.95);
    }
    // Painting has to be finished before the image is read for shrinking.
    painter.end();
    return Shrink(image, size, size);
}

QImage DrawNumberSheet() {
    QImage sheet = NewLayer(kChipSize * 10, kChipSize);
    QPainter painter(&sheet);
    for (int i = 0; i < 10; ++i) {
        painter.drawImage(i * kChipSize, 0, DrawChip(kChipValues[i], kChipSize));
    }
    return sheet;
}

}  // namespace hexwright::spritegen
