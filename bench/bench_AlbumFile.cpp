#include "storage/AlbumFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <random>

namespace {

// An album of the given number of cards, made once per size and kept for the run.
QString albumOf(int cards)
{
    static QTemporaryDir folder;
    static std::map<int, QString> made;
    if (const auto found = made.find(cards); found != made.end())
        return found->second;

    const QString path = folder.filePath(QStringLiteral("Album_%1.alb").arg(cards));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    TScheda card;
    for (const SchedaFieldLayout& field : TScheda::layout())
        card.setText(field.field, QStringLiteral("%1 della scheda").arg(QLatin1String(field.name)));
    constexpr int Batch = 256;
    const QByteArray batch = card.bytes().repeated(Batch);
    for (int written = 0; written < cards; written += Batch)
        file.write(batch.left(std::min(Batch, cards - written) * TScheda::Size));
    made[cards] = path;
    return path;
}

// What the editor does to show a card: open, seek, read, decode, close.
void readCardAtRandom(benchmark::State& state)
{
    const int cards = int(state.range(0));
    const QString path = albumOf(cards);
    std::mt19937 random(42);
    std::uniform_int_distribution<int> position(0, cards - 1);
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
