#include "BenchAlbums.h"
#include "kit/AppContext.h"
#include "search/ui/TfrmTrovaAlbum.h"
#include "tools/QuietServices.h"

#include <QAbstractButton>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A search with every criterion blank, so every card is a hit: from the click on "Cerca"
// until the first screenful of the hit list is drawn.
void searchEveryCard(benchmark::State& state)
{
    const QString album = BenchAlbums::albumOf(int(state.range(0)));
    const QTemporaryDir folder;
    QuietServices services(QSize(1920, 1080));
    AppContext context{folder.path() + QLatin1Char('/'), services, services, services};
    for (auto _ : state) {
        state.PauseTiming();
        TfrmTrovaAlbum window(nullptr, context, album, Opener::Album);
        window.show();
        state.ResumeTiming();
        window.findChild<QAbstractButton*>(QStringLiteral("btnCerca"))->click();
        benchmark::DoNotOptimize(window.grab());
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
}

// Scrolling the full hit list from the first line to the last, one page at a time, each
// page drawn.
void scrollTheHits(benchmark::State& state)
{
    const QString album = BenchAlbums::albumOf(int(state.range(0)));
    const QTemporaryDir folder;
    QuietServices services(QSize(1920, 1080));
    AppContext context{folder.path() + QLatin1Char('/'), services, services, services};
    TfrmTrovaAlbum window(nullptr, context, album, Opener::Album);
    window.show();
    window.findChild<QAbstractButton*>(QStringLiteral("btnCerca"))->click();
    auto* list = window.findChild<QListView*>(QStringLiteral("lstRecords"));
    const int pages = int(state.range(1));
    for (auto _ : state) {
        for (int page = 0; page < pages; ++page) {
            list->scrollTo(list->model()->index(page * state.range(0) / pages, 0));
            benchmark::DoNotOptimize(list->viewport()->grab());
        }
    }
    state.SetItemsProcessed(state.iterations() * pages);
}

} // namespace

BENCHMARK(searchEveryCard)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(scrollTheHits)->Args({100000, 200})->Unit(benchmark::kMillisecond);
