/*
 * Paints each mark as an ellipse with an optional centred label. Later marks cover earlier ones
 * where they overlap, and the painter's state is saved around the whole run.
 */
#include "render/BalanceMarks.h"

#include <QFont>
#include <QPen>
#include <QString>

#include "render/SceneQt.h"

namespace hexwright {

namespace {

QColor ToQColor(SceneColour colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

void DrawMark(QPainter& painter, const MarkShape& mark) {
    const QRectF box = ToQt(mark.box);
    painter.setPen(QPen(ToQColor(mark.outline), mark.outlineWidth));
    if (mark.filled) {
        painter.setBrush(ToQColor(mark.fill));
    } else {
        // The painter keeps the previous mark's brush, so an unfilled mark has to clear it.
        painter.setBrush(Qt::NoBrush);
    }
    painter.drawEllipse(box);
    if (mark.label.empty())
        return;
    QFont font = painter.font();
    font.setBold(mark.labelBold);
    font.setPixelSize(mark.labelPixelSize);
    painter.setFont(font);
    // The outline's pen is still set here, and text is drawn in the pen's colour.
    painter.setPen(ToQColor(mark.labelColour));
    painter.drawText(box, Qt::AlignCenter, QString::fromStdString(mark.label));
}

}  // namespace

void DrawMarks(QPainter& painter, std::span<const MarkShape> marks) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const MarkShape& mark : marks)
        DrawMark(painter, mark);
    painter.restore();
}

}  // namespace hexwright
