#include "render/SpriteSheets.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <future>
#include <iterator>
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

// Reads the seven sheets from folder/<name>.png, one thread each, and
// premultiplies them; a sheet that cannot be read stays null.
SpriteSheets LoadSheetFiles(const QString& folder, int scale) {
    constexpr const char* kNames[] = {"frame", "frame_strips", "large_frame", "frame_extensions",
                                      "tiles", "numbers",      "ports"};
    std::future<QImage> loads[std::size(kNames)];
    for (size_t i = 0; i < std::size(kNames); ++i) {
        const QString file = folder + QLatin1String(kNames[i]) + QStringLiteral(".png");
        loads[i] = std::async(std::launch::async, [file] { return LoadSpriteSheet(QImage(file)); });
    }
    SpriteSheets sheets{loads[0].get(), loads[1].get(), loads[2].get(), loads[3].get(),
                        loads[4].get(), loads[5].get(), loads[6].get(), scale};
    return sheets;
}

SpriteSheets LoadBuiltInSheets() {
    return LoadSheetFiles(QStringLiteral(":/sheets/"), 1);
}

std::shared_future<SpriteSheets>& BuiltInSheetsLoad() {
    static std::shared_future<SpriteSheets> load =
        std::async(std::launch::async, LoadBuiltInSheets).share();
    return load;
}

// Where the build put the sheets it drew ahead: next to an installed program,
// then in the build folder.
QStringList PrebuiltSheetFolders() {
    QStringList folders;
#ifdef HEXWRIGHT_INSTALLED_SHEETS_DIR
    if (QCoreApplication::instance() != nullptr) {
        folders << QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                       QStringLiteral(HEXWRIGHT_INSTALLED_SHEETS_DIR);
    }
#endif
#ifdef HEXWRIGHT_BUILT_SHEETS_DIR
    folders << QStringLiteral(HEXWRIGHT_BUILT_SHEETS_DIR);
#endif
    return folders;
}

bool SameSizesAtScale(const SpriteSheets& sheets, const SpriteSheets& one, int scale) {
    const std::pair<const QImage*, const QImage*> pairs[] = {
        {&sheets.frame, &one.frame},
        {&sheets.frameStrips, &one.frameStrips},
        {&sheets.largeFrame, &one.largeFrame},
        {&sheets.frameExtensions, &one.frameExtensions},
        {&sheets.tiles, &one.tiles},
        {&sheets.numbers, &one.numbers},
        {&sheets.ports, &one.ports}};
    return std::all_of(std::begin(pairs), std::end(pairs), [scale](const auto& pair) {
        return !pair.first->isNull() && pair.first->size() == pair.second->size() * scale;
    });
}

}  // namespace

std::optional<SpriteSheets> LoadPrebuiltSpriteSheets(int scale) {
    for (const QString& folder : PrebuiltSheetFolders()) {
        const QString scaleFolder = QStringLiteral("%1/%2x/").arg(folder).arg(scale);
        if (!QDir(scaleFolder).exists())
            continue;
        // A set that is incomplete or of other sizes is not trusted.
        SpriteSheets sheets = LoadSheetFiles(scaleFolder, scale);
        if (SameSizesAtScale(sheets, BuiltInSpriteSheets(), scale))
            return sheets;
    }
    return std::nullopt;
}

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
        if (std::optional<SpriteSheets> prebuilt = LoadPrebuiltSpriteSheets(scale))
            return drawn.emplace(scale, std::move(*prebuilt)).first->second;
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
