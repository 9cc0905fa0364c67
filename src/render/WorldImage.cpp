#include "render/WorldImage.h"

#include "render/BoardGeometry.h"
#include "render/DrawBoard.h"
#include "render/ScaledMemDC.h"

namespace hexwright {

QImage RenderWorldImage(const CWorldBoard& board, const SpriteSheets& sheets,
                        bool withBalanceMarks) {
    // Composed in a 32-bit image, where blending is fastest, then packed.
    QImage canvas(GetCanvasSize(board) * sheets.scale, QImage::Format_RGB32);
    if (canvas.isNull())
        return canvas;
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.scale(sheets.scale, sheets.scale);
        DrawBoard(painter, board, sheets, true, withBalanceMarks);
    }
    return canvas.convertToFormat(QImage::Format_RGB888);
}

void DrawWorldFitted(QPainter& target, QRect destination, const CWorldBoard& board,
                     const SpriteSheets& sheets, bool withBalanceMarks) {
    CScaledMemDC canvas(target, GetCanvasSize(board), destination, Qt::white, sheets.scale);
    if (canvas.painter().isActive())
        DrawBoard(canvas.painter(), board, sheets, true, withBalanceMarks);
}

}  // namespace hexwright
