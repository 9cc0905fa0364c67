#include "cli/CliImage.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <type_traits>

#include "render/BoardViewPicture.h"
#include "render/ImageExport.h"
#include "render/SpriteSheets.h"
#include "scene/BoardViewPlan.h"

namespace hexwright {

namespace {

// Dense enough for print: 384 dots per inch on the page.
constexpr int kDefaultPdfScale = 4;

// The larger art, the balance marks' values and the PDF writer draw text,
// which needs Qt's font system, and that lives in a QGuiApplication. The tool
// runs without a display, so it uses the offscreen platform; the pictures at
// scale 1 come from the compiled-in sheets and need none of this.
void EnsureFontSystem() {
    if (QCoreApplication::instance() != nullptr)
        return;
    // Qt's platform start-up asks for the user's runtime folder; without
    // XDG_RUNTIME_DIR it makes one of its own under /tmp, and says so on
    // standard error. The tool lends it a private folder instead, which goes
    // when the tool ends, so that a command leaves nothing but its output.
    static std::optional<QTemporaryDir> runtimeFolder;
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        runtimeFolder.emplace();
        if (runtimeFolder->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder->path()));
    }
    static char program[] = "hexwright-cli";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* arguments[] = {program, platformOption, platform, nullptr};
    static int count = 3;
    static QGuiApplication application(count, arguments);
}

std::string DrawWorldImage(const WorldImageRequest& request) {
    // The name as given, byte for byte: it need not be UTF-8.
    const FilePath file(request.path);
    if (request.pdf || request.scale.value_or(1) > 1 || request.marks.shown)
        EnsureFontSystem();
    const CWorldBoard& board = request.board;
    if (request.view) {
        const WorldState& world = *request.view;
        const SpriteSheets& sheets = SpriteSheetsAtScale(
            request.scale.value_or(1),
            SheetPartsFor(world.mainBoard) | SheetPartsFor(world.islandWorkBoard));
        const SceneSize canvas = BoardViewCanvas(world);
        const QImage image = PaintBoardView(
            world, QSize(canvas.width, canvas.height) * sheets.scale, sheets, Qt::white);
        const ImageSaveResult result = SaveImage(image, file, ImageFormat::Png);
        return result.saved ? std::string() : result.error.toStdString();
    }
    if (request.pdf) {
        const ImageSaveResult result = SaveWorldPdf(
            board,
            SpriteSheetsAtScale(request.scale.value_or(kDefaultPdfScale), SheetPartsFor(board)),
            file, request.marks, QString::fromStdString(request.shareLink), request.setupSheet);
        return result.saved ? std::string() : result.error.toStdString();
    }
    std::optional<ImageFormat> format;
    if (request.formatName)
        format = ImageFormatFromName(QString::fromStdString(*request.formatName));
    if (!format)
        format = ImageFormatFromName(DisplayPath(file.extension()).mid(1));
    const ImageSaveResult result =
        SaveWorldImage(board, SpriteSheetsAtScale(request.scale.value_or(1), SheetPartsFor(board)),
                       file, format.value_or(ImageFormat::Png), request.marks);
    return result.saved ? std::string() : result.error.toStdString();
}

}  // namespace

}  // namespace hexwright

// The one symbol the module exports; the tool finds it by name.
extern "C" __attribute__((visibility("default"))) void hexwright_write_world_image(
    const hexwright::WorldImageRequest& request, std::string& error) {
    static_assert(
        std::is_same_v<decltype(&hexwright_write_world_image), hexwright::ImageModuleEntry>);
    error = hexwright::DrawWorldImage(request);
}
