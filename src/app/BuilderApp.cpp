#include "app/BuilderApp.h"

#include "app/CommandLine.h"
#include "app/MainDlg.h"
#include "app/UserDialogs.h"
#include "render/SpriteSheets.h"

namespace hexwright {

CBuilderApp::CBuilderApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Hexwright"));
    setOrganizationName(QString());
    StartLoadingBuiltInSpriteSheets();
}

int CBuilderApp::Run() {
    CQtUserDialogs dialogs;
    CMainDlg dialog(dialogs);
    dialog.Initialize(CommandLineText(arguments()));
    dialog.exec();
    return 0;
}

}  // namespace hexwright
