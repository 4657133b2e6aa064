#include "BenchAlbums.h"
#include "outputs/ExcelSheet.h"
#include "outputs/ExportTable.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// What the export window does when it opens: the whole album into the grid's model, and
// the rows a screenful of grid shows.
void fillExportTable(benchmark::State& state)
{
    const QString path = BenchAlbums::albumOf(int(state.range(0)));
    for (auto _ : state) {
        ExportTable table;
        table.fill(path);
        for (int row = 0; row < 20; ++row) {
            for (int column = 0; column < table.columnCount(); ++column)
                benchmark::DoNotOptimize(table.data(table.index(row, column)));
        }
    }
}

void exportSheet(benchmark::State& state)
{
    ExportTable table;
    table.fill(BenchAlbums::albumOf(int(state.range(0))));
    const QTemporaryDir folder;
    const QString sheet = folder.filePath(ExcelSheet::fileName());
    for (auto _ : state)
        ExcelSheet::save(table, sheet);
}

} // namespace

BENCHMARK(fillExportTable)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(exportSheet)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
