// Drawing speed of the board view: a Fast build paints a step every 5 ms, so
// composing the largest board and fitting it onto a full HD view should take
// less than that.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

#include "CrowdedBoard.h"
#include "board/WorldState.h"
#include "render/BoardViewPicture.h"
#include "render/DrawBoard.h"
#include "render/PngInBands.h"
#include "render/SceneQt.h"
#include "render/SpriteSheets.h"
#include "render/WorldImage.h"
#include "render/art/ArtSheets.h"

namespace hexwright {
namespace {

// The real sheets when they are compiled in; otherwise sheets of the same
// sizes whose pictures mix opaque, translucent and clear pixels like real art.
const SpriteSheets& BenchSheets() {
    static const SpriteSheets sheets = [] {
        const SpriteSheets& builtIn = BuiltInSpriteSheets();
        if (!builtIn.tiles.isNull())
            return builtIn;
        const auto sheet = [](int width, int height) {
            QImage image(width, height, QImage::Format_ARGB32);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const int alpha = (x + y) % 3 == 0 ? 0 : (x * y) % 5 == 0 ? 128 : 255;
                    image.setPixel(x, y, qRgba(x & 255, y & 255, 90, alpha));
                }
            }
            return image;
        };
        return MakeSpriteSheets({sheet(461, 553), sheet(222, 128), sheet(682, 524), sheet(324, 160),
                                 sheet(750, 86), sheet(240, 24), sheet(1692, 52)});
    }();
    return sheets;
}

void BM_DrawBoardAtCanvasSize(benchmark::State& state) {
    const CWorldBoard board = test::CrowdedBoard(static_cast<int>(state.range(0)));
    QImage canvas(ToQt(CanvasSize(board)), QImage::Format_RGB32);
    for (auto _ : state) {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        DrawBoard(painter, board, BenchSheets(), true);
    }
}
BENCHMARK(BM_DrawBoardAtCanvasSize)->Arg(-1)->Arg(5)->Arg(13)->Unit(benchmark::kMillisecond);

void BM_PaintBoardViewFullHd(benchmark::State& state) {
    WorldState world;
    world.mainBoard = test::CrowdedBoard(static_cast<int>(state.range(0)));
    const QColor buttonFace(239, 239, 239);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PaintBoardView(world, {1920, 1080}, BenchSheets(), buttonFace));
    }
}
BENCHMARK(BM_PaintBoardViewFullHd)->Arg(-1)->Arg(5)->Arg(13)->Unit(benchmark::kMillisecond);

// The view painted straight onto an existing full HD surface, as the window does.
void BM_DrawBoardViewOntoFullHdSurface(benchmark::State& state) {
    WorldState world;
    world.mainBoard = test::CrowdedBoard(static_cast<int>(state.range(0)));
    QImage surface(1920, 1080, QImage::Format_RGB32);
    const QColor buttonFace(239, 239, 239);
    for (auto _ : state) {
        QPainter painter(&surface);
        DrawBoardView(painter, surface.rect(), world, BenchSheets(), buttonFace);
    }
}
BENCHMARK(BM_DrawBoardViewOntoFullHdSurface)->Arg(-1)->Arg(13)->Unit(benchmark::kMillisecond);

// The window at device pixels: composed at the scale the destination needs
// (2 for the largest board on a full HD view) with the program's own art at
// that scale, which is drawn once before the timing starts.
void BM_PaintBoardViewFullHdAtDevicePixels(benchmark::State& state) {
    WorldState world;
    world.mainBoard = test::CrowdedBoard(static_cast<int>(state.range(0)));
    QImage surface(1920, 1080, QImage::Format_RGB32);
    const QColor buttonFace(239, 239, 239);
    const int scale = ViewDrawingScale(world, QSizeF(surface.size()));
    const SpriteSheets& sheets = SpriteSheetsAtScale(scale);
    state.counters["scale"] = scale;
    for (auto _ : state) {
        QPainter painter(&surface);
        DrawBoardView(painter, surface.rect(), world, sheets, buttonFace);
    }
}
BENCHMARK(BM_PaintBoardViewFullHdAtDevicePixels)
    ->Arg(-1)
    ->Arg(5)
    ->Arg(6)
    ->Arg(13)
    ->Unit(benchmark::kMillisecond);

// Drawing the art at a scale, which the window and the tools do once per
// scale and keep.
void BM_DrawArtAtScale(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(art::DrawSheetSet(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DrawArtAtScale)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

// One sheet of the art at a scale: where the time of drawing on demand goes.
void BM_DrawOneSheetAtScale(benchmark::State& state) {
    const auto part = static_cast<unsigned>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(art::DrawSheetSet(static_cast<int>(state.range(1)), part));
}
BENCHMARK(BM_DrawOneSheetAtScale)
    ->ArgNames({"part", "scale"})
    ->ArgsProduct({{art::kTileSheet, art::kNumberSheet, art::kPortSheet, art::kRectangleFrameSheets,
                    art::kLargeFrameSheet, art::kFrameExtensionSheet},
                   {2, 4, 8}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Encoding a large board's picture as PNG: Qt's writer on one core against
// the bands on all cores (wall time).
void BM_EncodeBoardPng(benchmark::State& state) {
    const CWorldBoard board = test::CrowdedBoard(5);
    const QImage picture = RenderWorldImage(board, SpriteSheetsAtScale(int(state.range(1))));
    const bool inBands = state.range(0) != 0;
    for (auto _ : state) {
        if (inBands) {
            benchmark::DoNotOptimize(EncodePngInBands(picture));
        } else {
            QBuffer encoded;
            encoded.open(QIODevice::WriteOnly);
            QImageWriter(&encoded, "png").write(picture);
            benchmark::DoNotOptimize(encoded.data());
        }
    }
}
BENCHMARK(BM_EncodeBoardPng)
    ->ArgNames({"bands", "scale"})
    ->ArgsProduct({{0, 1}, {2, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace hexwright

// The art draws text, which needs Qt's font system (run with
// QT_QPA_PLATFORM=offscreen where there is no display).
int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
