#pragma once

#include <QApplication>

namespace hexwright {

// The application object: names the program "Hexwright" (the caption of its
// message boxes and the home of its profile) and runs the main dialog.
class CBuilderApp : public QApplication {
    Q_OBJECT

public:
    CBuilderApp(int& argc, char** argv);

    // Runs the main dialog until it closes; the dialog's result is not used.
    int Run();
};

}  // namespace hexwright
