// Draws the board view's sprite sheets, the About picture and the program
// icons. Regenerate the committed pictures with
//     hexwright_spritegen resources
// and look at whole boards of every size type with
//     hexwright_spritegen --preview DIR
// (run with QT_QPA_PLATFORM=offscreen where there is no display).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "Preview.h"
#include "render/art/ArtSheets.h"
#include "render/art/BrandArt.h"
#include "render/art/Paint.h"

using namespace hexwright::art;

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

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

bool WriteResources(const QDir& root) {
    const SheetSet sheets = DrawSheetSet();
    const std::pair<const QImage*, QString> sheetFiles[] = {
        {&sheets.tiles, "sheets/tiles.png"},
        {&sheets.numbers, "sheets/numbers.png"},
        {&sheets.ports, "sheets/ports.png"},
        {&sheets.frame, "sheets/frame.png"},
        {&sheets.strips, "sheets/frame_strips.png"},
        {&sheets.largeFrame, "sheets/large_frame.png"},
        {&sheets.extensions, "sheets/frame_extensions.png"}};
    QStringList aliases;
    bool ok = true;
    for (const auto& [image, path] : sheetFiles) {
        ok &= Save(Straight(*image), root, path);
        aliases << path;
    }
    ok &= Save(DrawAboutPicture(), root, "about.png");
    aliases << "about.png";
    for (int size : kIconSizes) {
        const QString path = QString("icons/hexwright-%1.png").arg(size);
        ok &= Save(Straight(DrawProgramIcon(size)), root, path);
        aliases << path;
    }
    return ok && WriteResourceFile(root, aliases);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "--preview") {
        return WritePreviews(DrawSheetSet(), args[2]) ? 0 : 1;
    }
    if (args.size() != 2 || args[1].startsWith("-")) {
        std::fprintf(stderr,
                     "usage: hexwright_spritegen RESOURCES_DIR\n"
                     "       hexwright_spritegen --preview DIR\n");
        return 2;
    }
    return WriteResources(QDir(QFileInfo(args[1]).absoluteFilePath())) ? 0 : 1;
}
