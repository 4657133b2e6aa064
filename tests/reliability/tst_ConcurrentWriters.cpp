/*
 * Runs two threads that each launch pellicora-tool append as separate processes on one album,
 * while a third thread runs dump in a loop. Writers log the position the tool printed for each
 * card. The reader logs, for every position, which card the dumps showed there, and flags torn
 * lines. Each thread writes only its own log, and the logs are read only after every thread is
 * joined. The final scan then matches every stored card to its origin and checks the count,
 * uniqueness, each writer's order, and agreement with both the writers' reports and the dumps.
 */
#include "GeneratedCards.h"
#include "RunSize.h"
#include "ToolProcess.h"
#include "storage/AlbumFile.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

using GeneratedCards::Origin;

namespace {

// One card and the position append printed for it.
struct Reported
{
    Origin origin;
    qint64 position;
};

// calls counts tool runs; batches counts the runs that carried more than one card.
struct WriterLog
{
    QList<Reported> reported;
    QStringList failures;
    int calls = 0;
    int batches = 0;
};

// One writer: its cards numbered 1 to total, appended by pellicora-tool mostly one per call,
// every sixteenth call a batch.
void writeCards(QChar writer, int total, const QString& album, WriterLog& log)
{
    // Seeding from the writer character makes each writer's batch sizes the same on every run.
    QRandomGenerator random(writer.unicode());
    qint64 next = 1;
    while (next <= total) {
        // Calls 16, 32, 48… carry 2 to 39 cards, since the upper bound is exclusive. All other
        // calls carry one.
        const int batch = ++log.calls % 16 == 0 ? int(random.bounded(2, 40)) : 1;
        log.batches += batch > 1 ? 1 : 0;
        // Capped at total: with total 1000, next 995 and a batch of 39, last is 1000, so six cards
        // are sent.
        const qint64 last = qMin<qint64>(total, next + batch - 1);
        QByteArray input;
        for (qint64 number = next; number <= last; ++number)
            input += GeneratedCards::jsonLine({writer, number}) + '\n';
        const ToolProcess::Finished finished = ToolProcess::run({"append", album}, input);
        // Keeps only the expected number of lines, which drops the empty piece after the final
        // newline. Fewer lines fail the size check below.
        const QList<QByteArray> positions = finished.output.split('\n').mid(0, last - next + 1);
        if (!finished.ended || finished.code != 0 || positions.size() != last - next + 1) {
            log.failures << QStringLiteral("%1 %2: %3")
                                .arg(writer)
                                .arg(next)
                                .arg(QString::fromUtf8(finished.errors));
            // Stops this writer at its first failure. Its remaining cards are never written, so
            // the totals checked later fail as well.
            return;
        }
        // A batch is stored in one piece: its positions follow one another.
        for (qint64 number = next; number <= last; ++number) {
            const qint64 position = positions[number - next].toLongLong();
            if (position != positions[0].toLongLong() + (number - next))
                log.failures
                    << QStringLiteral("batch of %1 %2 not in one piece").arg(writer).arg(next);
            log.reported.append({{writer, number}, position});
        }
        next = last + 1;
    }
}

struct DumpLog
{
    int dumps = 0;
    qint64 cardsRead = 0;
    QStringList failures;
    QHash<qint64, Origin> seenAt; // what the dumps showed at each position
};

// Checks one dump: the positions from 1 without a gap, every card whole, and every
// position showing the card earlier dumps showed there.
void checkDump(const ToolProcess::Finished& dump, DumpLog& log)
{
    ++log.dumps;
    if (!dump.ended || dump.code != 0) {
        log.failures << QStringLiteral("dump failed: %1").arg(QString::fromUtf8(dump.errors));
        return;
    }
    const QList<QByteArray> lines = dump.output.split('\n');
    // Counts only non-empty lines, so the first card is position 1.
    qint64 position = 0;
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        ++position;
        ++log.cardsRead;
        const std::optional<Origin> origin = GeneratedCards::originOfDumpLine(line);
        // The prefix check ties each line's printed position to its index, so a gap or reordering
        // in the dump counts as torn.
        if (!origin || !line.startsWith("{\"position\":" + QByteArray::number(position) + ',')) {
            log.failures << QStringLiteral("dump %1, card %2 torn: %3")
                                .arg(log.dumps)
                                .arg(position)
                                .arg(QString::fromUtf8(line.left(200)));
            // A torn line is not recorded, so it cannot become the reference for later dumps.
            continue;
        }
        // The first dump to show a position sets what it holds. Any later dump showing a different
        // card there means a stored card was moved or overwritten.
        const auto seen = log.seenAt.constFind(position);
        if (seen == log.seenAt.cend())
            log.seenAt.insert(position, *origin);
        else if (!(*seen == *origin))
            log.failures << QStringLiteral("position %1 changed its card").arg(position);
    }
}

} // namespace

