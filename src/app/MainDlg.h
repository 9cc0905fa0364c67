#pragma once

#include <QDialog>
#include <QHash>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/ControlBinder.h"
#include "app/DialogUnits.h"
#include "app/WorldHistory.h"
#include "balance/BalancePreferences.h"
#include "board/WorldState.h"
#include "builder/BalancedSearch.h"
#include "builder/BuildCommand.h"
#include "builder/BuildRunner.h"
#include "builder/BuildSession.h"
#include "render/ImageExport.h"
#include "settings/SettingsModel.h"

class QAction;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace hexwright {

class CBoardView;
class CConfigTabCtrl;
class CSetupDlg;
class CStatisticsDlg;
class CUserDialogs;
struct FileDialogRequest;
struct WorldVerdict;

// The main dialog: the configuration area, the world code line and the board
// view, with the menu and its keyboard shortcuts. It shows the configuration
// model, routes the user's commands and runs watched builds. A QDialog ("Dlg").
class CMainDlg : public QDialog {
    Q_OBJECT

public:
    explicit CMainDlg(CUserDialogs& dialogs, QWidget* parent = nullptr);
    // Stops a running build, then saves the settings text to the profile.
    ~CMainDlg() override;

    // Start-up after the controls exist: seeds the interface generator with
    // `seed` (the clock's, unless a test fixes it so that every run builds
    // the same worlds), creates the pages, restores the saved settings, then
    // opens the file the command line names or builds a first world.
    void Initialize(const std::string& commandLine, uint32_t seed = ClockSeed());

    // The Build button and menu command; ignored while a build runs.
    void BuildWorld();
    // Whether a watched build is running.
    bool IsBuilding() const { return runner_.IsRunning(); }

    void ToggleConfiguration();
    bool IsConfigurationHidden() const { return configurationHidden_; }
    void LayoutBoardView();

