/*
 * Encodes pictures of a board as PNG, BMP, JPEG or PDF and writes them to disk. Each route encodes
 * into memory first and hands the finished bytes to WriteWholeFile, so a failed encoding returns
 * its error before the file is touched. SaveWorldImage renders and passes the result to SaveImage,
 * while SaveWorldPdf builds its own pages around the same rendered picture.
 */
#include "render/ImageExport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "render/PngInBands.h"
#include "render/SceneQt.h"
#include "render/SetupSheetPage.h"
#include "render/ShareStrip.h"
#include "render/WholeFile.h"
#include "render/WorldImage.h"

namespace hexwright {

namespace {

// The names serve both as QImageWriter's format argument and as the entries MissingImageWriters
// looks up, so they must match Qt's lower-case spelling.
const char* WriterName(ImageFormat format) {
    switch (format) {
        case ImageFormat::Png:
            return "png";
        case ImageFormat::Bmp:
            return "bmp";
        case ImageFormat::Jpeg:
            break;
    }
    return "jpeg";
}

ImageSaveResult Failure(const QString& error) {
    return {false, error};
}

ImageSaveResult Saved(const FileWriteResult& written) {
    return {written.written, written.error};
}

}  // namespace

ImageFormat ImageFormatForTypeIndex(int typeIndex) {
    switch (typeIndex) {
        case 2:
            return ImageFormat::Png;
        case 3:
            return ImageFormat::Bmp;
        default:
            return ImageFormat::Jpeg;
    }
}

std::optional<ImageFormat> ImageFormatFromName(const QString& name) {
    const QString lower = name.toLower();
    if (lower == QLatin1String("jpeg") || lower == QLatin1String("jpg"))
        return ImageFormat::Jpeg;
    if (lower == QLatin1String("png"))
        return ImageFormat::Png;
    if (lower == QLatin1String("bmp"))
        return ImageFormat::Bmp;
    return std::nullopt;
}

QStringList MissingImageWriters() {
    const QList<QByteArray> supported = QImageWriter::supportedImageFormats();
    QStringList missing;
    for (ImageFormat format : {ImageFormat::Jpeg, ImageFormat::Png, ImageFormat::Bmp}) {
        if (!supported.contains(WriterName(format)))
            missing << QLatin1String(WriterName(format));
    }
    return missing;
}

ImageSaveResult SaveImage(const QImage& image, const FilePath& path, ImageFormat format) {
    if (image.isNull())
        return Failure(QCoreApplication::translate("ImageExport", "There is no picture to save."));
    // A board's picture is encoded on all cores; its pixels are the same.
    if (format == ImageFormat::Png && EncodableInBands(image)) {
        const QByteArray png = EncodePngInBands(image);
        // The picture was checked just above, so an empty result here can only come from the
        // encoding itself.
        if (png.isEmpty())
            return Failure(QCoreApplication::translate(
                "ImageExport", "There is not enough memory to encode the picture."));
        return Saved(WriteWholeFile(path, png));
    }
    // Encoded whole in memory first, so the file is written all at once.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, WriterName(format));
    // The writer's own error text is passed on as it stands, unlike the translated messages.
    if (!writer.write(image))
        return Failure(writer.errorString());
    return Saved(WriteWholeFile(path, encoded.data()));
}

ImageSaveResult SaveWorldImage(const CWorldBoard& board, const SpriteSheets& sheets,
                               const FilePath& path, ImageFormat format, MarkOptions marks) {
    return SaveImage(RenderWorldImage(board, sheets, marks), path, format);
}

ImageSaveResult SaveWorldPdf(const CWorldBoard& board, const SpriteSheets& sheets,
                             const FilePath& path, MarkOptions marks, const QString& shareLink,
                             const SetupSheetText* setupSheet) {
    const QImage picture = RenderWorldImage(board, sheets, marks);
    if (picture.isNull())
        return Failure(QCoreApplication::translate("ImageExport", "There is no picture to save."));
    // The buffer is declared outside the block so that it outlives the PDF writer and the painter
    // that fill it.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    {
        constexpr double kCanvasPixelsPerInch = 96.0;
        // The PDF is complete only once the painter has ended and the writer is gone. The block
        // destroys them in that order, before the buffer is read for saving.
        QPdfWriter pdf(&encoded);
        pdf.setCreator(QStringLiteral("Hexwright"));
        // With this resolution one picture pixel is one PDF dot: at scale 2 the page has 192 dots
        // per inch, and the picture is drawn at its own size without resampling.
        pdf.setResolution(static_cast<int>(kCanvasPixelsPerInch) * sheets.scale);
        const QSizeF canvas = QSizeF(ToQt(CanvasSize(board)));
        // The strip's height is in canvas units of 96 per inch, like the canvas size it is added
        // to. Without a link it is zero and the page is exactly the picture.
        const double strip = shareLink.isEmpty() ? 0.0 : ShareStripHeight(kCanvasPixelsPerInch);
        const QSizeF page = canvas + QSizeF(0.0, strip);
        // The page size is given in inches, so a canvas of 960 by 672 makes a page of 10 by 7.
        // Portrait keeps width and height as given, even for a wide board, and the empty margins
        // put the painter's origin at the page corner.
        pdf.setPageLayout(QPageLayout(QPageSize(page / kCanvasPixelsPerInch, QPageSize::Inch),
                                      QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&pdf);
        if (!painter.isActive())
            return Failure(
                QCoreApplication::translate("ImageExport", "The PDF could not be started."));
        painter.drawImage(QRect(QPoint(0, 0), picture.size()), picture);
        if (strip > 0.0) {
            // From here the painter counts in canvas units, so the strip starts at canvas.height()
            // whatever the scale. The picture above was placed in dots and had to be drawn before
            // this.
            painter.scale(sheets.scale, sheets.scale);
            if (!DrawShareStrip(painter, QRectF(0.0, canvas.height(), canvas.width(), strip),
                                shareLink))
                return Failure(QCoreApplication::translate(
                    "ImageExport", "The share link is too long for a QR code."));
        }
        if (setupSheet != nullptr) {
            // The sheet goes on a paper page, whatever the picture's size.
            pdf.setPageLayout(
                QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            // The new layout has to be set before this call, since it applies to the page that
            // newPage begins; the picture's page keeps its own size.
            if (!pdf.newPage())
                return Failure(
                    QCoreApplication::translate("ImageExport", "The PDF could not be started."));
            // Drops the scaling set for the strip. The sheet's area is measured in dots, so at
            // scale 4 it would otherwise come out four times too large.
            painter.resetTransform();
            DrawSetupSheet(painter, SetupSheetArea(pdf.resolution()), *setupSheet, shareLink);
        }
    }
    return Saved(WriteWholeFile(path, encoded.data()));
}

}  // namespace hexwright
