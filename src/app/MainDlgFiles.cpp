// The main dialog's file commands: world codes, settings, and the file named
// on the command line at start-up.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

#include "app/BoardView.h"
#include "app/CommandLine.h"
#include "app/ConfigTabCtrl.h"
#include "app/CoreWords.h"
#include "app/FileTypeRegistration.h"
#include "app/MainDlg.h"
#include "app/Profile.h"
#include "app/TextFiles.h"
#include "app/UserDialogs.h"
#include "settings/SettingsText.h"
#include "worldcode/GivenWorldCode.h"
#include "worldcode/WorldCode.h"

namespace hexwright {

using namespace ControlId;

namespace {

// Shared by loading and saving, so both offer the same filters and extension. A free function has
// no tr() of its own; CMainDlg's keeps the texts in the dialog's translation context.
FileDialogRequest WorldCodeFiles(FileDialogRequest::Mode mode) {
    return {mode,
            {CMainDlg::tr("Halvane World Codes (*.hwc)"), CMainDlg::tr("All Files (*.*)")},
            QStringLiteral("hwc")};
}

FileDialogRequest SettingsFiles(FileDialogRequest::Mode mode) {
    return {mode,
            {CMainDlg::tr("Hexwright Settings (*.hws)"), CMainDlg::tr("All Files (*.*)")},
            QStringLiteral("hws")};
}

// A world's name is its world code file's, without the folder and extension.
QString WorldNameOf(const QString& path) {
    // Only the last extension goes: "coast.v2.hwc" gives "coast.v2".
    return QFileInfo(path).completeBaseName();
}

}  // namespace

// The order matters. The generator is seeded before any world is built, the pages exist before the
// tab order runs through them, and the sliders have their ranges before the saved values arrive.
// Settings and balance preferences are both restored before the first build, which reads them.
void CMainDlg::Initialize(const std::string& commandLine, uint32_t seed) {
    session_.StartOver(seed);
    // Nothing on screen depends on the file types: they are registered once
    // the first world has been drawn, off the start-up path.
    connect(
        boardView_, &CBoardView::Painted, this,
        [] { RegisterFileTypes(DefaultFileTypeEnvironment()); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    world_.viewMode = BoardViewMode::Board;
    tabs_->CreatePages();
    SetTabOrder();
    model_.Slider(kTileSlider).SetTickFrequency(5);
    model_.Slider(kHillSlider).SetRange(0, 100);
    model_.Slider(kHillSlider).SetTickFrequency(10);
    model_.ApplySettingsText(ReadProfileSettingsText().toStdString());
    // The window is usually not on screen yet, so this warning waits for the event loop instead of
    // holding up the start.
    if (const std::optional<QString> problem = ProfileProblem())
        ShowWarningOnceShown(*problem);
    ShowModel();
    RestoreBalancePreferences();
    RestoreSideWindows();
    if (commandLine.empty()) {
        BuildFirstWorld();
        return;
    }
    OpenCommandLineArgument(CommandLinePath(commandLine));
}

// Tries the argument as a share link, then as a settings file, then as a world code file. Each
// path that opens no world ends in BuildFirstWorld, so a bad argument still leads to an ordinary
// start.
void CMainDlg::OpenCommandLineArgument(const FilePath& argument) {
    // A desktop or browser may hand the program a share link rather than a
    // file; a file is never named like one.
    const std::string text = DisplayPath(argument).toStdString();
    // An origin of Code means that no link was recognised in the text, so it is taken as a path
    // below.
    if (TakeWorldCode(text).origin != WorldCodeOrigin::Code) {
        if (!LoadWorldCodeText(text))
            BuildFirstWorld();
        return;
    }
    const FilePath& path = argument;
    const std::optional<std::string> line = ReadFirstLineOf(path);
    if (!line) {
        ShowCannotOpen(DisplayPath(path));
        BuildFirstWorld();
        return;
    }
    if (IsSettingsFilePath(path)) {
        // Applied before the build, so that the first world is made with the file's settings.
        ApplySettingsFile(*line);
        BuildFirstWorld();
        return;
    }
    // A world code file: the opened world stays on screen, nothing is built.
    if (!LoadWorldCodeText(*line, WorldNameOf(DisplayPath(path))))
        BuildFirstWorld();
}

// Cancelling and a failed read both return nothing, but only the failure is reported. chosenPath
// is filled before the file is read, so callers must go by the returned line, not by the path.
std::optional<std::string> CMainDlg::ReadChosenFile(const FileDialogRequest& request,
                                                    QString* chosenPath) {
    const auto choice = dialogs_.ChooseFile(this, request);
    if (!choice)
        return std::nullopt;
    if (chosenPath != nullptr)
        *chosenPath = choice->path;
    std::optional<std::string> line = ReadFirstLineOf(NativePath(choice->path));
    if (!line)
        ShowCannotOpen(choice->path);
    return line;
}

bool CMainDlg::WriteChosenFile(const FileDialogRequest& request, const std::string& text,
                               QString* chosenPath) {
    const auto choice = dialogs_.ChooseFile(this, request);
    if (!choice)
        return false;
    // Failing to open and failing to write are told apart, because only the second has an error
    // text to show. chosenPath is set in both cases; the return value alone says whether the file
    // was written.
    const FileWriteResult result = WriteWholeTextFile(NativePath(choice->path), text);
    if (!result.opened) {
        ShowCannotOpen(choice->path);
    } else if (!result.written) {
        dialogs_.ShowWarning(this, tr("Could not save the file: ") +
                                       QDir::toNativeSeparators(choice->path) +
                                       QStringLiteral("\n") + result.error);
    }
    if (chosenPath != nullptr)
        *chosenPath = choice->path;
    return result.written;
}

void CMainDlg::OnSaveWorldCode() {
    if (RefuseWithoutWorld())
        return;
    QString path;
    if (WriteChosenFile(WorldCodeFiles(FileDialogRequest::Mode::Save),
                        EncodeWorldCode(world_.mainBoard), &path)) {
        // The world takes the file's name only once the file has been written; a cancelled or
        // failed save keeps the old name.
        worldName_ = WorldNameOf(path);
    }
}

void CMainDlg::OnLoadWorldCode() {
    QString path;
    if (const auto line = ReadChosenFile(WorldCodeFiles(FileDialogRequest::Mode::Open), &path))
        LoadWorldCodeText(*line, WorldNameOf(path));
}

void CMainDlg::OnLoadCode() {
    // No name is passed, so a world typed or pasted here drops the name of the one before it.
    LoadWorldCodeText(worldCodeEdit_->text().toStdString());
}

bool CMainDlg::LoadWorldCodeText(const std::string& text, const QString& name) {
    const GivenWorldCode given = TakeWorldCode(text);
    // Checked before any member is touched, so a text without a world leaves the current one as it
    // was.
    if (!given.HasWorld()) {
        dialogs_.ShowWarning(this,
                             QString::fromStdString(GivenWorldCodeProblem(given, WindowWords())));
        return false;
    }
    // Decoding writes straight into the window's board. An incomplete code is still opened, and
    // the flag carries that fact to the verdict and the history.
    worldCodeComplete_ = DecodeWorldCode(given.code, world_.mainBoard).IsComplete();
    worldSets_.reset();
    worldRearranged_ = false;
    worldName_ = name;
    // RecordWorld copies the completeness, rearranged flag and name, so all of them must be set
    // before this call.
    RecordWorld();
    ShowBuildResult();
    return true;
}

void CMainDlg::OnSaveSettings() {
    WriteChosenFile(SettingsFiles(FileDialogRequest::Mode::Save), model_.BuildSettingsText());
}

void CMainDlg::OnLoadSettings() {
    if (const auto line = ReadChosenFile(SettingsFiles(FileDialogRequest::Mode::Open)))
        ApplySettingsFile(*line);
}

void CMainDlg::ApplySettingsFile(const std::string& line) {
    // ApplySettingsText returns one entry for each value that fell back to its default. With two
    // such entries, tr() puts 2 in place of %n and picks the plural form, while arg() fills %1
    // with the number of fields.
    const int fallbacks = static_cast<int>(model_.ApplySettingsText(line).size());
    ShowModel();
    if (fallbacks == 0)
        return;
    const QString note = tr("%n of the %1 values in this settings file could not be read and "
                            "took their defaults.",
                            nullptr, fallbacks)
                             .arg(kSettingsFieldCount);
    ShowWarningOnceShown(note);
}

void CMainDlg::OnResetSettings() {
    if (!dialogs_.AskYesNo(this,
                           tr("Are you sure you want to reset all settings to the default?"))) {
        return;
    }
    // An empty text has no values to read, so the settings take their defaults. The returned
    // fallbacks are expected here and are not reported.
    model_.ApplySettingsText("");
    ShowModel();
}

// The lambda copies the note, since the caller's string may be gone when it runs. Passing this as
// the context drops the call if the dialog is destroyed first.
void CMainDlg::ShowWarningOnceShown(const QString& note) {
    if (isVisible())
        dialogs_.ShowWarning(this, note);
    else
        QTimer::singleShot(0, this, [this, note] { dialogs_.ShowWarning(this, note); });
}

void CMainDlg::ShowCannotOpen(const QString& path) {
    dialogs_.ShowWarning(this, tr("Could not open the file: ") + QDir::toNativeSeparators(path));
}

}  // namespace hexwright
