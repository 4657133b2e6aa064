#include "BenchAlbums.h"
#include "storage/AlbumFile.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// What the editor does to show a card: open, seek, read, decode, close.
void readCardAtRandom(benchmark::State& state)
{
    const int cards = int(state.range(0));
    const QString path = BenchAlbums::albumOf(cards);
    std::mt19937 random(42);
    std::uniform_int_distribution<int> position(1, cards);
    TScheda buffer;
    for (auto _ : state) {
        AlbumFile album(path);
        album.seek(position(random));
        album.read(buffer);
        benchmark::DoNotOptimize(buffer.text(SchedaField::Titolo));
        album.close();
    }
}

} // namespace

BENCHMARK(readCardAtRandom)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
