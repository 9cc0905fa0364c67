// Switching the window's language: View > Language should redraw the main
// dialog and the open statistics window in well under 100 ms.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "app/CommandIds.h"
#include "app/Languages.h"
#include "app/MainDlg.h"
#include "app/UserDialogs.h"

namespace hexwright {
namespace {

void BM_SwitchLanguage(benchmark::State& state) {
    CQtUserDialogs dialogs;
    CMainDlg dialog(dialogs);
    dialog.Initialize(std::string());
    dialog.show();
    // Opens the statistics window, so that each switch has two windows to retranslate.
    dialog.Command(ControlId::kWorldStatisticsCommand)->trigger();
    // Handles the events of opening here, outside the timed loop.
    QCoreApplication::processEvents();
    const char* const codes[] = {"de", "ja", "pl", "zh_CN", "fr"};
    size_t next = 0;
    for (auto _ : state) {
        // The index wraps after five codes, from "fr" back to "de", so no two switches in a row
        // ask for the same language.
        ApplyLanguage(QString::fromLatin1(codes[next++ % std::size(codes)]));
        // Posted language events would otherwise wait for an event loop. A null receiver means
        // every object, and this call leaves other event types queued.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ApplyLanguage(QStringLiteral("en"));
}
BENCHMARK(BM_SwitchLanguage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexwright

int main(int argc, char** argv) {
    // Set before QApplication is constructed, which reads it; a platform chosen by the caller
    // stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir profile;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.path());
    qputenv("XDG_DATA_HOME", profile.filePath(QStringLiteral("share")).toUtf8());
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Hexwright"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
