#include "app/BuilderApp.h"

#include "app/CommandLine.h"
#include "app/DialogFont.h"
#include "app/Languages.h"
#include "app/MainDlg.h"
#include "app/UserDialogs.h"
#include "app/WindowPlacement.h"
#include "render/SpriteSheets.h"

namespace hexwright {

CBuilderApp::CBuilderApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Hexwright"));
    setOrganizationName(QString());
    // One font for every window of the program, the boxes and dialogs Qt
    // makes included.
    setFont(DialogFont());
    // The language chosen in View > Language, else the system's.
    ApplyLanguage(ProfileLanguage());
    arguments_.assign(argv, argv + argc);
    StartLoadingBuiltInSpriteSheets();
}

int CBuilderApp::Run() {
    CQtUserDialogs dialogs;
    CMainDlg dialog(dialogs);
    FitToScreen(dialog);
    CentreOnScreen(dialog);
    KeepFirstFrameOnScreen(dialog);
    dialog.Initialize(CommandLineText(arguments_));
    dialog.exec();
    return 0;
}

}  // namespace hexwright
