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
#include "render/SceneQt.h"
#include "render/SpriteSheets.h"
#include "render/WorldImage.h"

namespace hexwright {

namespace {

// The three file types save at the canvas size; a fourth saves a PNG four
// times as large, for print (about 360 dots per inch across an A4 page).
const QString kLargeImageFilter =
    QStringLiteral("Portable Network Graphics, 4 times larger (*.png)");
constexpr int kLargeImageFilterIndex = 3;
constexpr int kLargeImageScale = 4;

// The print job's name: the program's name with the world code extension.
constexpr const char* kPrintDocumentName = "Hexwright.hwc";

// Why a print job could not start: the printer device gives no reason, so
// name what it was pointed at.
QString PrintFailureMessage(const QPrinter& printer) {
    QString reason;
    if (!printer.outputFileName().isEmpty()) {
        reason = QStringLiteral("The file %1 could not be written.")
                     .arg(QDir::toNativeSeparators(printer.outputFileName()));
    } else if (printer.printerName().isEmpty()) {
        reason = QStringLiteral("No printer is available; print to a PDF file instead.");
    } else {
        reason =
            QStringLiteral("The printer %1 did not accept the job.").arg(printer.printerName());
    }
    return QStringLiteral("Could not print the world image.\n") + reason;
}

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
         QStringLiteral("Windows Bitmap (*.bmp)"), kLargeImageFilter},
        QStringLiteral("jpg")};
    const auto choice = dialogs_.ChooseFile(this, request);
    if (!choice)
        return;
    // The chosen file type decides the format and size, whatever the name
    // ends in.
    const bool large = choice->filterIndex == kLargeImageFilterIndex;
    const ImageSaveResult result = SaveWorldImage(
        world_.mainBoard, large ? SpriteSheetsAtScale(kLargeImageScale) : BuiltInSpriteSheets(),
        choice->path, large ? ImageFormat::Png : ImageFormatForTypeIndex(choice->filterIndex + 1),
        balance_.showMarks);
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
        dialogs_.ShowWarning(this, PrintFailureMessage(printer));
        return;
    }
    const QRect printable(QPoint(0, 0), printer.pageRect(QPrinter::DevicePixel).size().toSize());
    // Composed at the printer's resolution, up to the largest print scale.
    const int scale = DrawingScaleFor(ToQt(CanvasSize(world_.mainBoard)), QSizeF(printable.size()),
                                      kMaxPrintScale);
    DrawWorldFitted(page, printable, world_.mainBoard, SpriteSheetsAtScale(scale),
                    balance_.showMarks);
    page.end();
}

void CMainDlg::OnAbout() {
    CAboutDlg about(this, [this](const QUrl& url) { return dialogs_.OpenUrl(url); });
    dialogs_.RunModal(about);
}

}  // namespace hexwright
