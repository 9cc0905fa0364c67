/*
 * Paints a board in two steps: PlanBoardScene turns it into a list of sprites and marks, and
 * DrawScene carries that list out. The plan names its sheets by enum value, which SheetImage
 * resolves to the loaded images.
 */
#include "render/DrawBoard.h"

#include "render/BalanceMarks.h"
#include "render/SceneQt.h"

namespace hexwright {

namespace {

const QImage& SheetImage(const SpriteSheets& sheets, SceneSheet sheet) {
    switch (sheet) {
        case SceneSheet::Frame:
            return sheets.frame;
        case SceneSheet::FrameStrips:
            return sheets.frameStrips;
        case SceneSheet::LargeFrame:
            return sheets.largeFrame;
        case SceneSheet::FrameExtensions:
            return sheets.frameExtensions;
        case SceneSheet::Tiles:
            return sheets.tiles;
        case SceneSheet::Numbers:
            return sheets.numbers;
        case SceneSheet::Ports:
            break;
    }
    // Ports leave the switch to end here, so a value outside the enum also gets a valid reference.
    return sheets.ports;
}

}  // namespace

void DrawScene(QPainter& painter, const BoardScene& scene, const SpriteSheets& sheets) {
    // The plan's order is the stacking order: a later sprite covers an earlier one.
    for (const SpriteDraw& sprite : scene.sprites) {
        DrawSprite(painter, ToQt(sprite.to), SheetImage(sheets, sprite.sheet), ToQt(sprite.source),
                   sheets.scale);
    }
    if (!scene.marks.empty())
        DrawMarks(painter, scene.marks);
}

void DrawBoard(QPainter& painter, const CWorldBoard& board, const SpriteSheets& sheets,
               bool withSeaFrame, MarkOptions marks) {
    DrawScene(painter, PlanBoardScene(board, {withSeaFrame, marks.shown, marks.seats}), sheets);
}

}  // namespace hexwright
