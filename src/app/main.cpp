/*
 * Creates the application object and returns Run's result as exit code.
 */
#include "app/BuilderApp.h"

int main(int argc, char** argv) {
    hexwright::CBuilderApp app(argc, argv);
    return app.Run();
}
