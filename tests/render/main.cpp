#include <gtest/gtest.h>
#include <QGuiApplication>

int main(int argc, char** argv) {
    // Test discovery runs without the tests' environment; never ask for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
