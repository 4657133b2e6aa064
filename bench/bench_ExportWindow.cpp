#include "BenchAlbums.h"
#include "kit/AppContext.h"
#include "kit/Dialogs.h"
#include "kit/Screen.h"
#include "kit/ShellOpen.h"
#include "outputs/TfrmExpAlbum.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Services of a window that is only opened: nothing is asked or opened.
class QuietServices : public Dialogs, public ShellOpen, public Screen
{
public:
    void information(QWidget*, const QString&) override {}
    void warning(QWidget*, const QString&) override {}
    void error(QWidget*, const QString&) override {}
    bool confirm(QWidget*, const QString&) override { return false; }
    void plain(QWidget*, const QString&) override {}
    QString openFileName(QWidget*, const FileDialogRequest&) override { return {}; }
    QString saveFileName(QWidget*, const FileDialogRequest&) override { return {}; }
    void runModal(QDialog&) override {}
    void open(const QString&) override {}
    QSize size() const override { return {1920, 1080}; }
};

// The export window from its creation until its first screenful of grid is drawn.
void openExportWindow(benchmark::State& state)
{
    const QString album = BenchAlbums::albumOf(int(state.range(0)));
    const QTemporaryDir folder;
    QuietServices services;
    AppContext context{folder.path() + QLatin1Char('/'), services, services, services};
    for (auto _ : state) {
        TfrmExpAlbum window(nullptr, context, album);
        window.show();
        benchmark::DoNotOptimize(window.grab());
        window.hide();
    }
}

} // namespace

BENCHMARK(openExportWindow)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
