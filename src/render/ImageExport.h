#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

#include "board/WorldBoard.h"
#include "render/NativePath.h"
#include "render/SpriteSheets.h"
#include "scene/BoardScene.h"
#include "setup/SetupWords.h"

namespace hexwright {

enum class ImageFormat { Jpeg, Png, Bmp };

// The save dialog's 1-based file type index: 2 PNG, 3 BMP, anything else JPEG.
ImageFormat ImageFormatForTypeIndex(int typeIndex);

// "jpeg", "jpg", "png" or "bmp" in any case, as typed on a command line or
// taken from a file name's extension; nothing for anything else.
std::optional<ImageFormat> ImageFormatFromName(const QString& name);

// The image writers that are not available, by Qt's format name; empty when
// all three formats can be saved.
QStringList MissingImageWriters();

struct ImageSaveResult {
    bool saved = false;
    QString error;  // why not, for the user
};

// Encodes in exactly the given format, whatever the file name says. The file
// is replaced only when the whole image was written.
ImageSaveResult SaveImage(const QImage& image, const FilePath& path, ImageFormat format);

// The export: RenderWorldImage saved with SaveImage.
ImageSaveResult SaveWorldImage(const CWorldBoard& board, const SpriteSheets& sheets,
                               const FilePath& path, ImageFormat format, MarkOptions marks = {});

// The finished board as a one-page PDF whose page is the picture: the canvas
// at 96 pixels per inch, carrying the picture at the sheets' scale (scale 4
// gives 384 dots per inch). With a share link, the page grows by a strip below
// the picture that carries the link as a QR code. With a setup sheet, a
// second page carries the sheet (and the QR code when there is a link).
// Written whole or not at all.
ImageSaveResult SaveWorldPdf(const CWorldBoard& board, const SpriteSheets& sheets,
                             const FilePath& path, MarkOptions marks = {},
                             const QString& shareLink = {},
                             const SetupSheetText* setupSheet = nullptr);

}  // namespace hexwright
