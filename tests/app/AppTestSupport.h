#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "app/MainDlg.h"
#include "app/UserDialogs.h"

namespace hexwright {

// Answers every box and file dialog at once and remembers what was asked.
class CFakeUserDialogs final : public CUserDialogs {
public:
    void ShowWarning(QWidget*, const QString& text) override { warnings.append(text); }
    bool AskYesNo(QWidget*, const QString& text) override {
        questions.append(text);
        return answerYes;
    }
    bool AskYesNoInformation(QWidget*, const QString& text) override {
        informationQuestions.append(text);
        return answerYes;
    }
    std::optional<FileDialogChoice> ChooseFile(QWidget*,
                                               const FileDialogRequest& request) override {
        fileRequests.push_back(request);
        if (chosenPaths.empty())
            return std::nullopt;
        const QString path = chosenPaths.front();
        chosenPaths.pop_front();
        return FileDialogChoice{path, chosenFilterIndex};
    }
    // Prints into a PDF file, or cancels when no file is set; with
    // realPrintDialog, shows the program's real print dialog instead.
    bool ChoosePrinter(QWidget* parent, QPrinter& printer, PrintOptions& options) override;
    void RunModal(QDialog& dialog) override {
        modalTitles.append(dialog.windowTitle());
        if (answerModal)
            answerModal(dialog);
    }
    bool OpenUrl(const QUrl& url) override {
        openedUrls.append(url.toString());
        return true;
    }

    QStringList warnings;
    QStringList questions;
    QStringList informationQuestions;
    QStringList modalTitles;
    QStringList openedUrls;
    QString printToPdf;
    // The choice the fake print dialog makes for the setup sheet page.
    bool printSetupSheet = false;
    int chosenFilterIndex = 0;
    bool answerYes = true;
    bool realPrintDialog = false;
    std::deque<QString> chosenPaths;  // empty: the user cancels
    // Plays the user of a modal dialog (sets its controls, accepts it).
    std::function<void(QDialog&)> answerModal;
    std::vector<FileDialogRequest> fileRequests;
};

// A main dialog started on an empty profile, with a folder for its files.
class MainDlgTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Constructs and starts the dialog (shown, so that it lays itself out).
    CMainDlg& Open(const std::string& commandLine = {});
    CMainDlg& Open(const QString& commandLine) {
        return Open(QFile::encodeName(commandLine).toStdString());
    }
    // Ends the dialog as closing the window does, and destroys it.
    void Close();

    // Controls by identifier: the main dialog's, or a page's.
    QWidget* Control(int id) const;
    QComboBox* MainCombo(int id) const;
    QComboBox* PageCombo(int id) const;

    // Chooses an item as the user does.
    static void Choose(QComboBox* combo, int index);
    // Runs a menu command or accelerator target.
    void Run(int commandId) const;

    QString WorldCodeText() const;
    QString FilePath(const QString& name) const { return files_.filePath(name); }
    static void WriteFile(const QString& path, const QByteArray& content);
    static QByteArray ReadFile(const QString& path);
    // Starts the dialog with a settings text, via its Load Settings command.
    void LoadSettingsText(const QByteArray& text);

    CFakeUserDialogs dialogs_;
    std::unique_ptr<CMainDlg> dialog_;
    QTemporaryDir files_;
};

// Whether a board was filled by a build: no hex left empty.
bool IsCompleteWorld(const CWorldBoard& board);
// Sea, land and every other terrain: how many hexes hold something.
int FilledHexCount(const CWorldBoard& board);

// The seed every window of the tests starts with: the window's own, the
// clock's second, would give each run other worlds, and a test that holds for
// most worlds would fail on some seconds.
inline constexpr uint32_t kTestSeed = 1;

// The settings text of the default state, field by field.
inline constexpr const char* kDefaultSettingsText =
    "1,0,1,0,0,0,4,4,4,4,4,0,0,1,2,2,2,2,2,3,3,2,1,1,1,1,1,1,4,1,20,9,1,3,1,6,6,0,6,0,50,2,2,5";

}  // namespace hexwright
