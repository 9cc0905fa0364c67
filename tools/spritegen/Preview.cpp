/*
 * Builds one sample board for each size type from -1 to 13 and paints it in layers: sea frame,
 * extra sea hexes, then tiles, chips and ports. The layers share one canvas grid, 37 pixels per
 * column and 64 per row, with hexes in a row two columns apart, so the pixel constants here must
 * stay in step with how the sheets were cut. Apart from the picture, the frame pieces are painted
 * again on an empty image and compared pixel by pixel with the frame drawn whole.
 */
#include "Preview.h"

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <cstdio>

#include "board/BoardCell.h"
#include "board/HexGrid.h"
#include "board/WorldBoard.h"
#include "render/art/ArtSheets.h"
#include "render/art/FrameArt.h"

namespace hexwright::art {
namespace {

// Top left canvas pixel of the tile box at board position (0, 0). Types 6 and 7 move in by whole
// grid steps to leave room for the ring of sea: 45 + 3 * 37 = 156 and 42 + 64 = 106.
QPoint Origin(int type) {
    if (type == 6)
        return {156, 106};
    if (type == 7)
        return {82, 106};
    return {45, 42};
}

// The extra columns and rows make room for sea outside the board itself. With none, a 9 x 7 board
// gives 9 * 37 + 128 = 461 by 7 * 64 + 105 = 553, exactly the size of the frame sheet.
QSize Canvas(const CWorldBoard& board) {
    int ew = 0, eh = 0;
    switch (board.sizeType) {
        case 6:
            ew = 7, eh = 2;
            break;
        case 7:
            ew = 5, eh = 2;
            break;
        case 8:
        case 11:
            ew = 3;
            break;
        case 9:
        case 12:
            ew = 2;
            break;
        default:
            break;
    }
    return {(board.width + ew) * 37 + 128, (board.height + eh) * 64 + 105};
}

void Blit(QPainter& painter, const QImage& sheet, QRect source, QPoint to) {
    painter.drawImage(to, sheet, source);
}

void DrawSeaFramePieces(QPainter& painter, const SheetSet& s, const CWorldBoard& board) {
    const int t = board.sizeType, w = board.width;
    if (t >= 0 && t <= 5) {
        Blit(painter, s.frame, {0, 0, 230, 553}, {0, 0});
        // p is the x where the next piece starts. The two end pieces alone fit width 9; a strip of
        // 148 adds four columns and one of 74 adds two. Width 15 takes one of each: 230 + 148 + 74
        // + 231 = 683 = 15 * 37 + 128.
        int p = 230;
        for (int strips = (w >= 17) ? 2 : (w >= 13 ? 1 : 0); strips > 0; --strips) {
            Blit(painter, s.strips, {74, 0, 148, 64}, {p, 0});
            Blit(painter, s.strips, {74, 64, 148, 64}, {p, 489});
            p += 148;
        }
        if (w % 4 == 3) {
            Blit(painter, s.strips, {0, 0, 74, 64}, {p, 0});
            Blit(painter, s.strips, {0, 64, 74, 64}, {p, 489});
            p += 74;
        }
        Blit(painter, s.frame, {230, 0, 231, 553}, {p, 0});
    } else if (t == 6 || (t >= 8 && t <= 10)) {
        Blit(painter, s.largeFrame, {0, 0, 682, 524}, {37, 15});
    } else if (t == 7 || t >= 11) {
        // The large frame is split at row 262 and its lower half moved down 128 pixels, two board
        // rows. The right-hand piece moves by one column and one row, and the extensions fill the
        // gaps at the coordinates they were cut from.
        Blit(painter, s.largeFrame, {0, 0, 526, 262}, {37, 15});
        Blit(painter, s.largeFrame, {0, 262, 526, 262}, {37, 405});
        Blit(painter, s.largeFrame, {525, 176, 157, 172}, {599, 255});
        Blit(painter, s.extensions, {0, 0, 83, 129}, {0, 277});
        Blit(painter, s.extensions, {84, 0, 120, 160}, {563, 95});
        Blit(painter, s.extensions, {204, 0, 120, 160}, {562, 427});
    }
}

// Ring points are grid steps from (45, 42), not from Origin(t). The single pieces use the same
// grid: x 600 is column 15 and y 234 is row 3.
void DrawSeaFilling(QPainter& painter, const SheetSet& s, int t) {
    static const std::vector<QPoint> ring6 = {
        {4, 0},  {6, 0}, {8, 0},  {10, 0}, {3, 1},  {11, 1}, {2, 2}, {12, 2}, {1, 3}, {13, 3},
        {15, 3}, {2, 4}, {12, 4}, {3, 5},  {11, 5}, {4, 6},  {6, 6}, {8, 6},  {10, 6}};
    static const std::vector<QPoint> ring7 = {{4, 0},  {6, 0},  {8, 0},  {10, 0}, {3, 1},  {11, 1},
                                              {2, 2},  {12, 2}, {1, 3},  {13, 3}, {0, 4},  {14, 4},
                                              {16, 4}, {1, 5},  {13, 5}, {2, 6},  {12, 6}, {3, 7},
                                              {11, 7}, {4, 8},  {6, 8},  {8, 8},  {10, 8}};
    const QRect seaTile(0, 0, 75, 86), seaPatch(600, 0, 150, 86);
    const std::vector<QPoint>* ring = t == 6 ? &ring6 : (t == 7 ? &ring7 : nullptr);
    if (ring) {
        for (QPoint p : *ring)
            Blit(painter, s.tiles, seaTile, {45 + 37 * p.x(), 42 + 64 * p.y()});
    }
    if (t == 8)
        Blit(painter, s.tiles, seaPatch, {525, 234});
    if (t == 9)
        Blit(painter, s.tiles, seaTile, {600, 234});
    if (t == 11)
        Blit(painter, s.tiles, seaPatch, {562, 298});
    if (t == 12)
        Blit(painter, s.tiles, seaTile, {637, 298});
}

// A repeatable mix of land and sea with chips and ports, enough to judge the art.
void FillSampleBoard(CWorldBoard& board) {
    static const int chips[] = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
    // The seed depends only on the size type, so a type gives the same board on each run. Adding
    // or skipping a call to next() changes everything drawn after it.
    unsigned hash = 12345u + static_cast<unsigned>(board.sizeType + 1) * 77u;
    auto next = [&hash] { return (hash = hash * 1103515245u + 12345u) >> 16; };
    int chip = 0;
    board.ForEachHex([&](int x, int y) {
        const int terrain = next() % 9 == 0 ? TerrainKind::Sea : 1 + static_cast<int>(next() % 7);
        board.SetTerrain(x, y, terrain);
        if (TakesChip(terrain))
            board.SetNumber(x, y, chips[chip++ % 10]);
    });
    int kind = 0;
    for (int y = -1; y <= board.height; ++y) {
        // Starts at -2 on even rows and -1 on odd ones, so x and y are always both even or both
        // odd, as hex positions need.
        for (int x = (y & 1) - 2; x < board.width + 2; x += 2) {
            if (!board.IsInFrame(x, y) ||
                (board.IsOnBoard(x, y) && board.Terrain(x, y) != TerrainKind::Sea))
                continue;
            // Keeps ports from touching: a position beside one already placed is skipped, without
            // using up a random number.
            bool crowded = false;
            for (int d = 0; d < 6; ++d) {
                const int nx = x + kDirectionDx[d], ny = y + kDirectionDy[d];
                crowded |= board.IsInFrame(nx, ny) && board.PortKindAt(nx, ny) > PortKind::NoPort;
            }
            if (crowded || next() % 2 != 0)
                continue;
            const int first = static_cast<int>(next() % 6);
            // Tries the six directions from a random start and takes the first that faces land. If
            // none does, no port is set and kind does not advance.
            for (int k = 0; k < 6; ++k) {
                const int d = (first + k) % 6;
                if (IsLand(board.Terrain(x + kDirectionDx[d], y + kDirectionDy[d]))) {
                    board.SetPortKind(x, y, kind++ % 6);
                    board.SetPortDirection(x, y, d);
                    break;
                }
            }
        }
    }
}

// Tiles overlap their neighbours, being 75 x 86 on steps of 74 and 64, so chips and ports wait for
// later passes where no tile can cover them.
void DrawPieces(QPainter& painter, const SheetSet& s, const CWorldBoard& board, QPoint o) {
    board.ForEachHex([&](int x, int y) {
        const int k = board.Terrain(x, y);
        if (k >= 0)
            Blit(painter, s.tiles, {75 * k, 0, 75, 86}, o + QPoint(37 * x, 64 * y));
    });
    board.ForEachHex([&](int x, int y) {
        const int n = board.Number(x, y);
        if (n > 0) {
            // The sheet has no chip for 7, so numbers above it move down one place: 6 is picture 4
            // and 8 is picture 5, at x 120.
            Blit(painter, s.numbers, {24 * (n <= 7 ? n - 2 : n - 3), 0, 24, 24},
                 o + QPoint(25 + 37 * x, 31 + 64 * y));
        }
    });
    static const QPoint offsets[6] = {{25, 4}, {25, 17}, {25, 30}, {3, 30}, {3, 17}, {3, 4}};
    board.ForEachFramePosition([&](int x, int y) {
        if (board.PortKindAt(x, y) < 0)
            return;
        const int g = board.PortKindAt(x, y), d = board.PortDirectionAt(x, y);
        Blit(painter, s.ports, {282 * g + 47 * d, 0, 47, 52},
             o + offsets[d] + QPoint(37 * x, 64 * y));
    });
}

FrameShape IdealFrame(int t) {
    if (t <= 5)
        return RectangleFrameShape(t);
    return HexagonFrameShape(t == 7 || t >= 11);
}

// Largest channel difference between the placed pieces and the whole frame.
int FrameSeam(const SheetSet& sheets, const CWorldBoard& board) {
    const QImage ideal = DrawSeaFrame(IdealFrame(board.sizeType));
    QImage placed(ideal.size(), QImage::Format_ARGB32_Premultiplied);
    placed.fill(Qt::transparent);
    {
        QPainter painter(&placed);
        DrawSeaFramePieces(painter, sheets, board);
    }
    int worst = 0;
    for (int y = 0; y < ideal.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(ideal.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(placed.constScanLine(y));
        for (int x = 0; x < ideal.width(); ++x) {
            worst = std::max(
                {worst, std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                 std::abs(qBlue(a[x]) - qBlue(b[x])), std::abs(qAlpha(a[x]) - qAlpha(b[x]))});
        }
    }
    return worst;
}

}  // namespace

bool WritePreviews(const SheetSet& sheets, const QString& directory) {
    QDir().mkpath(directory);
    bool joined = true;
    for (int t = -1; t <= 13; ++t) {
        CWorldBoard board;
        board.SetSizeType(t);
        board.Clear();
        FillSampleBoard(board);
        QImage canvas(Canvas(board), QImage::Format_ARGB32_Premultiplied);
        canvas.fill(QColor(240, 240, 240));
        {
            QPainter painter(&canvas);
            DrawSeaFramePieces(painter, sheets, board);
            DrawSeaFilling(painter, sheets, t);
            DrawPieces(painter, sheets, board, Origin(t));
        }
        canvas.save(QDir(directory).filePath(QString("preview-%1.png").arg(t)));
        // Type -1 gets no frame pieces, so there is nothing to compare.
        if (t >= 0) {
            const int seam = FrameSeam(sheets, board);
            std::printf(
                "size type %2d: canvas %dx%d, frame pieces differ from the whole frame by %d\n", t,
                canvas.width(), canvas.height(), seam);
            // A difference of one step per channel still counts as joined. A failure is remembered
            // without stopping the loop, so the remaining types are still drawn and reported.
            joined &= seam <= 1;
        }
    }
    return joined;
}

}  // namespace hexwright::art
