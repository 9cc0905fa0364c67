#include "render/WorldImage.h"

#include <utility>

#include "render/DrawBoard.h"
#include "render/ScaledMemDC.h"
#include "render/SceneQt.h"

namespace hexwright {

QImage RenderWorldImage(const CWorldBoard& board, const SpriteSheets& sheets, MarkOptions marks) {
    // Composed in a 32-bit image, where blending is fastest, then packed.
    QImage canvas(ToQt(CanvasSize(board)) * sheets.scale, QImage::Format_RGB32);
    if (canvas.isNull())
        return canvas;
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.scale(sheets.scale, sheets.scale);
        DrawBoard(painter, board, sheets, true, marks);
    }
    // Packed in place where Qt can, so that a large picture is not held twice.
    return std::move(canvas).convertToFormat(QImage::Format_RGB888);
}

void DrawWorldFitted(QPainter& target, QRect destination, const CWorldBoard& board,
                     const SpriteSheets& sheets, MarkOptions marks) {
    CScaledMemDC canvas(target, ToQt(CanvasSize(board)), destination, Qt::white, sheets.scale);
    if (canvas.painter().isActive())
        DrawBoard(canvas.painter(), board, sheets, true, marks);
}

}  // namespace hexwright
