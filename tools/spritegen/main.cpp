// Draws the board view's sprite sheets, the About picture and the program
// icons. Regenerate the committed pictures with
//     hexwright_spritegen resources
// write the seven sheets drawn at a larger scale (the build does this for the
// scales it ships) with
//     hexwright_spritegen --sheets SCALE DIR
// and look at whole boards of every size type with
//     hexwright_spritegen --preview DIR
// (run with QT_QPA_PLATFORM=offscreen where there is no display).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <cstdio>

#include "Preview.h"
#include "render/art/ArtSheets.h"
#include "render/art/BrandArt.h"
#include "render/art/Paint.h"

using namespace hexwright::art;

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
// The page's installers ask for these, and for one that a launcher may crop to
// any shape: the icon within the middle circle on a full square of the page's
// header colour.
constexpr int kPageIconSizes[] = {192, 512};
constexpr int kMaskableIconSize = 512;

bool Save(const QImage& image, const QDir& root, const QString& path) {
    QDir().mkpath(QFileInfo(root.filePath(path)).absolutePath());
    if (!image.save(root.filePath(path), "PNG")) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(root.filePath(path)));
        return false;
    }
    return true;
}

bool WriteResourceFile(const QDir& root, const QStringList& aliases) {
    QString text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
    for (const QString& alias : aliases) {
        text += QString("    <file alias=\"%1\">%1</file>\n").arg(alias);
    }
    text += "  </qresource>\n</RCC>\n";
    QSaveFile file(root.filePath("hexwright.qrc"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

// Writes the sheets, straight rather than premultiplied, as <prefix><name>.png
// under root and adds the paths written to paths.
bool WriteSheets(const SheetSet& sheets, const QDir& root, const QString& prefix,
                 QStringList& paths) {
    const std::pair<const QImage*, const char*> sheetFiles[] = {
        {&sheets.tiles, "tiles"},
        {&sheets.numbers, "numbers"},
        {&sheets.ports, "ports"},
        {&sheets.frame, "frame"},
        {&sheets.strips, "frame_strips"},
        {&sheets.largeFrame, "large_frame"},
        {&sheets.extensions, "frame_extensions"}};
    bool ok = true;
    for (const auto& [image, name] : sheetFiles) {
        const QString path = prefix + name + ".png";
        ok &= Save(Straight(*image), root, path);
        paths << path;
    }
    return ok;
}

bool WriteResources(const QDir& root) {
    QStringList aliases;
    bool ok = WriteSheets(DrawSheetSet(), root, "sheets/", aliases);
    ok &= Save(DrawAboutPicture(), root, "about.png");
    aliases << "about.png";
    for (int size : kIconSizes) {
        const QString path = QString("icons/hexwright-%1.png").arg(size);
        ok &= Save(Straight(DrawProgramIcon(size)), root, path);
        aliases << path;
    }
    for (int size : kPageIconSizes) {
        ok &= Save(Straight(DrawProgramIcon(size)), root,
                   QString("icons/hexwright-%1.png").arg(size));
    }
    QImage maskable(kMaskableIconSize, kMaskableIconSize, QImage::Format_ARGB32_Premultiplied);
    maskable.fill(QColor(0x1d, 0x4f, 0x7a));
    const int inner = kMaskableIconSize * 6 / 10;
    QPainter painter(&maskable);
    painter.drawImage((kMaskableIconSize - inner) / 2, (kMaskableIconSize - inner) / 2,
                      DrawProgramIcon(inner));
    painter.end();
    ok &= Save(Straight(maskable), root,
               QString("icons/hexwright-maskable-%1.png").arg(kMaskableIconSize));
    return ok && WriteResourceFile(root, aliases);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "--preview") {
        return WritePreviews(DrawSheetSet(), args[2]) ? 0 : 1;
    }
    if (args.size() == 4 && args[1] == "--sheets") {
        bool isNumber = false;
        const int scale = args[2].toInt(&isNumber);
        if (isNumber && scale >= 1 && scale <= 8) {
            QStringList written;
            const QDir root(QFileInfo(args[3]).absoluteFilePath());
            return WriteSheets(DrawSheetSet(scale), root, "", written) ? 0 : 1;
        }
    }
    if (args.size() != 2 || args[1].startsWith("-")) {
        std::fprintf(stderr,
                     "usage: hexwright_spritegen RESOURCES_DIR\n"
                     "       hexwright_spritegen --sheets SCALE DIR   (SCALE 1 to 8)\n"
                     "       hexwright_spritegen --preview DIR\n");
        return 2;
    }
    return WriteResources(QDir(QFileInfo(args[1]).absoluteFilePath())) ? 0 : 1;
}
