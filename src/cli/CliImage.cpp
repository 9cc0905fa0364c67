#include "cli/CliImage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

#include "cli/CliOptions.h"
#include "render/ImageExport.h"
#include "render/SpriteSheets.h"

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
    static char program[] = "hexwright-cli";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* arguments[] = {program, platformOption, platform, nullptr};
    static int count = 3;
    static QGuiApplication application(count, arguments);
}

}  // namespace

std::string WriteWorldImage(const CWorldBoard& board, const std::string& path,
                            const std::optional<std::string>& formatName, std::optional<int> scale,
                            MarkOptions marks, const std::string& shareLink) {
    const QString file = QString::fromStdString(path);
    const bool pdf = IsPdfImage(path, formatName);
    if (pdf || scale.value_or(1) > 1 || marks.shown)
        EnsureFontSystem();
    if (pdf) {
        const ImageSaveResult result = SaveWorldPdf(
            board, SpriteSheetsAtScale(scale.value_or(kDefaultPdfScale), SheetPartsFor(board)),
            file, marks, QString::fromStdString(shareLink));
        return result.saved ? std::string() : result.error.toStdString();
    }
    std::optional<ImageFormat> format;
    if (formatName)
        format = ImageFormatFromName(QString::fromStdString(*formatName));
    if (!format)
        format = ImageFormatFromName(QFileInfo(file).suffix());
    const ImageSaveResult result =
        SaveWorldImage(board, SpriteSheetsAtScale(scale.value_or(1), SheetPartsFor(board)), file,
                       format.value_or(ImageFormat::Png), marks);
    return result.saved ? std::string() : result.error.toStdString();
}

}  // namespace hexwright
