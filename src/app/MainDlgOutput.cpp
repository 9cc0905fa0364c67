// The main dialog's output commands: the world as an image file, on paper or
// as a share link, and the About box.
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "app/AboutDlg.h"
#include "app/MainDlg.h"
#include "app/Profile.h"
#include "app/SetupDlg.h"
#include "app/UserDialogs.h"
#include "app/WebAddresses.h"
#include "app/WorldVerdict.h"
#include "render/ImageExport.h"
#include "render/SceneQt.h"
#include "render/SetupSheetPage.h"
#include "render/ShareStrip.h"
#include "render/SpriteSheets.h"
#include "render/WholeFile.h"
#include "render/WorldImage.h"
#include "worldcode/ShareLink.h"
#include "worldcode/WorldCode.h"

namespace hexwright {

namespace {

// The three file types save at the canvas size; a fourth saves a PNG four
// times as large, for print (about 360 dots per inch across an A4 page).
constexpr const char* kLargeImageFilter =
    QT_TRANSLATE_NOOP("hexwright::CMainDlg", "Portable Network Graphics, 4 times larger (*.png)");
constexpr int kLargeImageFilterIndex = 3;
constexpr int kLargeImageScale = 4;

// Why a print job could not start: the printer device gives no reason, so
// name what it was pointed at.
QString PrintFailureMessage(const QPrinter& printer) {
    QString reason;
    if (!printer.outputFileName().isEmpty()) {
        reason = CMainDlg::tr("The file %1 could not be written.")
                     .arg(QDir::toNativeSeparators(printer.outputFileName()));
    } else if (printer.printerName().isEmpty()) {
        reason = CMainDlg::tr("No printer is available; print to a PDF file instead.");
    } else {
        reason = CMainDlg::tr("The printer %1 did not accept the job.").arg(printer.printerName());
    }
    return CMainDlg::tr("Could not print the world image.\n") + reason;
}

QString MissingWritersMessage(const QStringList& missing) {
    return CMainDlg::tr(
               "Saving to an image requires the %1 image writer(s) of the Qt image "
               "plugins, which could not be found. You can download them with your "
               "system's Qt packages. Would you like to go to the download page now?",
               nullptr, static_cast<int>(missing.size()))
        .arg(missing.join(QStringLiteral(", ")).toUpper());
}

// The profile values that remember whether prints carry the QR code and the
// setup sheet.
const QString kPrintQrCodeValue = QStringLiteral("printQrCode");
const QString kPrintSetupSheetValue = QStringLiteral("printSetupSheet");

// The world fitted into the printable area of a page, composed at the
// device's resolution up to the largest print scale. With a share link, the
// bottom of the area carries it as a QR code and the world fits above.
void DrawPrintedWorld(QPainter& page, QRect printable, const CWorldBoard& board, MarkOptions marks,
                      const QString& shareLink = {}) {
    if (!shareLink.isEmpty()) {
        const int strip = qRound(ShareStripHeight(page.device()->logicalDpiY()));
        printable.setBottom(printable.bottom() - strip);
        DrawShareStrip(page,
                       QRectF(printable.left(), printable.bottom() + 1, printable.width(), strip),
                       shareLink);
    }
    // Composed at the printer's resolution, up to the largest print scale.
    const int scale =
        DrawingScaleFor(ToQt(CanvasSize(board)), QSizeF(printable.size()), kMaxPrintScale);
    DrawWorldFitted(page, printable, board, SpriteSheetsAtScale(scale), marks);
}

// The printed pages: the world, then, when given, the setup sheet on a page
// of its own with the share link's QR code when there is one. False when the
// device would not start the second page.
bool DrawPrintedPages(QPainter& page, QPagedPaintDevice& device, QRect printable,
                      const CWorldBoard& board, MarkOptions marks, const QString& shareLink,
                      const SetupSheetText* sheet) {
    DrawPrintedWorld(page, printable, board, marks, shareLink);
    if (sheet == nullptr)
        return true;
    if (!device.newPage())
        return false;
    DrawSetupSheet(page, QRectF(printable), *sheet, shareLink);
    return true;
}

// Printing to a PDF file: the page is made in memory with the printer's
// layout, resolution and names, then written whole, so a full disk leaves an
// existing file as it was. Returns the warning, empty when it was written.
QString PrintToPdfFile(const QPrinter& printer, const CWorldBoard& board, MarkOptions marks,
                       const QString& shareLink, const SetupSheetText* sheet) {
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&encoded);
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        pdf.setPdfVersion(printer.pdfVersion());
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        QPainter page(&pdf);
        if (!page.isActive())
            return PrintFailureMessage(printer);
        if (!DrawPrintedPages(page, pdf, QRect(0, 0, pdf.width(), pdf.height()), board, marks,
                              shareLink, sheet))
            return PrintFailureMessage(printer);
    }
    const FileWriteResult written =
        WriteWholeFile(NativePath(printer.outputFileName()), encoded.data());
    if (written.written)
        return {};
    return PrintFailureMessage(printer) + QStringLiteral("\n") + written.error;
}

}  // namespace

