/*
 * Lets a test drive the real main dialog as a user would, with the boxes and file dialogs answered
 * by a fake. SetUp empties the stored profile values, Open starts the dialog on them, and the
 * helpers find its widgets by object name, which is the control's number, or trigger its commands.
 * The helpers use dialog_ unchecked, so Open must come before them and again after Close.
 */
#include "AppTestSupport.h"

#include <QPrinter>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "app/CommandIds.h"
#include "app/Profile.h"
#include "app/TabPages.h"

namespace hexwright {

using namespace ControlId;

// The profile folder is set once for the whole test program, so values saved by an earlier test
// would otherwise reach this one.
void MainDlgTest::SetUp() {
    ASSERT_TRUE(files_.isValid());
    WriteProfileSettingsText(QString());
    WriteProfileValue(QStringLiteral("balance"), QString());
    WriteProfileValue(QStringLiteral("statisticsWindow"), QString());
    WriteProfileValue(QStringLiteral("statisticsWindowOpen"), QString());
}

void MainDlgTest::TearDown() {
    dialog_.reset();
    // Qt removes a folder by the names it reads, and a name that is not UTF-8
    // reads as another: the folder goes by its bytes, or it stays behind.
    std::error_code left;
    // The error code keeps a failed removal from throwing; it is not looked at, so it does not
    // fail the test either.
    std::filesystem::remove_all(QFile::encodeName(files_.path()).toStdString(), left);
}

CMainDlg& MainDlgTest::Open(const std::string& commandLine) {
    dialog_ = std::make_unique<CMainDlg>(dialogs_);
    dialog_->Initialize(commandLine, kTestSeed);
    dialog_->show();
    dialog_->activateWindow();
    // An ASSERT would not compile here, as it returns without a value.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    return *dialog_;
}

void MainDlgTest::Close() {
    dialog_->reject();
    dialog_.reset();
}

// The main dialog's combo box wins over a page's with the same number. Other widgets are taken by
// number wherever they are; null when there is none.
QWidget* MainDlgTest::Control(int id) const {
    if (QComboBox* combo = MainCombo(id))
        return combo;
    return dialog_->findChild<QWidget*>(QString::number(id));
}

QComboBox* MainDlgTest::MainCombo(int id) const {
    for (QComboBox* combo : dialog_->findChildren<QComboBox*>(QString::number(id))) {
        if (qobject_cast<CTabPage*>(combo->parentWidget()) == nullptr)
            return combo;
    }
    return nullptr;
}

QComboBox* MainDlgTest::PageCombo(int id) const {
    for (QComboBox* combo : dialog_->findChildren<QComboBox*>(QString::number(id))) {
        if (qobject_cast<CTabPage*>(combo->parentWidget()) != nullptr)
            return combo;
    }
    return nullptr;
}

void MainDlgTest::Choose(QComboBox* combo, int index) {
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand, once the new index is in place.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void MainDlgTest::Run(int commandId) const {
    dialog_->Command(commandId)->trigger();
}

QString MainDlgTest::WorldCodeText() const {
    return static_cast<QLineEdit*>(Control(kWorldCodeEdit))->text();
}

void MainDlgTest::WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    // A failure leaves only this helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray MainDlgTest::ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void MainDlgTest::LoadSettingsText(const QByteArray& text) {
    const QString path = FilePath(QStringLiteral("loaded.hws"));
    WriteFile(path, text);
    // Queued before the command runs, because the fake takes its answer from this list the moment
    // it is asked.
    dialogs_.chosenPaths.push_back(path);
    Run(kLoadSettingsCommand);
}

int FilledHexCount(const CWorldBoard& board) {
    int filled = 0;
    board.ForEachHex(
        [&](int x, int y) { filled += board.Terrain(x, y) != TerrainKind::Empty ? 1 : 0; });
    return filled;
}

bool IsCompleteWorld(const CWorldBoard& board) {
    int hexes = 0;
    board.ForEachHex([&](int, int) { ++hexes; });
    // A board without hexes would otherwise count as complete, with 0 of 0 filled.
    return hexes > 0 && FilledHexCount(board) == hexes;
}

bool CFakeUserDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer, PrintOptions& options) {
    // Takes precedence over printToPdf. Cancelling below leaves the printer and the options as
    // they were.
    if (realPrintDialog)
        return CQtUserDialogs().ChoosePrinter(parent, printer, options);
    if (printToPdf.isEmpty())
        return false;
    options.withSetupSheet = printSetupSheet;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printToPdf);
    return true;
}

}  // namespace hexwright
