// The main dialog's output commands: the world as an image file or on paper,
// and the About box.
#include <QDir>
#include <QPainter>
#include <QPrinter>

#include "app/AboutDlg.h"
#include "app/MainDlg.h"
#include "app/UserDialogs.h"
#include "app/WebAddresses.h"
#include "render/ImageExport.h"
#include "render/SpriteSheets.h"
#include "render/WorldImage.h"

namespace hexwright {

namespace {

// The print job's name: the program's name with the world code extension.
constexpr const char* kPrintDocumentName = "Hexwright.hwc";

QString MissingWritersMessage(const QStringList& missing) {
    return QStringLiteral(
               "Saving to an image requires the %1 image writer%2 of the Qt image plugins, "
               "which could not be found. You can download them with your system's Qt packages. "
               "Would you like to go to the download page now?")
        .arg(missing.join(QStringLiteral(", ")).toUpper(),
             missing.size() == 1 ? QString() : QStringLiteral("s"));
}

}  // namespace

void CMainDlg::OnSaveWorldImage() {
    const QStringList missing = imageWriterProbe_();
    if (!missing.isEmpty()) {
        if (dialogs_.AskYesNoInformation(this, MissingWritersMessage(missing))) {
            OpenWebAddress(ImageWritersDownloadAddress(),
                           [this](const QUrl& url) { return dialogs_.OpenUrl(url); });
        }
        return;
    }
    const FileDialogRequest request{
        FileDialogRequest::Mode::Save,
        {QStringLiteral("JPEG (*.jpg)"), QStringLiteral("Portable Network Graphics (*.png)"),
         QStringLiteral("Windows Bitmap (*.bmp)")},
        QStringLiteral("jpg")};
    const auto choice = dialogs_.ChooseFile(this, request);
    if (!choice)
        return;
    // The chosen file type decides the format, whatever the name ends in.
    const ImageSaveResult result =
        SaveWorldImage(world_.mainBoard, BuiltInSpriteSheets(), choice->path,
                       ImageFormatForTypeIndex(choice->filterIndex + 1), balance_.showMarks);
    if (!result.saved) {
        dialogs_.ShowWarning(this, QStringLiteral("Could not save the image: ") +
                                       QDir::toNativeSeparators(choice->path) +
                                       QStringLiteral("\n") + result.error);
    }
}

void CMainDlg::OnPrintWorldImage() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromLatin1(kPrintDocumentName));
    if (!dialogs_.ChoosePrinter(this, printer))
        return;
    QPainter page;
    if (!page.begin(&printer)) {
        dialogs_.ShowWarning(this, QStringLiteral("Could not print the world image."));
        return;
    }
    const QRect printable(QPoint(0, 0), printer.pageRect(QPrinter::DevicePixel).size().toSize());
    DrawWorldFitted(page, printable, world_.mainBoard, BuiltInSpriteSheets(), balance_.showMarks);
    page.end();
}

void CMainDlg::OnAbout() {
    CAboutDlg about(this, [this](const QUrl& url) { return dialogs_.OpenUrl(url); });
    dialogs_.RunModal(about);
}

}  // namespace hexwright