    const WorldState& World() const { return world_; }
    // The smallest size that keeps every control whole.
    QSize MinimumWindowSize() const;
    CSettingsModel& Model() { return model_; }
    QAction* Command(int id) const { return commands_.value(id); }
    // The check the image export makes first: which image writers are missing.
    void SetImageWriterProbe(std::function<QStringList()> probe) {
        imageWriterProbe_ = std::move(probe);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A new language: every text again, in it.
    void changeEvent(QEvent* event) override;
    // Closing during a balanced search stops it first, then closes.
    void done(int result) override;

private:
    // Controls and menu.
    void CreateControls();
    void CreateMenu();
    // View > Language: the languages in their own names and the system's.
    void CreateLanguageMenu(QMenu& view);
    void OnLanguageChosen(const QString& code);
    void Retranslate();
    void BindControls();
    void SetTabOrder();
    void ShowModel();

    // Watched builds.
    void CollectBuildNews();
    void ShowBuildStep(const WorldState& step);
    void ShowBuildResult();
    void FinishBuild(const WorldState* finished);
    void SetBuildCommandsEnabled(bool enabled);
    // The badge, the board's marks and the side windows while a build runs.
    void ShowBuildUnderWay();
    // Tells why the settings allow no build; when only the sea is short,
    // offers the land count at which it fits.
    void ReportRefusal(const BuildPlan& refused);

    // World code and settings commands.
    void OnLoadWorldCode();
    void OnSaveWorldCode();
    void OnLoadCode();
    void OnLoadSettings();
    // Applies a settings file's line and says how many of its values took
    // their defaults, if any did.
    void ApplySettingsFile(const std::string& line);
    void OnSaveSettings();
    void OnResetSettings();
    void OnSaveWorldImage();
    void OnPrintWorldImage();
    void OnCopyShareLink();
    // A board with no land is no world: the commands that hand the world on
    // say so instead. True when it said so.
    bool RefuseWithoutWorld();
    // The link that opens the world shown in the browser page.
    QString WorldShareLink() const;
    void OnAbout();

    // The worlds shown in this session.
    void RecordWorld();
    void OnBack();
    void OnForward();
    void ShowHistoryWorld(const CWorldHistory::Entry& entry);
    void UpdateHistoryCommands();

    // Fair worlds.
    void OnBalancedBuilds();
    void OnWorldStatistics();
    void OnSetupSheet();
    // The side windows, made the first time they are asked for; filled and
    // shown by the two above.
    void MakeStatisticsWindow();
    void MakeSetupWindow();
    void OnToggleBalanceMarks();
    void RestoreBalancePreferences();
    void SaveBalancePreferences() const;
    // Runs the balanced search and points the interface generator at the
    // chosen world's state; false when the settings allow no build (which is
    // reported).
    bool ChooseBalancedWorld();
    // The first build of a run; a balanced one waits until the window is on
    // screen, so that its progress shows over the window.
    void BuildFirstWorld();
    // Refreshes the verdict badge and the statistics and setup windows, when
    // they exist, from the window's world.
    void ShowWorldStatistics();
    // The verdict's words on the board view's badge, in its tone's colour.
    void ShowBadge(const WorldVerdict& verdict);
    // The balance marks as the user asked for them, seats included.
    MarkOptions BalanceMarks() const { return {balance_.showMarks, balance_.criteria.seats}; }
    // The window is going: the statistics and setup windows' places and
    // whether they are open go to the profile; at start-up they come back.
    void SaveSideWindows() const;
    void RestoreSideWindows();
    // Opens the world a code or share link names; a link that names none is
    // reported and changes nothing. Returns whether a world was opened.
    // name: the world code file's, empty for a code typed, pasted or linked.
    bool LoadWorldCodeText(const std::string& text, const QString& name = {});
    // The first line of a file the user picks; nothing when the user cancels
    // or the file cannot be opened (which is reported).
    std::optional<std::string> ReadChosenFile(const FileDialogRequest& request,
                                              QString* chosenPath = nullptr);
    // Writes the text as a file the user picks, reporting a failure; true
    // when it was written.
    bool WriteChosenFile(const FileDialogRequest& request, const std::string& text,
                         QString* chosenPath = nullptr);
    void ShowCannotOpen(const QString& path);
    // At start-up a warning waits for the window, which comes first.
    void ShowWarningOnceShown(const QString& note);
    // The argument names a file to open, or is a share link.
    void OpenCommandLineArgument(const FilePath& argument);

    CUserDialogs& dialogs_;
    CDialogUnits units_;
    CSettingsModel model_;
    CControlBinder binder_;
    CBuildSession session_;
    // The window's world: shown, encoded, saved. A watched build works on its
    // own copy and replaces this one when it ends.
    WorldState world_;
    // The latest step a watched build published, painted while it runs.
    WorldState stepWorld_;
    CBuildRunner runner_;
    // Collects the worker's steps on the interface thread while a build runs.
    QTimer buildNewsTimer_;
    bool configurationHidden_ = false;
    BalancePreferences balance_;
    // A rearranged world the running build ends on.
    std::optional<CWorldBoard> rearrangedBoard_;
    bool searching_ = false;
    // The user closed the window during a balanced search: it closes as soon
    // as the search has stopped.
    bool closeRequested_ = false;
    CStatisticsDlg* statisticsDlg_ = nullptr;
    CSetupDlg* setupDlg_ = nullptr;
    CWorldHistory history_;
    // Whether the world on screen came whole from a build or a world code.
    bool worldCodeComplete_ = true;
    // The sets the world on screen was built with; nothing for a world from a
    // code, whose boxes are not known.
    std::optional<SetSelection> worldSets_;
    // Whether the world on screen is a balanced build's rearranged board.
    bool worldRearranged_ = false;
    // The world's name: that of the world code file it came from or was
    // saved to; empty for a built world.
    QString worldName_;

    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    CConfigTabCtrl* tabs_ = nullptr;
    CBoardView* boardView_ = nullptr;
    QLineEdit* worldCodeEdit_ = nullptr;
    QPushButton* buildButton_ = nullptr;
    QPushButton* loadCodeButton_ = nullptr;
    QHash<int, QAction*> commands_;
    // The main dialog template's controls, in template order.
    std::vector<QWidget*> templateControls_;
    QMenu* languageMenu_ = nullptr;
    std::function<QStringList()> imageWriterProbe_ = MissingImageWriters;
};

}  // namespace hexwright
