#include "render/BalanceMarks.h"

#include <QFont>
#include <QPen>

#include "render/BoardGeometry.h"

namespace hexwright {

namespace {

constexpr int kCornerRadius = 13;
const QColor kBestCornerColour(255, 208, 0);
const QColor kGoodCornerColour(255, 255, 255);
const QColor kUnfairColour(220, 20, 20);

QPointF HexCentre(const CWorldBoard& board, HexPosition hex) {
    return QPointF(HexBoxPoint(board, hex.x, hex.y)) +
           QPointF(kTileSize.width() / 2.0, kTileSize.height() / 2.0);
}

// Where three hexes meet: the middle of their centres.
QPointF CornerPoint(const CWorldBoard& board, const BoardCorner& corner) {
    QPointF sum;
    for (const HexPosition hex : corner.hexes)
        sum += HexCentre(board, hex);
    return sum / 3.0;
}

void DrawCorner(QPainter& painter, const CWorldBoard& board, const BoardCorner& corner, bool best) {
    const QPointF centre = CornerPoint(board, corner);
    painter.setPen(QPen(QColor(40, 40, 40), best ? 3.0 : 2.0));
    painter.setBrush(best ? kBestCornerColour : kGoodCornerColour);
    painter.drawEllipse(centre, kCornerRadius, kCornerRadius);
    painter.setPen(Qt::black);
    const QRectF box(centre - QPointF(kCornerRadius, kCornerRadius),
                     QSizeF(2 * kCornerRadius, 2 * kCornerRadius));
    painter.drawText(box, Qt::AlignCenter, QString::number(corner.pips));
}

void DrawUnfairHarbour(QPainter& painter, const CWorldBoard& board, HexPosition port) {
    const int direction = board.PortDirectionAt(port.x, port.y);
    const QRectF picture(PortPoint(board, port.x, port.y, direction), kPortSize);
    painter.setPen(QPen(kUnfairColour, 4.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(picture.adjusted(-4, -4, 4, 4));
}

}  // namespace

void DrawBalanceMarks(QPainter& painter, const CWorldBoard& board,
                      const WorldStatistics& statistics) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(14);
    painter.setFont(font);
    // The weaker first, so the best lie on top where corners crowd.
    for (int i = statistics.bestCornerCount - 1; i >= 0; --i) {
        const BoardCorner& corner = statistics.bestCorners[i];
        DrawCorner(painter, board, corner, corner.pips == statistics.maxCornerPips);
    }
    for (int i = 0; i < statistics.unfairHarbours; ++i)
        DrawUnfairHarbour(painter, board, statistics.unfairHarbourPositions[i]);
    painter.restore();
}

}  // namespace hexwright
