/*
 * Composes the board view off screen and puts it on the target. PlanBoardView decides what is
 * shown; DrawBoardView then lays down a base canvas, an optional picture beneath, and the view
 * itself, either directly or through a fading layer. Each off-screen canvas reaches the painter
 * below it when it is destroyed, so the scopes set the stacking order. PaintBoardView runs the
 * same path onto a fresh image.
 */
#include "render/BoardViewPicture.h"

#include "render/DrawBoard.h"
#include "render/FadeMemDC.h"
#include "render/ScaledMemDC.h"
#include "render/SceneQt.h"
#include "scene/BoardViewPlan.h"

namespace hexwright {

namespace {

// The fills go down before the sprites, which would otherwise be covered by them.
void DrawLayer(QPainter& painter, const BoardViewScene& view, const SpriteSheets& sheets) {
    for (const SceneFill& fill : view.fills) {
        const SceneColour colour = fill.colour;
        painter.fillRect(ToQt(fill.rect), QColor(colour.red, colour.green, colour.blue));
    }
    DrawScene(painter, view.scene, sheets);
}

}  // namespace

void DrawBoardView(QPainter& target, QRect destination, const WorldState& world,
                   const SpriteSheets& sheets, QColor background, MarkOptions marks) {
    const BoardViewScene view = PlanBoardView(world, marks);
    const QRect logical(QPoint(0, 0), ToQt(view.scene.canvas));
    CScaledMemDC canvas(target, logical.size(), destination, background, sheets.scale);
    QPainter& painter = canvas.painter();
    // An empty destination or a failed allocation leaves no active painter, and nothing is drawn.
    if (!painter.isActive())
        return;
    // This scope must close before the view is drawn, because the picture beneath lands on the
    // canvas only when its own canvas is destroyed.
    if (view.under) {
        CScaledMemDC under(painter, ToQt(view.under->canvas), ToQt(view.underTo), background,
                           sheets.scale);
        DrawScene(under.painter(), *view.under, sheets);
    }
    if (view.opacity < 255) {
        CFadeMemDC layer(painter, logical, view.opacity, sheets.scale);
        // The layer starts out opaque with the background. Left empty where no sprite falls, it
        // would let the picture beneath show there at full strength instead of fading evenly.
        layer.painter().fillRect(logical, background);
        DrawLayer(layer.painter(), view, sheets);
    } else {
        DrawLayer(painter, view, sheets);
    }
}

int ViewDrawingScale(const WorldState& world, QSizeF deviceDestination) {
    return DrawingScaleFor(ToQt(BoardViewCanvas(world)), deviceDestination, kMaxViewScale);
}

QImage PaintBoardView(const WorldState& world, QSize size, const SpriteSheets& sheets,
                      QColor background, MarkOptions marks) {
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(background);
    QPainter painter(&image);
    DrawBoardView(painter, image.rect(), world, sheets, background, marks);
    return image;
}

}  // namespace hexwright
