#include "render/SpriteSheets.h"

#include <QString>
#include <future>
#include <utility>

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
            LoadSpriteSheet(std::move(plain.ports))};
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

}  // namespace hexwright