bool CMainDlg::RefuseWithoutWorld() {
    if (IsWorld(world_.mainBoard))
        return false;
    dialogs_.ShowWarning(this, tr("There is no world yet: build one, or load a world code."));
    return true;
}

void CMainDlg::OnSaveWorldImage() {
    if (RefuseWithoutWorld())
        return;
    const QStringList missing = imageWriterProbe_();
    if (!missing.isEmpty()) {
        if (dialogs_.AskYesNoInformation(this, MissingWritersMessage(missing))) {
            OpenWebAddress(ImageWritersDownloadAddress(),
                           [this](const QUrl& url) { return dialogs_.OpenUrl(url); });
        }
        return;
    }
    const FileDialogRequest request{FileDialogRequest::Mode::Save,
                                    {tr("JPEG (*.jpg)"), tr("Portable Network Graphics (*.png)"),
                                     tr("Windows Bitmap (*.bmp)"), tr(kLargeImageFilter)},
                                    QStringLiteral("jpg")};
    const auto choice = dialogs_.ChooseFile(this, request);
    if (!choice)
        return;
    // The chosen file type decides the format and size, whatever the name
    // ends in.
    const bool large = choice->filterIndex == kLargeImageFilterIndex;
    const ImageSaveResult result = SaveWorldImage(
        world_.mainBoard, large ? SpriteSheetsAtScale(kLargeImageScale) : BuiltInSpriteSheets(),
        NativePath(choice->path),
        large ? ImageFormat::Png : ImageFormatForTypeIndex(choice->filterIndex + 1),
        BalanceMarks());
    if (!result.saved) {
        dialogs_.ShowWarning(this, tr("Could not save the image: ") +
                                       QDir::toNativeSeparators(choice->path) +
                                       QStringLiteral("\n") + result.error);
    }
}

void CMainDlg::OnPrintWorldImage() {
    if (RefuseWithoutWorld())
        return;
    QPrinter printer(QPrinter::HighResolution);
    // The print job and the PDF's title carry the world's name.
    printer.setDocName(worldName_.isEmpty() ? tr("Hexwright world") : worldName_);
    PrintOptions options{ReadProfileFlag(kPrintQrCodeValue),
                         ReadProfileFlag(kPrintSetupSheetValue)};
    if (!dialogs_.ChoosePrinter(this, printer, options))
        return;
    WriteProfileFlag(kPrintQrCodeValue, options.withQrCode);
    WriteProfileFlag(kPrintSetupSheetValue, options.withSetupSheet);
    const QString link = options.withQrCode ? WorldShareLink() : QString();
    std::optional<SetupSheetText> sheet;
    if (options.withSetupSheet)
        sheet = WindowSetupSheet(world_.mainBoard, worldSets_, LayOutBoard(world_.mainBoard));
    const SetupSheetText* sheetPage = sheet ? &*sheet : nullptr;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QString warning =
            PrintToPdfFile(printer, world_.mainBoard, BalanceMarks(), link, sheetPage);
        if (!warning.isEmpty())
            dialogs_.ShowWarning(this, warning);
        return;
    }
    QPainter page;
    if (!page.begin(&printer)) {
        dialogs_.ShowWarning(this, PrintFailureMessage(printer));
        return;
    }
    if (!DrawPrintedPages(
            page, printer,
            QRect(QPoint(0, 0), printer.pageRect(QPrinter::DevicePixel).size().toSize()),
            world_.mainBoard, BalanceMarks(), link, sheetPage))
        dialogs_.ShowWarning(this, PrintFailureMessage(printer));
    page.end();
}

QString CMainDlg::WorldShareLink() const {
    return QString::fromStdString(
        ShareLink(ShareLinkBase().toStdString(), EncodeWorldCode(world_.mainBoard)));
}

void CMainDlg::OnCopyShareLink() {
    if (RefuseWithoutWorld())
        return;
    QGuiApplication::clipboard()->setText(WorldShareLink());
}

void CMainDlg::OnAbout() {
    CAboutDlg about(this, [this](const QUrl& url) { return dialogs_.OpenUrl(url); });
    dialogs_.RunModal(about);
}

}  // namespace hexwright
