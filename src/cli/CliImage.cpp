#include "cli/CliImage.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <memory>

#include "render/ImageExport.h"
#include "render/SpriteSheets.h"

namespace hexwright {

namespace {

// The values on the balance marks are text, and text needs the font database
// of a GUI application; one without a screen does.
std::unique_ptr<QGuiApplication> StartGuiForText() {
    if (QCoreApplication::instance() != nullptr)
        return nullptr;
    static char name[] = "hexwright-cli";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* arguments[] = {name, platformOption, platform, nullptr};
    static int count = 3;
    return std::make_unique<QGuiApplication>(count, arguments);
}

}  // namespace

std::string WriteWorldImage(const CWorldBoard& board, const std::string& path,
                            const std::optional<std::string>& formatName, bool withBalanceMarks) {
    const QString file = QString::fromStdString(path);
    std::optional<ImageFormat> format;
    if (formatName)
        format = ImageFormatFromName(QString::fromStdString(*formatName));
    if (!format)
        format = ImageFormatFromName(QFileInfo(file).suffix());
    const std::unique_ptr<QGuiApplication> gui = withBalanceMarks ? StartGuiForText() : nullptr;
    const ImageSaveResult result = SaveWorldImage(
        board, BuiltInSpriteSheets(), file, format.value_or(ImageFormat::Png), withBalanceMarks);
    return result.saved ? std::string() : result.error.toStdString();
}

}  // namespace hexwright
