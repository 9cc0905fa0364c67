#include "render/art/ArtSheets.h"

#include <QPainter>
#include <vector>

#include "render/art/ChipArt.h"
#include "render/art/FrameArt.h"
#include "render/art/HexGeometry.h"
#include "render/art/Paint.h"
#include "render/art/PortArt.h"
#include "render/art/TileArt.h"

namespace hexwright::art {
namespace {

// Where the sheets cut their pieces from the whole frames, in canvas pixels.
constexpr int kStripSourceX = 230;  // any multiple of 74 further right is the same
constexpr int kBottomStripY = 489;
constexpr int kLargeFrameX = 37;
constexpr int kLargeFrameY = 15;

QRect Scaled(QRect r, int scale) {
    return {r.topLeft() * scale, r.size() * scale};
}

QImage DrawTileSheet(int scale) {
    struct Placed {
        int terrain, variant, x;
        QImage picture;
    };
    std::vector<Placed> tiles;
    for (int kind = 0; kind < kTerrainKinds; ++kind)
        tiles.push_back({kind, 0, kind * kTileWidth, {}});
    // The two-hex sea patch: its hexes sit one pixel in from the left, so that
    // placed at (525, 234) or (562, 298) they land on the hex boxes at 526 and 563.
    const int patch = kTerrainKinds * kTileWidth + 1;
    tiles.push_back({0, 1, patch, {}});
    tiles.push_back({0, 2, patch + 2 * kStepX, {}});
    // Each picture on a core of its own; they do not overlap on the sheet.
    ForEachInParallel(static_cast<int>(tiles.size()), [&](int i) {
        tiles[i].picture = DrawTile(tiles[i].terrain, tiles[i].variant, scale);
    });
    QImage sheet = NewLayer(kTileWidth * 10 * scale, kTileHeight * scale);
    QPainter painter(&sheet);
    for (const Placed& tile : tiles)
        painter.drawImage(tile.x * scale, 0, tile.picture);
    return sheet;
}

// One piece of a frame. The committed sheets are cut from whole frames, which
// is what the tool's whole-frame check holds them to; at larger scales only
// the piece is drawn, which saves most of the time and memory (the smoothing
// of a wave crest at a piece's edge may differ by a level or two there).
QImage FramePiece(const FrameShape& shape, int scale, QRect piece) {
    if (scale == 1)
        return DrawSeaFrame(shape).copy(piece);
    return DrawSeaFrame(shape, scale, piece);
}

// Copies pieces of a whole frame into a new sheet, replacing what is there.
class CPieceCutter {
public:
    CPieceCutter(QImage& sheet, int scale) : painter_(&sheet), scale_(scale) {
        painter_.setCompositionMode(QPainter::CompositionMode_Source);
    }
    void Copy(QPoint to, const QImage& whole, QRect from) {
        painter_.drawImage(to * scale_, whole, Scaled(from, scale_));
    }
    void Clear(QRect area) { painter_.fillRect(Scaled(area, scale_), Qt::transparent); }

private:
    QPainter painter_;
    int scale_;
};

void DrawRectangleFrameSheets(SheetSet& sheets, int scale) {
    sheets.frame = DrawSeaFrame(RectangleFrameShape(0), scale);
    // Only the parts of the wider frame that the sheets keep are drawn.
    const FrameShape wide = RectangleFrameShape(5);
    const QImage top = FramePiece(wide, scale, QRect(kStripSourceX, 0, 148, 64));
    const QImage bottom = FramePiece(wide, scale, QRect(kStripSourceX, kBottomStripY, 148, 64));
    sheets.strips = NewLayer(222 * scale, 128 * scale);
    CPieceCutter cut(sheets.strips, scale);
    cut.Copy({0, 0}, top, QRect(0, 0, 74, 64));
    cut.Copy({0, 64}, bottom, QRect(0, 0, 74, 64));
    cut.Copy({74, 0}, top, QRect(0, 0, 148, 64));
    cut.Copy({74, 64}, bottom, QRect(0, 0, 148, 64));
}

QImage DrawFrameExtensionSheet(int scale) {
    const FrameShape nineRows = HexagonFrameShape(true);
    const QRect extensionPieces[] = {{0, 277, 83, 129}, {563, 95, 120, 160}, {562, 427, 120, 160}};
    const QPoint extensionPlaces[] = {{0, 0}, {84, 0}, {204, 0}};
    QImage sheet = NewLayer(324 * scale, 160 * scale);
    CPieceCutter cut(sheet, scale);
    for (int i = 0; i < 3; ++i) {
        const QImage piece = FramePiece(nineRows, scale, extensionPieces[i]);
        cut.Copy(extensionPlaces[i], piece, QRect(QPoint(0, 0), extensionPieces[i].size()));
    }
    // The left point piece's last row and the lower right piece's first
    // column are also drawn by the lower half of the large frame; clear
    // them so that the soft edge pixels there are not blended twice.
    cut.Clear(QRect(kLargeFrameX, 128, 83 - kLargeFrameX, 1));
    cut.Clear(QRect(204, 0, 1, 160));
    return sheet;
}

}  // namespace

SheetSet DrawSheetSet(int scale, unsigned parts) {
    SheetSet sheets;
    // The frames first: their drawing needs the most memory for a moment, and
    // less is held then before the other sheets exist.
    if (parts & kRectangleFrameSheets)
        DrawRectangleFrameSheets(sheets, scale);
    if (parts & kLargeFrameSheet) {
        sheets.largeFrame = FramePiece(HexagonFrameShape(false), scale,
                                       QRect(kLargeFrameX, kLargeFrameY, 682, 524));
    }
    if (parts & kFrameExtensionSheet)
        sheets.extensions = DrawFrameExtensionSheet(scale);
    if (parts & kTileSheet)
        sheets.tiles = DrawTileSheet(scale);
    if (parts & kNumberSheet)
        sheets.numbers = DrawNumberSheet(scale);
    if (parts & kPortSheet)
        sheets.ports = DrawPortSheet(scale);
    return sheets;
}

}  // namespace hexwright::art
