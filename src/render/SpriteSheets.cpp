#include "render/SpriteSheets.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QString>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <iterator>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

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

// The sheets of a set, in the order of SpriteSheets' members, with their file
// names and the bit that asks for them.
struct SheetFile {
    QImage SpriteSheets::*sheet;
    const char* name;
    unsigned part;
};
constexpr SheetFile kSheetFiles[] = {
    {&SpriteSheets::frame, "frame", art::kRectangleFrameSheets},
    {&SpriteSheets::frameStrips, "frame_strips", art::kRectangleFrameSheets},
    {&SpriteSheets::largeFrame, "large_frame", art::kLargeFrameSheet},
    {&SpriteSheets::frameExtensions, "frame_extensions", art::kFrameExtensionSheet},
    {&SpriteSheets::tiles, "tiles", art::kTileSheet},
    {&SpriteSheets::numbers, "numbers", art::kNumberSheet},
    {&SpriteSheets::ports, "ports", art::kPortSheet}};

// A sheet's picture, read as the PNG it is. Guessing the format would start
// every image plugin on the reading thread, and a plugin made on a thread that
// has ended reads that thread's freed data when the program exits.
QImage ReadSheetPicture(const QString& file) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Reads the asked sheets from folder/<name>.png, one thread each, and
// premultiplies them; a sheet that cannot be read stays null.
SpriteSheets LoadSheetFiles(const QString& folder, int scale, unsigned parts) {
    std::future<QImage> loads[std::size(kSheetFiles)];
    for (size_t i = 0; i < std::size(kSheetFiles); ++i) {
        if (!(kSheetFiles[i].part & parts))
            continue;
        const QString file = folder + QLatin1String(kSheetFiles[i].name) + QStringLiteral(".png");
        loads[i] = std::async(std::launch::async,
                              [file] { return LoadSpriteSheet(ReadSheetPicture(file)); });
    }
    SpriteSheets sheets;
    sheets.scale = scale;
    for (size_t i = 0; i < std::size(kSheetFiles); ++i) {
        if (loads[i].valid())
            sheets.*kSheetFiles[i].sheet = loads[i].get();
    }
    return sheets;
}

SpriteSheets LoadBuiltInSheets() {
    return LoadSheetFiles(QStringLiteral(":/sheets/"), 1, art::kAllSheets);
}

std::shared_future<SpriteSheets>& BuiltInSheetsLoad() {
    static std::shared_future<SpriteSheets> load = [] {
        // Qt takes the first thread that makes an object of its own for the
        // main thread, whose data outlives every other thread's. Without an
        // application object (the command-line tool) that would be a loading
        // thread, which ends, and Qt's clean-up at exit would read its freed
        // data; asking for the current thread here makes it this one.
        QThread::currentThread();
        return std::async(std::launch::async, LoadBuiltInSheets).share();
    }();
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

bool SameSizesAtScale(const SpriteSheets& sheets, const SpriteSheets& one, int scale,
                      unsigned parts) {
    return std::all_of(std::begin(kSheetFiles), std::end(kSheetFiles), [&](const SheetFile& file) {
        const QImage& sheet = sheets.*file.sheet;
        return !(file.part & parts) ||
               (!sheet.isNull() && sheet.size() == (one.*file.sheet).size() * scale);
    });
}

}  // namespace

std::optional<SpriteSheets> LoadPrebuiltSpriteSheets(int scale, unsigned parts) {
    for (const QString& folder : PrebuiltSheetFolders()) {
        const QString scaleFolder = QStringLiteral("%1/%2x/").arg(folder).arg(scale);
        if (!QDir(scaleFolder).exists())
            continue;
        // A set that is incomplete or of other sizes is not trusted.
        SpriteSheets sheets = LoadSheetFiles(scaleFolder, scale, parts);
        if (SameSizesAtScale(sheets, BuiltInSpriteSheets(), scale, parts))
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

namespace {

SpriteSheets LoadOrDrawSheets(int scale, unsigned parts) {
    if (std::optional<SpriteSheets> prebuilt = LoadPrebuiltSpriteSheets(scale, parts))
        return std::move(*prebuilt);
    const art::SheetSet art = art::DrawSheetSet(scale, parts);
    // The art is premultiplied already.
    return {art.frame, art.strips,  art.largeFrame, art.extensions,
            art.tiles, art.numbers, art.ports,      scale};
}

struct SheetLoads {
    std::mutex mutex;
    std::map<std::pair<int, unsigned>, std::shared_future<SpriteSheets>> byScaleAndParts;
    const QCoreApplication* waitedForBy = nullptr;
};

SheetLoads& Loads() {
    static SheetLoads loads;
    return loads;
}

// The loads draw with Qt's painters and fonts, which the application takes
// down as it closes; it waits for them first.
void FinishSheetLoads() {
    std::vector<std::shared_future<SpriteSheets>> pending;
    {
        SheetLoads& loads = Loads();
        const std::lock_guard lock(loads.mutex);
        for (const auto& [key, load] : loads.byScaleAndParts)
            pending.push_back(load);
        loads.waitedForBy = nullptr;
    }
    for (const std::shared_future<SpriteSheets>& load : pending)
        load.wait();
}

// Each scale and choice of sheets is loaded or drawn once, on a thread of its
// own, and kept; entries are never removed, so the references handed out stay
// valid. The 1x sheets are always the whole compiled-in set.
const std::shared_future<SpriteSheets>& SheetsLoad(int scale, unsigned parts) {
    scale = std::clamp(scale, 1, kMaxDrawingScale);
    if (scale == 1)
        return BuiltInSheetsLoad();
    SheetLoads& loads = Loads();
    const std::lock_guard lock(loads.mutex);
    std::shared_future<SpriteSheets>& load = loads.byScaleAndParts[{scale, parts}];
    if (!load.valid()) {
        const QCoreApplication* application = QCoreApplication::instance();
        if (application != nullptr && loads.waitedForBy != application) {
            qAddPostRoutine(FinishSheetLoads);
            loads.waitedForBy = application;
        }
        load = std::async(std::launch::async, LoadOrDrawSheets, scale, parts).share();
    }
    return load;
}

}  // namespace

const SpriteSheets& SpriteSheetsAtScale(int scale, unsigned parts) {
    return SheetsLoad(scale, parts).get();
}

const SpriteSheets* SpriteSheetsIfReady(int scale) {
    const std::shared_future<SpriteSheets>& load = SheetsLoad(scale, art::kAllSheets);
    if (load.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return nullptr;
    return &load.get();
}

unsigned SheetPartsFor(const CWorldBoard& board) {
    unsigned parts = art::kTileSheet | art::kNumberSheet;
    if (IsRectangleSize(board.sizeType))
        parts |= art::kRectangleFrameSheets;
    if (IsHexagonSize(board.sizeType)) {
        parts |= art::kLargeFrameSheet;
        if (HasNineRowFrame(board.sizeType))
            parts |= art::kFrameExtensionSheet;
    }
    board.ForEachFramePosition([&](int x, int y) {
        const int kind = board.PortKindAt(x, y);
        if (kind >= PortKind::Generic && kind <= PortKind::Wheat)
            parts |= art::kPortSheet;
    });
    return parts;
}

}  // namespace hexwright
