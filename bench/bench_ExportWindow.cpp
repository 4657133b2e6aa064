/*
 * Measures how long the export window takes from its creation until it is first painted, for
 * albums of 1000 and 100000 cards.
 */
#include "BenchAlbums.h"
#include "kit/AppContext.h"
#include "outputs/ui/TfrmExpAlbum.h"
#include "tools/QuietServices.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The export window from its creation until its first screenful of grid is drawn.
void openExportWindow(benchmark::State& state)
{
    const QString album = BenchAlbums::albumOf(int(state.range(0)));
    const QTemporaryDir folder;
    QuietServices services(QSize(1920, 1080));
    // The temporary folder serves as the program folder, so nothing the window writes lands in the
    // program's own folder.
    AppContext context{folder.path() + QLatin1Char('/'), services, services, services};
    for (auto _ : state) {
        // Created inside the loop, so each iteration builds a new window and destroys it at the
        // end of that iteration.
        TfrmExpAlbum window(nullptr, context, album);
        window.show();
        // grab() forces the window to paint, and DoNotOptimize keeps the resulting image from
        // being discarded.
        benchmark::DoNotOptimize(window.grab());
        window.hide();
    }
}

} // namespace

BENCHMARK(openExportWindow)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
