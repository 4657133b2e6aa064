#include "RunSize.h"
#include "ToolProcess.h"
#include "outputs/ExportTable.h"
#include "search/AlbumSearch.h"
#include "search/HitLookup.h"
#include "search/SummaryLine.h"
#include "storage/IoError.h"
#include "support/FileBytes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

const QString Changed =
    QStringLiteral("l'archivio è stato modificato da un altro programma durante la lettura");

TScheda numberedCard(int number)
{
    TScheda card;
    card.setText(SchedaField::Titolo, QStringLiteral("Scheda %1").arg(number, 5, 10, QChar(u'0')));
    card.setText(SchedaField::Location, QStringLiteral("Roma"));
    card.setText(SchedaField::Note, QString(number % 400, u'n'));
    return card;
}

// What another program does to the album without taking its lock, over and over until
// stopped: cuts it to a random length and writes the lost part back a moment later, or
// copies the whole album over it as cp does (emptied, then written anew).
struct Shrinker
{
    QString album;
    QByteArray bytes; // the album's whole content
    std::atomic<bool> running = true;
    int cuts = 0;
    int copies = 0;
    QStringList failures;

    void run()
    {
        QRandomGenerator random(7);
        const QByteArray path = QFile::encodeName(album);
        while (running) {
            const int descriptor = ::open(path.constData(), O_WRONLY);
            if (random.bounded(4) == 0) {
                ++copies;
                if (::ftruncate(descriptor, 0) != 0 || !writeFrom(descriptor, 0))
                    failures << QStringLiteral("copy over the album failed");
            } else {
                ++cuts;
                const qint64 cut = random.bounded(bytes.size());
                if (::ftruncate(descriptor, cut) != 0)
                    failures << QStringLiteral("cut failed");
                std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(3000)));
                if (!writeFrom(descriptor, cut))
                    failures << QStringLiteral("restoring the cut failed");
            }
            ::close(descriptor);
            std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(2000)));
        }
    }

    bool writeFrom(int descriptor, qint64 offset)
    {
        constexpr qint64 Chunk = 1 << 20;
        for (qint64 at = offset; at < bytes.size(); at += Chunk) {
            const qint64 size = std::min(Chunk, bytes.size() - at);
            if (::pwrite(descriptor, bytes.constData() + at, size_t(size), at) != size)
                return false;
        }
        return true;
    }
};

struct Tally
{
    int whole = 0;   // scans that ended with a result
    int changed = 0; // scans that reported the album changed under them
    QStringList failures;

    void failure(const QString& scan, const QString& what)
    {
        failures << scan + QStringLiteral(": ") + what.left(300);
    }
    void refused(const QString& scan, const QString& message)
    {
        if (message.contains(Changed))
            ++changed;
        else
            failure(scan, QStringLiteral("unexpected refusal: ") + message);
    }
};

} // namespace

// Another program shortens the album while the search and the export read it, ignoring the
// album's lock: every scan ends with a whole result or says the album changed; none crashes.
class TestShrinkingAlbum : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString album() const { return m_folder.filePath("Accorciato.alb"); }
    QList<QString> m_lines; // the summary line of each card, in list order

    // The search's output for the first cards of the album, as many as it listed.
    void checkSearchOutput(const QByteArray& output, Tally& tally)
    {
        const QList<QByteArray> lines = output.split('\n');
        static const QRegularExpression countLine(
            QStringLiteral("^Il presente riepilogo contiene (\\d+) schede\\.$"));
        const auto match = countLine.match(QString::fromUtf8(lines.value(lines.size() - 2)));
        const qsizetype listed = match.hasMatch() ? match.captured(1).toLongLong() : -1;
        if (listed < 0 || listed > m_lines.size() || lines.size() != listed + 2) {
            tally.failure(QStringLiteral("search"), QStringLiteral("count line missing or wrong"));
            return;
        }
        for (qsizetype i = 0; i < listed; ++i) {
            if (lines[i] != m_lines[i].toUtf8()) {
                tally.failure(QStringLiteral("search"),
                              QStringLiteral("hit %1 is not card %1").arg(i + 1));
                return;
            }
        }
        ++tally.whole;
    }

    // The sheet's rows are the first cards of the album, in order.
    void checkSheet(const QByteArray& sheet, Tally& tally)
    {
        static const QRegularExpression title(
            QStringLiteral("<tr><td style=\"text-align: left;\">([^<]*)</td>"));
        qsizetype row = 0;
        bool emptyRows = false;
        for (auto it = title.globalMatch(QString::fromLatin1(sheet)); it.hasNext();) {
            const QString cell = it.next().captured(1);
            if (cell.isEmpty()) {
                emptyRows = true; // an album of no card gives ten empty rows
            } else if (emptyRows ||
                       cell != QStringLiteral("Scheda %1").arg(++row, 5, 10, QChar(u'0'))) {
                tally.failure(QStringLiteral("export"),
                              QStringLiteral("row %1 is not card %1 but %2").arg(row).arg(cell));
                return;
            }
        }
        if (!sheet.endsWith("</table></body></html>"))
            tally.failure(QStringLiteral("export"), QStringLiteral("sheet not whole"));
        else
            ++tally.whole;
    }

    // The export window's grid: a row with a number holds that card, never one read from a
    // page the album no longer had.
    void checkGrid(const ExportTable& table, Tally& tally)
    {
        for (int row = 0; row < table.rowCount(); ++row) {
            const QString number = table.data(table.index(row, colNum)).toString();
            if (number.isEmpty())
                break;
            if (table.albumBytes(row, colTitolo) != m_lines[row].left(12).toLatin1()) {
                tally.failure(QStringLiteral("export grid"),
                              QStringLiteral("row %1 is not card %1").arg(row + 1));
                return;
            }
        }
    }

