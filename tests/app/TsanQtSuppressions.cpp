// Qt is not built for ThreadSanitizer: its locks are invisible to it, so work
// Qt hands to its own thread pool (large image scaling and conversion) looks
// racy. Interceptors called from Qt's libraries are ignored; our own threads
// synchronise only through the standard library, which stays fully checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so.6\n"
           "called_from_lib:libQt6Gui.so.6\n"
           "called_from_lib:libQt6Widgets.so.6\n";
}
