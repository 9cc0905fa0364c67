#include "render/SpriteSheets.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <mutex>
#include <utility>

#include "render/art/ArtSheets.h"

namespace hexwright {

QImage LoadSpriteSheet(QImage sheet) {
    if (!sheet.hasAlphaChannel())
        return std::move(sheet).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result = std::move(sheet).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            const auto scale = [alpha](int c) { return (c * alpha + 127) / 255; };
            line[x] =
                qRgba(scale(qRed(line[x])), scale(qGreen(line[x])), scale(qBlue(line[x])), alpha);
        }
    }
    // The pixels are premultiplied now; only the label changes.
    result.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return result;
}

SpriteSheets MakeSpriteSheets(SpriteSheets plain) {
    return {LoadSpriteSheet(std::move(plain.frame)),
            LoadSpriteSheet(std::move(plain.frameStrips)),
            LoadSpriteSheet(std::move(plain.largeFrame)),
            LoadSpriteSheet(std::move(plain.frameExtensions)),
            LoadSpriteSheet(std::move(plain.tiles)),
            LoadSpriteSheet(std::move(plain.numbers)),
            LoadSpriteSheet(std::move(plain.ports)),
            plain.scale};
}

void DrawSprite(QPainter& painter, QPoint to, const QImage& sheet, QRect from, int scale) {
    if (scale == 1) {
        painter.drawImage(to, sheet, from);
        return;
    }
    painter.drawImage(QRectF(to, from.size()), sheet,
                      QRectF(from.topLeft() * scale, from.size() * scale));
}

int DrawingScaleFor(QSize canvas, QSizeF deviceDestination, int maxScale) {
    if (canvas.isEmpty() || deviceDestination.isEmpty())
        return 1;
    // The fitted picture fills the destination in one direction only.
    const double shown = std::min(deviceDestination.width() / canvas.width(),
                                  deviceDestination.height() / canvas.height());
    // A hair over a whole scale still counts as that scale: a picture a
    // fraction of a pixel larger needs no canvas twice the size.
    return std::clamp(static_cast<int>(std::ceil(shown - 0.02)), 1, std::max(1, maxScale));
}

namespace {

QImage ResourceSheet(const char* name) {
    return QImage(QStringLiteral(":/sheets/") + QLatin1String(name) + QStringLiteral(".png"));
}

SpriteSheets LoadBuiltInSheets() {
    return MakeSpriteSheets({ResourceSheet("frame"), ResourceSheet("frame_strips"),
                             ResourceSheet("large_frame"), ResourceSheet("frame_extensions"),
                             ResourceSheet("tiles"), ResourceSheet("numbers"),
                             ResourceSheet("ports")});
}

std::shared_future<SpriteSheets>& BuiltInSheetsLoad() {
    static std::shared_future<SpriteSheets> load =
        std::async(std::launch::async, LoadBuiltInSheets).share();
    return load;
}

}  // namespace

const SpriteSheets& BuiltInSpriteSheets() {
    return BuiltInSheetsLoad().get();
}

void StartLoadingBuiltInSpriteSheets() {
    BuiltInSheetsLoad();
}

const SpriteSheets& SpriteSheetsAtScale(int scale) {
    scale = std::clamp(scale, 1, kMaxDrawingScale);
    if (scale == 1)
        return BuiltInSpriteSheets();
    // Drawing the art takes a moment, so each scale is drawn once; entries
    // are never removed, so the references handed out stay valid.
    static std::mutex mutex;
    static std::map<int, SpriteSheets> drawn;
    const std::lock_guard lock(mutex);
    auto found = drawn.find(scale);
    if (found == drawn.end()) {
        const art::SheetSet art = art::DrawSheetSet(scale);
        // The art is premultiplied already.
        found =
            drawn
                .emplace(scale, SpriteSheets{art.frame, art.strips, art.largeFrame, art.extensions,
                                             art.tiles, art.numbers, art.ports, scale})
                .first;
    }
    return found->second;
}

}  // namespace hexwright
