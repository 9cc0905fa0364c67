#pragma once

#include <QApplication>
#include <string>
#include <vector>

namespace hexwright {

// The application object: names the program "Hexwright" (the caption of its
// message boxes and the home of its profile) and runs the main dialog.
class CBuilderApp : public QApplication {
    Q_OBJECT

public:
    CBuilderApp(int& argc, char** argv);

    // Runs the main dialog until it closes; the dialog's result is not used.
    int Run();

private:
    // The arguments as the system gave them, without Qt's own options: the
    // bytes of a file name, which QStringList arguments() would turn into
    // replacement characters where they are not UTF-8.
    std::vector<std::string> arguments_;
};

}  // namespace hexwright
