// Runs the window tests on an offscreen screen with a profile of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "app/Languages.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir profile;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.path());
    // File types are registered into this profile's folder, not the user's.
    qputenv("XDG_DATA_HOME", profile.filePath(QStringLiteral("share")).toUtf8());
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Hexwright"));
    // The English texts as the program shows them, with their plural forms,
    // whatever the language of the machine running the tests.
    hexwright::ApplyLanguage(QStringLiteral("en"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