class TestConcurrentWriters : public QObject
{
    Q_OBJECT

private slots:
    // Two programs append to one album at once while a third dumps it over and over: every
    // card lands once, whole, where its writer was told, and no reader ever sees half a card.
    void twoWritersAndAReader()
    {
        // Each writer writes 1000 cards unless the environment variable asks for more.
        const int perWriter = runSize("PELLICORA_RELIABILITY_CARDS", 1000);
        QTemporaryDir folder;
        const QString album = folder.filePath("Concorrenza.alb");
        AlbumFile(album).close();

        WriterLog logA;
        WriterLog logB;
        DumpLog dumps;
        // The only state shared between threads while they run; it tells the reader when the
        // writers are done.
        std::atomic<bool> writing = true;
        QElapsedTimer timer;
        timer.start();
        std::thread reader([&] {
            while (writing)
                checkDump(ToolProcess::run({"dump", album}), dumps);
            // One more dump after the flag clears guarantees a dump of the complete album. The
            // count check on seenAt below relies on it.
            checkDump(ToolProcess::run({"dump", album}), dumps);
        });
        std::thread writerA([&] { writeCards(u'A', perWriter, album, logA); });
        std::thread writerB([&] { writeCards(u'B', perWriter, album, logB); });
        writerA.join();
        writerB.join();
        // Cleared only after both writers have joined, so the final dump starts after the last
        // append has returned.
        writing = false;
        reader.join();
        const qint64 elapsed = timer.elapsed();

        QVERIFY2(logA.failures.isEmpty(), qPrintable(logA.failures.join('\n')));
        QVERIFY2(logB.failures.isEmpty(), qPrintable(logB.failures.join('\n')));
        QVERIFY2(dumps.failures.isEmpty(), qPrintable(dumps.failures.mid(0, 10).join('\n')));

        // The album: exactly the cards written, each once and whole, nothing after them.
        AlbumFile stored = AlbumFile::openForReading(album);
        // Exactly 2·perWriter records and no trailing partial record.
        QCOMPARE(stored.size(), qint64(2 * perWriter) * TScheda::Size);
        QHash<Origin, qint64> positionOf;
        QHash<QChar, qint64> lastNumber;
        QStringList problems;
        stored.scan([&](qint64 position, const TScheda& card) {
            const std::optional<Origin> origin = GeneratedCards::originOf(card);
            if (!origin)
                problems << QStringLiteral("card %1 is not whole").arg(position);
            else if (positionOf.contains(*origin))
                problems << QStringLiteral("card %1 stored twice").arg(position);
            // Each writer's cards follow its own order.
            else if (origin->number <= lastNumber.value(origin->writer, 0))
                problems << QStringLiteral("card %1 out of its writer's order").arg(position);
            else
                positionOf.insert(*origin, position);
            if (origin)
                lastNumber[origin->writer] = origin->number;
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 10).join('\n')));
        QCOMPARE(positionOf.size(), 2 * perWriter);

        for (const WriterLog* log : {&logA, &logB}) {
            QCOMPARE(log->reported.size(), perWriter);
            for (const Reported& reported : log->reported)
                QCOMPARE(positionOf.value(reported.origin), reported.position);
        }
        // Every card a dump showed must sit at that same position in the final album.
        for (auto it = dumps.seenAt.cbegin(); it != dumps.seenAt.cend(); ++it)
            QCOMPARE(positionOf.value(it.value()), it.key());
        QCOMPARE(dumps.seenAt.size(), 2 * perWriter); // the last dump saw every card

        qInfo("cards written %d, found %lld, each once and whole at its reported position; "
              "append calls %d, of which %d batches; dumps %d reading %lld cards, none torn; "
              "%lld ms",
              2 * perWriter, qint64(positionOf.size()), logA.calls + logB.calls,
              logA.batches + logB.batches, dumps.dumps, dumps.cardsRead, elapsed);
    }
};

// Runs the test without a GUI application object.
QTEST_GUILESS_MAIN(TestConcurrentWriters)
#include "tst_ConcurrentWriters.moc"