private slots:
    void scansSurviveTheAlbumShrinking()
    {
        const int cards = runSize("PELLICORA_RELIABILITY_SHRINK_CARDS", 20000);
        const int rounds = runSize("PELLICORA_RELIABILITY_SHRINK_ROUNDS", 100);
        Shrinker shrinker;
        shrinker.album = album();
        for (int number = 1; number <= cards; ++number) {
            const TScheda card = numberedCard(number);
            shrinker.bytes += card.bytes();
            m_lines << SummaryLine::of(card);
        }
        QVERIFY(FileBytes::write(album(), shrinker.bytes));
        const QString sheet = m_folder.filePath("foglio.xls");

        QElapsedTimer timer;
        timer.start();
        Tally search;
        Tally exported;
        Tally window;
        std::thread other([&shrinker] { shrinker.run(); });
        for (int round = 0; round < rounds; ++round) {
            const ToolProcess::Finished found = ToolProcess::run({"search", album()});
            if (!found.ended)
                search.failure(QStringLiteral("search"), QStringLiteral("ended by a signal"));
            else if (found.code == 0)
                checkSearchOutput(found.output, search);
            else
                search.refused(QStringLiteral("search"), QString::fromUtf8(found.errors));

            const ToolProcess::Finished written = ToolProcess::run({"export", album(), sheet});
            if (!written.ended)
                exported.failure(QStringLiteral("export"), QStringLiteral("ended by a signal"));
            else if (written.code == 0)
                checkSheet(FileBytes::read(sheet), exported);
            else
                exported.refused(QStringLiteral("export"), QString::fromUtf8(written.errors));

            // The windows' scans, in this process: the find window's search, a hit opened
            // again, the export window's grid.
            try {
                const AlbumSearch::Result result = AlbumSearch::run(album(), {});
                if (result.lines != m_lines.mid(0, result.lines.size()))
                    window.failure(QStringLiteral("find window"), QStringLiteral("wrong hits"));
                else
                    ++window.whole;
            } catch (const IoError& error) {
                window.refused(QStringLiteral("find window"), QString::fromUtf8(error.what()));
            }
            try {
                const auto hit = HitLookup::lastCardOf(album(), m_lines.constFirst());
                if (hit && hit->position != 1)
                    window.failure(QStringLiteral("hit"), QStringLiteral("wrong card"));
                else
                    ++window.whole;
            } catch (const IoError& error) {
                window.refused(QStringLiteral("hit"), QString::fromUtf8(error.what()));
            }
            ExportTable table;
            if (table.fill(album()))
                ++window.whole;
            else
                ++window.changed; // the grid says no more; its log gives the cause
            checkGrid(table, window);
        }
        shrinker.running = false;
        other.join();
        const qint64 elapsed = timer.elapsed();

        QVERIFY2(shrinker.failures.isEmpty(), qPrintable(shrinker.failures.join('\n')));
        for (const Tally* tally : {&search, &exported, &window})
            QVERIFY2(tally->failures.isEmpty(), qPrintable(tally->failures.mid(0, 10).join('\n')));
        // The album was cut under the scans, not only between them.
        QVERIFY(search.changed + exported.changed + window.changed > 0);
        qInfo("album of %d cards cut %d times and copied over %d times; search: %d whole, "
              "%d changed; export: %d whole, %d changed; windows' scans: %d whole, %d changed; "
              "no crash; %lld ms",
              cards, shrinker.cuts, shrinker.copies, search.whole, search.changed, exported.whole,
              exported.changed, window.whole, window.changed, elapsed);
    }
};

QTEST_GUILESS_MAIN(TestShrinkingAlbum)
#include "tst_ShrinkingAlbum.moc"
