// Saving the world as an image, printing it, the About box, and the file
// types the window registers at start-up.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "../render/FileSizeLimit.h"
#include "AppTestSupport.h"
#include "LinkBase.h"
#include "app/CommandIds.h"
#include "app/Profile.h"
#include "app/WebAddresses.h"
#include "render/SceneQt.h"
#include "worldcode/WorldCode.h"

namespace hexwright {
namespace {

using namespace ControlId;

using OutputCommandsTest = MainDlgTest;

// Answers the real print dialog once it shows: records what its printer list
// offers, then chooses printing to a PDF file at the path, with or without the
// share link's QR code.
void PrintToFileOnceThePrintDialogShows(const QString& path, QStringList& offered,
                                        bool withQrCode = false) {
    // Has to be set up before the command runs: the print dialog is modal and holds up Run(), so
    // only a timer served by the dialog's own event loop can reach it. The list behind offered is
    // held by reference and must live until the dialog has been answered.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, path, &offered, withQrCode] {
        // Until the print dialog is the active modal window the cast gives null, and the next tick
        // 10 ms later tries again.
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        // The timer is in the middle of its own signal and owns the running lambda, so its
        // deletion is left to the event loop.
        poll->deleteLater();
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        // Closing the dialog lets Run() return, so that the caller's checks fail instead of the
        // test hanging in a dialog nobody answers.
        if (printers == nullptr || fileName == nullptr) {
            dialog->reject();
            return;
        }
        // Recorded before the choice is made, so the caller can show the list even when the PDF
        // entry is not in it.
        for (int i = 0; i < printers->count(); ++i)
            offered.append(printers->itemText(i));
        const int toFile = printers->findText(QStringLiteral("Print to File (PDF)"));
        if (toFile < 0) {
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(toFile);
        fileName->setText(path);
        // The box is optional here: if the dialog has none, printing goes ahead and withQrCode has
        // no effect.
        if (auto* qrCode = dialog->findChild<QCheckBox*>(QStringLiteral("shareQrCode")))
            qrCode->setChecked(withQrCode);
        dialog->accept();
    });
    poll->start(10);
}

TEST_F(OutputCommandsTest, ImageFormatFollowsTheChosenFileTypeNotTheName) {
    CMainDlg& dialog = Open();
    const QSize canvas = ToQt(CanvasSize(dialog.World().mainBoard));
    struct Case {
        int filterIndex;
        const char* name;
        const char* format;
        int scale;
    };
    // Three of the names carry a suffix that contradicts the chosen filter. With filter 0, for
    // instance, jpeg-named.png has to contain a JPEG.
    for (const Case& c : {Case{0, "jpeg-named.png", "jpeg", 1}, Case{1, "png-named.jpg", "png", 1},
                          Case{2, "bitmap.bmp", "bmp", 1}, Case{3, "large-named.jpg", "png", 4}}) {
        dialogs_.chosenFilterIndex = c.filterIndex;
        dialogs_.chosenPaths.push_back(FilePath(c.name));
        Run(kSaveWorldImageCommand);
        // The reader's format handlers look at the file's contents, so a misleading suffix does
        // not decide the answer.
        QImageReader reader(FilePath(c.name));
        EXPECT_EQ(reader.format(), c.format) << c.name;
        const QImage image = reader.read();
        // The scale applies to both directions: a canvas of 100 by 80 becomes 400 by 320 with the
        // last filter.
        EXPECT_EQ(image.size(), canvas * c.scale) << c.name;
    }
    // The request of the last round, in which a PNG filter was chosen: the default suffix is still
    // that of the first filter.
    const FileDialogRequest& request = dialogs_.fileRequests.back();
    EXPECT_EQ(request.defaultSuffix, "jpg");
    EXPECT_EQ(request.filters, QStringList({"JPEG (*.jpg)", "Portable Network Graphics (*.png)",
                                            "Windows Bitmap (*.bmp)",
                                            "Portable Network Graphics, 4 times larger (*.png)"}));
    EXPECT_TRUE(dialogs_.warnings.isEmpty());
}

TEST_F(OutputCommandsTest, CancelledOrFailedImageSavesWriteNothingAndAFailureIsTold) {
    Open();
    // With no path queued the file dialog counts as cancelled, which is not a failure and must not
    // bring up a warning.
    Run(kSaveWorldImageCommand);  // cancelled
    EXPECT_TRUE(dialogs_.warnings.isEmpty());

    // The folder does not exist, so the file cannot be created there.
    dialogs_.chosenPaths.push_back(FilePath("no-such-folder/world.jpg"));
    Run(kSaveWorldImageCommand);
    ASSERT_EQ(dialogs_.warnings.size(), 1);
    EXPECT_TRUE(dialogs_.warnings[0].startsWith("Could not save the image: "));
    EXPECT_FALSE(QFileInfo::exists(FilePath("no-such-folder/world.jpg")));
}

// A disk that fills up while the file is written: every file the window
// saves keeps its old content and the warning names the file and the reason.
TEST_F(OutputCommandsTest, AFullDiskKeepsEveryOldFileAndSaysWhy) {
    Open();
    struct Case {
        int command;
        const char* name;
        QString warning;
    };
    const Case cases[] = {
        {kSaveWorldCodeCommand, "world.hwc", "Could not save the file: "},
        {kSaveSettingsCommand, "world.hws", "Could not save the file: "},
        {kSaveWorldImageCommand, "world.jpg", "Could not save the image: "},
        {kPrintWorldImageCommand, "world.pdf", "Could not print the world image.\nThe file "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = FilePath(c.name);
        WriteFile(path, "the old content");
        dialogs_.warnings.clear();
        // Both answers are set for each case: the three save commands take the queued path and the
        // print command takes printToPdf.
        dialogs_.chosenPaths.push_back(path);
        dialogs_.printToPdf = path;
        {
            // The limit lives only as long as this block, so it covers the command but not the
            // checks after it.
            const testing::CFileSizeLimit full(4);
            Run(c.command);
        }
        EXPECT_EQ(ReadFile(path), QByteArray("the old content"));
        ASSERT_EQ(dialogs_.warnings.size(), 1);
        // The full path follows the opening words directly, as in "Could not save the file: " and
        // then the path of world.hwc.
        EXPECT_TRUE(dialogs_.warnings[0].startsWith(c.warning + path))
            << dialogs_.warnings[0].toStdString();
        // This is the system's text for a write beyond the file size limit, which takes the place
        // of a full disk here. It shows that the reason comes from the failed write and is not a
        // fixed phrase.
        EXPECT_TRUE(dialogs_.warnings[0].endsWith(QStringLiteral("\nFile too large")))
            << dialogs_.warnings[0].toStdString();
        // The filter keeps each name that contains c.name, so a temporary file left behind as
        // world.jpg.Ab12 would appear as a second entry and fail the check.
        EXPECT_EQ(QDir(FilePath(QString())).entryList(QDir::Files).filter(c.name),
                  QStringList{c.name});
    }
}

TEST_F(OutputCommandsTest, MissingImageWritersOfferTheDownloadPageInsteadOfSaving) {
    CMainDlg& dialog = Open();
    // The probe's list names the writers that are absent. Replacing it lets the test run on a
    // machine that has the JPEG writer.
    dialog.SetImageWriterProbe([] { return QStringList({"jpeg"}); });
    // A path is waiting, so a save that went ahead by mistake would really write never.jpg and be
    // noticed at the end.
    dialogs_.chosenPaths.push_back(FilePath("never.jpg"));
    dialogs_.answerYes = false;
    Run(kSaveWorldImageCommand);
    ASSERT_EQ(dialogs_.informationQuestions.size(), 1);
    EXPECT_TRUE(dialogs_.informationQuestions[0].contains("JPEG image writer"));
    EXPECT_TRUE(dialogs_.openedUrls.isEmpty());

    // Agreeing opens the download page, but the save is still given up: neither answer leads to a
    // file dialog, as the empty fileRequests below shows.
    dialogs_.answerYes = true;
    Run(kSaveWorldImageCommand);
    ASSERT_EQ(dialogs_.openedUrls.size(), 1);
    EXPECT_TRUE(dialogs_.openedUrls[0].startsWith("https://"));
    EXPECT_TRUE(dialogs_.fileRequests.empty());
    EXPECT_FALSE(QFileInfo::exists(FilePath("never.jpg")));
}

TEST_F(OutputCommandsTest, PrintsOnePageNamedAfterTheWorldWithTheWorldFittedTopLeft) {
    const QString pdfToPng = QStandardPaths::findExecutable("pdftoppm");
    const QString pdfInfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdfToPng.isEmpty() || pdfInfo.isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    Open();
    Run(kPrintWorldImageCommand);  // cancelled: nothing printed
    dialogs_.printToPdf = FilePath("world.pdf");
    Run(kPrintWorldImageCommand);
    ASSERT_TRUE(QFileInfo::exists(dialogs_.printToPdf));

    QProcess info;
    info.start(pdfInfo, {dialogs_.printToPdf});
    ASSERT_TRUE(info.waitForFinished());
    const QString details = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(details.contains(QRegularExpression("Title:\\s+Hexwright world\\n")))
        << details.toStdString();
    EXPECT_TRUE(details.contains(QRegularExpression("Pages:\\s+1\\n"))) << details.toStdString();

    // A world from a world code file carries the file's name.
    WriteFile(FilePath("island.hwc"), WorldCodeText().toLatin1());
    // The queued path answers the load command, and the title expected afterwards is the file's
    // name without its suffix: island.hwc gives "island".
    dialogs_.chosenPaths.push_back(FilePath("island.hwc"));
    Run(kLoadWorldCodeCommand);
    dialogs_.printToPdf = FilePath("island.pdf");
    Run(kPrintWorldImageCommand);
    QProcess named;
    named.start(pdfInfo, {dialogs_.printToPdf});
    ASSERT_TRUE(named.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(named.readAllStandardOutput())
                    .contains(QRegularExpression("Title:\\s+island\\n")));

    QProcess render;
    // At 30 dots per inch an A4 page is only about 248 by 351 pixels, which is quick to scan and
    // fine enough for the proportions measured below. With -singlefile the output is named
    // page.png, without a page number.
    render.start(pdfToPng,
                 {"-png", "-r", "30", "-singlefile", dialogs_.printToPdf, FilePath("page")});
    ASSERT_TRUE(render.waitForFinished());
    const QImage page(FilePath("page.png"));
    ASSERT_FALSE(page.isNull());
    // The default page is portrait and the 39-hex board is wider than tall:
    // the picture spans the printable width from the top, white below it.
    const QRgb white = qRgb(255, 255, 255);
    // One column down the middle is enough: the last row in it that is not white is taken as the
    // picture's lower edge.
    const int middle = page.width() / 2;
    int lastPictureRow = 0;
    for (int y = 0; y < page.height(); ++y) {
        if (page.pixel(middle, y) != white)
            lastPictureRow = y;
    }
    const double pictureHeight = lastPictureRow;
    // The page's full width stands in for the printable width, and the tolerance of 15 percent
    // takes up the margins. A page 248 pixels wide expects about 256 and accepts roughly 219 to
    // 293, while the limit of 0.8 of a height of 351 caps it at 280.
    const double expectedHeight = page.width() * 553.0 / 535.0;
    EXPECT_LT(pictureHeight, page.height() * 0.8);
    EXPECT_NEAR(pictureHeight, expectedHeight, page.width() * 0.15);
    EXPECT_EQ(page.pixel(middle, page.height() - 2), white);
}

TEST_F(OutputCommandsTest, ThePrintDialogPrintsToAPdfFileWithOrWithoutPrinters) {
    Open();
    // Runs the real dialog in place of the recorded answer, so the helper has to be waiting before
    // the command starts.
    dialogs_.realPrintDialog = true;
    QStringList offered;
    const QString pdf = FilePath("printed.pdf");
    PrintToFileOnceThePrintDialogShows(pdf, offered);
    Run(kPrintWorldImageCommand);
    EXPECT_TRUE(offered.contains("Print to File (PDF)")) << offered.join(", ").toStdString();
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // A PDF file starts with these bytes, so this tells a real document from an empty or foreign
    // file.
    EXPECT_TRUE(printed.read(5).startsWith("%PDF-"));
    EXPECT_TRUE(dialogs_.warnings.isEmpty()) << dialogs_.warnings.join("\n").toStdString();
}

TEST_F(OutputCommandsTest, APrintedPageCarriesTheShareLinkAsAQrCodeWhenAsked) {
    const QString pdfToPng = QStandardPaths::findExecutable("pdftoppm");
    const QString zbar = QStandardPaths::findExecutable("zbarimg");
    if (pdfToPng.isEmpty() || zbar.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) and zbarimg (zbar-tools) are needed";
    CMainDlg& dialog = Open();
    dialogs_.realPrintDialog = true;
    // Both values go in with a single arg() call, so a sequence such as %2 inside the base would
    // not be mistaken for a place marker.
    const QString expected =
        QStringLiteral("%1#w=%2&v=1")
            .arg(ShareLinkBase(),
                 QString::fromStdString(EncodeWorldCode(dialog.World().mainBoard)));
    // The order matters for the last check: the round without the code comes second, so the stored
    // choice ends as "0".
    for (bool withQrCode : {true, false}) {
        QStringList offered;
        const QString pdf = FilePath(withQrCode ? "with.pdf" : "without.pdf");
        PrintToFileOnceThePrintDialogShows(pdf, offered, withQrCode);
        Run(kPrintWorldImageCommand);
        QProcess render;
        // Rendered at 150 dots per inch, five times finer than in the layout test above, because
        // the scanner has to tell the code's small squares apart.
        render.start(pdfToPng, {"-png", "-r", "150", "-singlefile", pdf, pdf + "-page"});
        ASSERT_TRUE(render.waitForFinished());
        QProcess scan;
        // With --raw the scanner prints the bare content without the kind of code in front, so the
        // output can be compared with the link itself. A page without a code gives no output,
        // which equals the empty string.
        scan.start(zbar, {"--raw", "-q", pdf + "-page.png"});
        ASSERT_TRUE(scan.waitForFinished());
        EXPECT_EQ(QString::fromUtf8(scan.readAllStandardOutput()).trimmed(),
                  withQrCode ? expected : QString());
    }
    // The last choice is what the next print dialog starts from.
    EXPECT_EQ(ReadProfileValue(QStringLiteral("printQrCode"), {}), QStringLiteral("0"));
}

TEST_F(OutputCommandsTest, APrintJobThatCannotStartSaysWhy) {
    Open();
    // The missing folder makes the job fail at its start, before a page is drawn.
    dialogs_.printToPdf = FilePath("no such folder/world.pdf");
    Run(kPrintWorldImageCommand);
    ASSERT_EQ(dialogs_.warnings.size(), 1);
    EXPECT_TRUE(dialogs_.warnings[0].startsWith("Could not print the world image.\n"));
    EXPECT_TRUE(dialogs_.warnings[0].contains("world.pdf could not be written"))
        << dialogs_.warnings[0].toStdString();
}

TEST_F(OutputCommandsTest, CopyShareLinkPutsTheWorldsLinkOnTheClipboard) {
    CMainDlg& dialog = Open();
    const std::string code = EncodeWorldCode(dialog.World().mainBoard);
    const std::string builtIn = kDefaultLinkBase;
    struct Case {
        const char* profile;
        std::string base;
    };
    for (const Case& c :
         {Case{"", builtIn}, Case{" https://example.org/hw/#old", "https://example.org/hw/"},
          Case{"javascript:alert(1)", builtIn}}) {
        WriteProfileValue(QStringLiteral("linkBase"), QString::fromUtf8(c.profile));
        // Cleared each time, so that a link left by an earlier case cannot pass for a new copy;
        // the first and third cases expect the same text.
        QGuiApplication::clipboard()->clear();
        Run(kCopyShareLinkCommand);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
                  c.base + "#w=" + code + "&v=1")
            << c.profile;
    }
    // With the setting emptied again, the shortcut must yield the built-in link. The code read at
    // the start still holds, since nothing in between changes the world.
    WriteProfileValue(QStringLiteral("linkBase"), QString());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&dialog, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), builtIn + "#w=" + code + "&v=1");
}

TEST_F(OutputCommandsTest, AboutRunsTheAboutBoxModally) {
    Open();
    Run(kAboutCommand);
    // Comparing the whole list also shows that the box ran once and that no other modal box came
    // up.
    EXPECT_EQ(dialogs_.modalTitles, QStringList({"About Hexwright"}));
}

TEST_F(OutputCommandsTest, StartUpRegistersTheFileTypesForTheUser) {
    // With a system-wide installation present, files for the single user are not to be expected,
    // so there is nothing to check.
    if (QFileInfo::exists("/usr/share/mime/packages/hexwright.xml"))
        GTEST_SKIP() << "the file types are installed for the whole system";
    Open();
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Registered once the first world is on screen.
    for (const char* file :
         {"/mime/packages/Halvane.World.Code.xml", "/mime/packages/Hexwright.Settings.xml",
          "/applications/hexwright.desktop"}) {
        // Registration happens after Open() has returned, so the wait keeps the event loop running
        // until the file appears. It gives up after qWaitFor's default of five seconds, and each
        // file gets its own wait.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(dataHome + file); })) << file;
    }
}

}  // namespace
}  // namespace hexwright
