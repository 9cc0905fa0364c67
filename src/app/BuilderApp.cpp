#include "app/BuilderApp.h"

#include "app/CommandLine.h"
#include "app/MainDlg.h"
#include "app/UserDialogs.h"

namespace hexwright {

CBuilderApp::CBuilderApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Hexwright"));
    setOrganizationName(QString());
}

int CBuilderApp::Run() {
    CQtUserDialogs dialogs;
    CMainDlg dialog(dialogs);
    dialog.Initialize(CommandLineText(arguments()));
    dialog.exec();
    return 0;
}

}  // namespace hexwright
