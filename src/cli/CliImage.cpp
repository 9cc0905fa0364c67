#include "cli/CliImage.h"

#include <QFileInfo>
#include <QString>

#include "render/ImageExport.h"
#include "render/SpriteSheets.h"

namespace hexwright {

std::string WriteWorldImage(const CWorldBoard& board, const std::string& path,
                            const std::optional<std::string>& formatName) {
    const QString file = QString::fromStdString(path);
    std::optional<ImageFormat> format;
    if (formatName)
        format = ImageFormatFromName(QString::fromStdString(*formatName));
    if (!format)
        format = ImageFormatFromName(QFileInfo(file).suffix());
    const ImageSaveResult result =
        SaveWorldImage(board, BuiltInSpriteSheets(), file, format.value_or(ImageFormat::Png));
    return result.saved ? std::string() : result.error.toStdString();
}

}  // namespace hexwright
