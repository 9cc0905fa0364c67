#include "render/BoardViewPicture.h"

#include <algorithm>

#include "render/DrawBoard.h"
#include "render/FadeMemDC.h"
#include "render/ScaledMemDC.h"
#include "render/SceneQt.h"

namespace hexwright {

namespace {

constexpr int kIslandLayerOpacity = 192;

// The height map gives each grid cell one step of the grid, the land mask each
// hex two columns' steps; both sit centred in the box of the hex's tile.
constexpr QSize kHeightCell(kHexStepX, kHexStepY);
constexpr QSize kMaskHex(2 * kHexStepX, kHexStepY);
constexpr QPoint CentredInTileBox(QSize size) {
    return {(kTileSize.width - size.width()) / 2, (kTileSize.height - size.height()) / 2};
}

// The island being grown, faded over the main board shown at half size in the
// lower left quarter.
void DrawIslandPreview(QPainter& canvas, QRect logical, const WorldState& world,
                       const SpriteSheets& sheets, QColor background) {
    CFadeMemDC islandLayer(canvas, logical, kIslandLayerOpacity, sheets.scale);
    islandLayer.painter().fillRect(logical, background);
    DrawBoard(islandLayer.painter(), world.islandWorkBoard, sheets, false);

    const QRect lowerLeftQuarter(QPoint(logical.left(), logical.top() + logical.height() / 2),
                                 QPoint(logical.right() - logical.width() / 2, logical.bottom()));
    CScaledMemDC mainBoard(canvas, logical.size(), lowerLeftQuarter, background, sheets.scale);
    DrawBoard(mainBoard.painter(), world.mainBoard, sheets, true);
}

int HeightGrey(double height) {
    // Written so that a NaN height comes out black instead of undefined.
    const double clamped = height > -0.5 ? std::min(height, 1.5) : -0.5;
    return static_cast<int>((clamped + 0.5) * 127.5);
}

void DrawHeightMap(QPainter& canvas, const WorldState& world) {
    const CWorldBoard& board = world.mainBoard;
    const QPoint origin = ToQt(BoardOrigin(board)) + CentredInTileBox(kHeightCell);
    const int rows = std::min<int>(board.height, kMaxBoardHeight);
    const int columns = std::min<int>(board.width, kMaxBoardWidth);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const int grey = HeightGrey(world.HeightGrid[y][x]);
            canvas.fillRect(QRect(origin + QPoint(kHexStepX * x, kHexStepY * y), kHeightCell),
                            QColor(grey, grey, grey));
        }
    }
}

void DrawLandMask(QPainter& canvas, const WorldState& world) {
    const CWorldBoard& board = world.mainBoard;
    board.ForEachHex([&](int x, int y) {
        const bool sea = world.HeightGrid[y][x] < 0;
        canvas.fillRect(
            QRect(ToQt(HexBoxPoint(board, x, y)) + CentredInTileBox(kMaskHex), kMaskHex),
            sea ? Qt::blue : Qt::green);
    });
}

}  // namespace

void DrawBoardView(QPainter& target, QRect destination, const WorldState& world,
                   const SpriteSheets& sheets, QColor background, MarkOptions marks) {
    const bool islandPreview = world.viewMode == BoardViewMode::IslandPreview;
    const QRect logical(QPoint(0, 0),
                        ToQt(CanvasSize(islandPreview ? world.islandWorkBoard : world.mainBoard)));
    CScaledMemDC canvas(target, logical.size(), destination, background, sheets.scale);
    QPainter& painter = canvas.painter();
    if (!painter.isActive())
        return;
    switch (world.viewMode) {
        case BoardViewMode::Board:
            DrawBoard(painter, world.mainBoard, sheets, true, marks);
            break;
        case BoardViewMode::IslandPreview:
            DrawIslandPreview(painter, logical, world, sheets, background);
            break;
        case BoardViewMode::HeightMap:
            DrawHeightMap(painter, world);
            DrawBoard(painter, world.mainBoard, sheets, true);
            break;
        case BoardViewMode::LandMask:
            DrawLandMask(painter, world);
            DrawBoard(painter, world.mainBoard, sheets, true);
            break;
        default:
            break;
    }
}

int ViewDrawingScale(const WorldState& world, QSizeF deviceDestination) {
    const bool islandPreview = world.viewMode == BoardViewMode::IslandPreview;
    return DrawingScaleFor(
        ToQt(CanvasSize(islandPreview ? world.islandWorkBoard : world.mainBoard)),
        deviceDestination, kMaxViewScale);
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
