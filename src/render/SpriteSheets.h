#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSizeF>
#include <optional>

#include "board/WorldBoard.h"
#include "render/art/ArtSheets.h"

namespace hexwright {

// The seven sheets every board picture is copied from, premultiplied once so
// that each sprite copy is a single source-over blend.
// A set drawn at a larger scale holds the same pictures with scale times as
// many pixels across; every size and place stays in canvas units.
struct SpriteSheets {
    QImage frame;            // standard sea frame, 461 x 553
    QImage frameStrips;      // top and bottom border strips, 222 x 128
    QImage largeFrame;       // hexagon sea frame, 682 x 524
    QImage frameExtensions;  // pieces that stretch the hexagon frame by two rows, 324 x 160
    QImage tiles;            // ten pictures of 75 x 86
    QImage numbers;          // ten chips of 24 x 24
    QImage ports;            // 36 pictures of 47 x 52
    int scale = 1;
};

// The largest scale the drawing makes sheets for.
constexpr int kMaxDrawingScale = 8;

// Copies the rectangle from (canvas units) of a sheet drawn at the given
// scale to the point to of a painter in canvas units, pixel for pixel when
// the painter draws at that same scale.
void DrawSprite(QPainter& painter, QPoint to, const QImage& sheet, QRect from, int scale);

// Premultiplies a sheet with c x alpha / 255 rounded to the nearest integer.
// A sheet without an alpha channel is only converted, its colours unchanged.
// Taken by value: a sheet handed over with std::move is converted in place.
QImage LoadSpriteSheet(QImage sheet);

// Builds the set from plain images (tests, tools), premultiplying each.
SpriteSheets MakeSpriteSheets(SpriteSheets plain);

// The smallest scale whose pixels are at least as many as a destination of
// the given size in device pixels shows of a canvas, within 1 and maxScale.
int DrawingScaleFor(QSize canvas, QSizeF deviceDestination, int maxScale = kMaxDrawingScale);

// The program's own sheets from its resources, loaded once. A sheet that
// cannot be read stays null and simply draws nothing. Waits for a load that
// StartLoadingBuiltInSpriteSheets began.
const SpriteSheets& BuiltInSpriteSheets();

// Begins loading the program's own sheets on a thread of their own, so that
// decoding and premultiplying them overlaps the window's start-up.
void StartLoadingBuiltInSpriteSheets();

// The sheets the build drew ahead at a scale, those that parts asks for (the
// art::k...Sheet bits; the others stay null), from the folder of an installed
// program or of the build; none when that scale was not drawn ahead or its
// files are incomplete.
std::optional<SpriteSheets> LoadPrebuiltSpriteSheets(int scale, unsigned parts = art::kAllSheets);

// The program's sheets at a scale from 1 to kMaxDrawingScale (clamped): the
// built-in ones at 1, else the ones the build drew ahead, else the same art
// drawn at that scale; loaded or drawn the first time they are asked for and
// kept. Above 1, parts may ask for only some of the sheets, which saves time
// and memory where they are drawn. Safe to call from any thread.
const SpriteSheets& SpriteSheetsAtScale(int scale, unsigned parts = art::kAllSheets);

// The sheets a picture of the board copies from: one kind of frame, the
// ports only when it has any.
unsigned SheetPartsFor(const CWorldBoard& board);

// The same sheets when they are at hand, else null without waiting; begins
// loading or drawing them in the background if nothing has yet.
const SpriteSheets* SpriteSheetsIfReady(int scale);

}  // namespace hexwright
