/*
 * Tests AlbumFile, a file of fixed-size TScheda records. The checks cover: counting whole records,
 * a cursor numbered from 1, reads, writes, overwrites and appends, how each way of opening fails,
 * syncing a new file and its folder, whole-file and block scans, and locking against another
 * holder of flock. They also cover that a failed write leaves the bytes as they were. Helpers
 * build record bytes from fill characters, and OtherProgram acts as a second program with its own
 * descriptor. SystemCallFaults injects failed syncs, a full disk or absent locks and records
 * syncs; init removes the album and clears the faults before every test. Results are compared as
 * raw bytes through FileBytes.
 */
#include "SystemCallFaults.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A record whose every byte is value.
TScheda filled(char value)
{
    return TScheda::fromBytes(QByteArray(TScheda::Size, value));
}

// One record per fill character, joined; records("ab") is two records' worth of bytes.
QByteArray records(const QByteArray& fills)
{
    QByteArray bytes;
    for (char fill : fills)
        bytes += QByteArray(TScheda::Size, fill);
    return bytes;
}

// The same fills as TScheda objects, for appending several cards at once.
QList<TScheda> filledCards(const QByteArray& fills)
{
    QList<TScheda> cards;
    for (char fill : fills)
        cards += filled(fill);
    return cards;
}

// The three ways into an album file, by name.
void openAlbum(const QString& how, const QString& path)
{
    // The album is opened and the result discarded; only whether an IoError is thrown, and its
    // message, matter.
    if (how == "open-or-create") {
        const AlbumFile album(path);
    } else if (how == "reading") {
        AlbumFile::openForReading(path);
    } else if (how == "existing") {
        AlbumFile::openExisting(path);
    } else {
        // Any other name opens an existing album and refuses symbolic links.
        AlbumFile::openExisting(path, AlbumFile::Links::Refuse);
    }
}

// An operation by name; what a read gives back.
QByteArray operate(const QString& operation, AlbumFile& file)
{
    // Returns the append position or the count as decimal text, the record read as raw bytes, and
    // nothing for an overwrite.
    if (operation == "append")
        return QByteArray::number(file.append(filled('N')));
    if (operation == "overwrite") {
        file.overwrite(1, filled('N'));
        return {};
    }
    if (operation == "count")
        return QByteArray::number(file.count());
    if (operation == "read") {
        TScheda buffer;
        file.read(buffer);
        return buffer.bytes();
    }
    return {};
}

// Another program working on the album through a file description of its own.
class OtherProgram
{
public:
    // Opens the album with O_RDWR through its own open file description. Because flock locks
    // belong to the description, its locks compete with AlbumFile's even inside this process.
    explicit OtherProgram(const QString& path)
        : m_descriptor(::open(QFile::encodeName(path).constData(), O_RDWR))
    {
    }
    ~OtherProgram() { ::close(m_descriptor); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    bool lock(int operation) { return ::flock(m_descriptor, operation) == 0; }
    void unlock() { ::flock(m_descriptor, LOCK_UN); }
    // True only when every byte was written.
    bool write(qint64 offset, const QByteArray& bytes)
    {
        return ::pwrite(m_descriptor, bytes.constData(), size_t(bytes.size()), offset) ==
               bytes.size();
    }

private:
    int m_descriptor;
};

} // namespace

class TestAlbumFile : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves every test; init removes the album before each test.
    QTemporaryDir m_folder;
    QString album() const { return m_folder.filePath("Album.alb"); }

private slots:
    void init()
    {
        QFile::remove(album());
        // Clears faults left by an earlier test that failed before its own cleanup.
        SystemCallFaults::clear();
    }
    void cleanup() { SystemCallFaults::clear(); }

    void openOrCreateMakesAnEmptyAlbum()
    {
        AlbumFile file(album());
        QVERIFY(QFile::exists(album()));
        QCOMPARE(file.size(), 0);
        QCOMPARE(file.count(), 0);
        QVERIFY(!file.hasPartialRecord());
    }

    void openOrCreateKeepsAnExistingAlbum()
    {
        QVERIFY(FileBytes::write(album(), records("ab")));
        {
            AlbumFile file(album());
            QCOMPARE(file.count(), 2);
        }
        QCOMPARE(FileBytes::read(album()), records("ab"));
    }

    // One record is 3548 bytes. So 3549 bytes hold one card plus a partial record, 7095 bytes (2 *
    // 3548 - 1) still hold only one, and 7096 hold two.
    void countsWholeRecords_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("partial");
        QTest::newRow("empty") << 0 << 0 << false;
        QTest::newRow("less than one") << 100 << 0 << true;
        QTest::newRow("one") << 3548 << 1 << false;
        QTest::newRow("one and a byte") << 3549 << 1 << true;
        QTest::newRow("one byte short of two") << 7095 << 1 << true;
        QTest::newRow("two") << 7096 << 2 << false;
    }
    void countsWholeRecords()
    {
        QFETCH(int, bytes);
        QFETCH(int, count);
        QFETCH(bool, partial);
        QVERIFY(FileBytes::write(album(), QByteArray(bytes, 'x')));
        const AlbumFile file = AlbumFile::openForReading(album());
        QCOMPARE(file.size(), bytes);
        QCOMPARE(file.count(), count);
        QCOMPARE(file.hasPartialRecord(), partial);
    }

    // The cursor counts cards as every other position does: the first card is 1.
    void cursorCountsFromOne_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("read"); // empty: no card there
        QTest::newRow("0") << 0 << QByteArray();
        QTest::newRow("first") << 1 << QByteArray("a");
        QTest::newRow("last") << 3 << QByteArray("c");
        QTest::newRow("one past the last") << 4 << QByteArray();
    }
    void cursorCountsFromOne()
    {
        QFETCH(int, position);
        QFETCH(QByteArray, read);
        QVERIFY(FileBytes::write(album(), records("abc")));
        AlbumFile file(album());
        // A freshly opened album has its cursor on card 1.
        QCOMPARE(file.position(), 1);
        TScheda buffer;
        // Position 0, or one past the last card, is not a card: either the seek or the read must
        // throw.
        if (read.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(IoError, {
                file.seek(position);
                file.read(buffer);
            });
            return;
        }
        file.seek(position);
        file.read(buffer);
        QCOMPARE(buffer.bytes(), filled(read[0]).bytes());
    }

    void writesReadsAndTracksPosition()
    {
        AlbumFile file(album());
        for (char fill : QByteArray("abc")) {
            file.write(filled(fill));
            QCOMPARE(file.position(), fill - 'a' + 2); // the card after the one written
        }
        file.seek(2);
        QCOMPARE(file.position(), 2);
        TScheda buffer;
        file.read(buffer);
        QCOMPARE(buffer.bytes(), filled('b').bytes());
        QCOMPARE(file.position(), 3);
        file.close();
        QCOMPARE(FileBytes::read(album()), records("abc"));
    }

    void readFailsWithoutAWholeRecord_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("position");
        QTest::newRow("empty album") << QByteArray() << 1;
        // One card and the cursor on card 2: there is nothing whole to read there.
        QTest::newRow("past the end") << records("a") << 2;
        QTest::newRow("partial record") << records("a") + QByteArray(100, 'p') << 2;
        // 3547 bytes, one short of a record, hold no whole card at all.
        QTest::newRow("only a partial record") << QByteArray(3547, 'p') << 1;
    }
    void readFailsWithoutAWholeRecord()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, position);
        QVERIFY(FileBytes::write(album(), content));
        AlbumFile file(album());
        file.seek(position);
        TScheda buffer;
        QVERIFY_THROWS_EXCEPTION(IoError, file.read(buffer));
        // A failed read changes nothing on disk.
        QCOMPARE(FileBytes::read(album()), content);
    }

    void overwriteLeavesOtherRecordsUnchanged_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("seek and write") << false;
        QTest::newRow("overwrite") << true;
    }
    // Both routes must replace only card 2, keep the partial tail after card 3, and leave the
    // cursor on card 3.
    void overwriteLeavesOtherRecordsUnchanged()
    {
        QFETCH(bool, locked);
        const QByteArray tail(100, 'p');
        QVERIFY(FileBytes::write(album(), records("abc") + tail));
        {
            AlbumFile file(album());
            if (locked) {
                file.overwrite(2, filled('X'));
            } else {
                file.seek(2);
                file.write(filled('X'));
            }
            QCOMPARE(file.position(), 3);
        }
        QCOMPARE(FileBytes::read(album()), records("aXc") + tail);
    }

    void overwriteOnlyExistingCards_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -1;
        // With two cards and 10 extra bytes, position 3 is the partial record, which does not
        // count as an existing card.
        QTest::newRow("the partial record after the last") << 3;
    }
    void overwriteOnlyExistingCards()
    {
        QFETCH(int, position);
        const QByteArray content = records("ab") + QByteArray(10, 'p');
        QVERIFY(FileBytes::write(album(), content));
        AlbumFile file(album());
        QVERIFY_THROWS_EXCEPTION(IoError, file.overwrite(position, filled('X')));
        QCOMPARE(FileBytes::read(album()), content);
    }

    // Writing at card 3 of a one-card album would leave card 2 missing. The seek is accepted, but
    // the write throws and the file stays as it was.
    void writeNeverLeavesAGap()
    {
        QVERIFY(FileBytes::write(album(), records("a")));
        AlbumFile file(album());
        file.seek(3);
        QVERIFY_THROWS_EXCEPTION(IoError, file.write(filled('X')));
        QCOMPARE(FileBytes::read(album()), records("a"));
    }

    void appendAddsRecordsAtTheEnd_data()
    {
        QTest::addColumn<QByteArray>("cards");
        QTest::addColumn<int>("tail");
        QTest::addColumn<QByteArray>("added");
        QTest::newRow("empty album") << QByteArray() << 0 << QByteArray("N");
        QTest::newRow("one card") << QByteArray("a") << 0 << QByteArray("N");
        QTest::newRow("three cards") << QByteArray("abc") << 0 << QByteArray("N");
        // The new card takes the place of the partial record, so it is the count plus one.
        QTest::newRow("partial record") << QByteArray("ab") << 1000 << QByteArray("N");
        // An album of only 3547 bytes has no cards, so append returns 1 and its card replaces
        // those bytes.
        QTest::newRow("only a partial record") << QByteArray() << 3547 << QByteArray("N");
        QTest::newRow("several at once") << QByteArray("ab") << 0 << QByteArray("NOP");
        QTest::newRow("several onto a partial record") << QByteArray("a") << 10 << QByteArray("NO");
        // Appending nothing still returns the count plus one and leaves the album unchanged.
        QTest::newRow("none") << QByteArray("a") << 0 << QByteArray();
    }
    void appendAddsRecordsAtTheEnd()
    {
        QFETCH(QByteArray, cards);
        QFETCH(int, tail);
        QFETCH(QByteArray, added);
        QVERIFY(FileBytes::write(album(), records(cards) + QByteArray(tail, 'p')));
        AlbumFile file(album());
        // append returns the position of the first card it added. The cursor ends after the last
        // one. For example, "ab" with a 1000-byte tail and "N" added returns 3 and leaves exactly
        // records("abN").
        QCOMPARE(file.append(filledCards(added)), cards.size() + 1);
        QCOMPARE(file.position(), cards.size() + added.size() + 1);
        file.close();
        QCOMPARE(FileBytes::read(album()), records(cards + added));
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cause");
        // Each cause is tried with each of the three ways of opening. The message must contain the
        // Italian text given in the row.
        for (const char* how : {"open-or-create", "reading", "existing"}) {
            QTest::addRow("%s, missing folder", how) << how << "missing/Album.alb"
                                                     << "non esiste";
            QTest::addRow("%s, a folder", how) << how << "folder.alb"
                                               << "è una cartella";
            QTest::addRow("%s, a FIFO", how) << how << "fifo.alb"
                                             << "non è un file regolare";
            QTest::addRow("%s, a loop of links", how) << how << "loop.alb"
                                                      << "troppi collegamenti simbolici";
            // A single name 300 characters long exceeds the longest file name Linux allows.
            QTest::addRow("%s, name too long", how) << how << QString(300, 'n') + ".alb"
                                                    << "nome troppo lungo";
        }
        QTest::addRow("reading, missing file") << "reading"
                                               << "Nuovo.alb"
                                               << "l'archivio non esiste";
        QTest::addRow("existing, missing file") << "existing"
                                                << "Nuovo.alb"
                                                << "l'archivio non esiste";
        // Only the opening that refuses links rejects link.alb, which points to the real album.
        QTest::addRow("existing without links, a link") << "existing without links"
                                                        << "link.alb"
                                                        << "è un collegamento simbolico";
    }
    void openFailures()
    {
        QFETCH(QString, how);
        QFETCH(QString, name);
        QFETCH(QString, cause);
        // The real album holds one card and must come through every failed opening unchanged.
        QVERIFY(FileBytes::write(album(), records("a")));
        const QDir folder(m_folder.path());
        QVERIFY(folder.mkpath("folder.alb"));
        QVERIFY(QFile::link(album(), folder.filePath("link.alb")));
        // loop.alb is a link that points to itself.
        QVERIFY(QFile::link(folder.filePath("loop.alb"), folder.filePath("loop.alb")));
        const QByteArray fifo = QFile::encodeName(folder.filePath("fifo.alb"));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        // Removes the link, the loop and the FIFO even when a check returns early. folder.alb may
        // stay, since mkpath accepts a folder that already exists.
        const auto tidy = qScopeGuard([&folder] {
            for (const char* made : {"link.alb", "loop.alb", "fifo.alb"})
                QFile::remove(folder.filePath(made));
        });

        const QString path = m_folder.filePath(name);
        // The opening runs on its own thread, because opening a FIFO for reading can block until a
        // writer appears; the main thread waits at most 10 s.
        auto opening = std::async(std::launch::async, [&how, &path]() -> QString {
            try {
                openAlbum(how, path);
                return {};
            } catch (const IoError& error) {
                return QString::fromUtf8(error.what());
            }
        });
        if (opening.wait_for(10s) != std::future_status::ready) {
            // A writer lets a reader blocked on the FIFO go.
            ::close(::open(fifo.constData(), O_WRONLY | O_NONBLOCK));
            opening.wait();
            QFAIL("opening hangs");
        }
        const QString error = opening.get();
        // The message names both the path and the cause.
        QVERIFY2(error.contains(path), qPrintable(error));
        QVERIFY2(error.contains(cause), qPrintable(error));
        // No regular file is created at the path, except through a link that was already there.
        QVERIFY(!QFileInfo(path).isFile() || QFileInfo(path).isSymLink());
        QCOMPARE(FileBytes::read(album()), records("a"));
    }

    // Creating the album syncs the new file and then its folder. Opening an album that already
    // exists syncs nothing.
    void newAlbumIsSyncedWithItsFolder()
    {
        SystemCallFaults::clear();
        {
            const AlbumFile file(album());
        }
        // The expected paths are canonical, because the recorded paths come from /proc and have
        // their links resolved.
        const QString folder = QFileInfo(m_folder.path()).canonicalFilePath();
        QCOMPARE(SystemCallFaults::synced(), (QStringList{folder + "/Album.alb", folder}));
        SystemCallFaults::clear();
        {
            const AlbumFile file(album());
        }
        QCOMPARE(SystemCallFaults::synced(), QStringList());
    }

    void scanVisitsEveryWholeRecordInOrder_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("partial"); // bytes after the last whole record
        QTest::newRow("empty album") << 0 << 0;
        QTest::newRow("only a partial record") << 0 << 3547;
        QTest::newRow("one card and a partial record") << 1 << 100;
        // 1182 cards is what the row calls exactly one block; 2500 cards and 7 extra bytes span
        // several blocks and end on a partial record.
        QTest::newRow("exactly one block") << 1182 << 0;
        QTest::newRow("across blocks") << 2500 << 7;
    }
    void scanVisitsEveryWholeRecordInOrder()
    {
        QFETCH(int, cards);
        QFETCH(int, partial);
        QByteArray bytes;
        for (int i = 0; i < cards; ++i) {
            TScheda card;
            card.setText(SchedaField::Titolo, QString::number(i + 1));
            // Each card gets its number as the title and i % 200 'd' characters in Desc03, so
            // cards differ from one another.
            card.setText(SchedaField::Desc03, QString(i % 200, 'd'));
            bytes += card.bytes();
        }
        QVERIFY(FileBytes::write(album(), bytes + QByteArray(partial, 'p')));

        AlbumFile file = AlbumFile::openForReading(album());
        int visited = 0;
        // scan visits positions 1 to count in order and leaves the cursor one past the last card.
        file.scan([&](int position, const TScheda& card) {
            ++visited;
            QCOMPARE(position, visited);
            QCOMPARE(card.bytes(),
                     bytes.mid(qsizetype(position - 1) * TScheda::Size, TScheda::Size));
        });
        QCOMPARE(visited, cards);
        QCOMPARE(file.position(), cards + 1);

        // Block by block: the blocks follow one another and hold the same cards.
        qint64 next = 1;
        QByteArray joined;
        // Each block reports the position of its first card. Blocks are never empty, each starts
        // where the previous one ended, and joined together they give the bytes of every whole
        // card.
        file.scanBlocks([&](qint64 first, std::span<const TScheda> block) {
            QCOMPARE(first, next);
            QVERIFY(!block.empty());
            next += qint64(block.size());
            // The block's cards are read as one run of TScheda::Size-byte records starting at the
            // first card's data.
            joined += QByteArray(block.front().data(), qsizetype(block.size()) * TScheda::Size);
        });
        QCOMPARE(joined, bytes);
        QCOMPARE(file.position(), cards + 1);
    }

    void scanReadsFromTheFirstCard()
    {
        QVERIFY(FileBytes::write(album(), records("abc")));
        AlbumFile file(album());
        // The scan starts from card 1 whatever the cursor says.
        file.seek(3);
        QByteArray seen;
        file.scan([&](int, const TScheda& card) { seen += card.data()[0]; });
        QCOMPARE(seen, QByteArray("abc"));
    }

    // An album opened for reading refuses both write and append, and its bytes stay as they were.
    void readOnlyAlbumIsNeverChanged()
    {
        QVERIFY(FileBytes::write(album(), records("a")));
        AlbumFile file = AlbumFile::openForReading(album());
        QVERIFY_THROWS_EXCEPTION(IoError, file.write(filled('X')));
        QVERIFY_THROWS_EXCEPTION(IoError, file.append(filled('X')));
        QCOMPARE(FileBytes::read(album()), records("a"));
    }

    void writersWaitForTheLock_data()
    {
        QTest::addColumn<QByteArray>("appended"); // empty: card 1 overwritten instead
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("append") << QByteArray("N") << records("aN");
        QTest::newRow("append several") << QByteArray("NOP") << records("aNOP");
        QTest::newRow("overwrite") << QByteArray() << records("N");
    }
    // The other program holds an exclusive lock. The writer thread must still be waiting after 300
    // ms with the file untouched, and must finish once the lock is released.
    void writersWaitForTheLock()
    {
        QFETCH(QByteArray, appended);
        QFETCH(QByteArray, result);
        QVERIFY(FileBytes::write(album(), records("a")));
        OtherProgram other(album());
        QVERIFY(other.lock(LOCK_EX));

        auto writer = std::async(std::launch::async, [&] {
            AlbumFile file(album());
            if (appended.isEmpty())
                file.overwrite(1, filled('N'));
            else
                file.append(filledCards(appended));
        });
        {
            // Released before the writer is waited for, also when a check fails.
            const auto release = qScopeGuard([&other] { other.unlock(); });
            QCOMPARE(writer.wait_for(300ms), std::future_status::timeout);
            QCOMPARE(FileBytes::read(album()), records("a"));
        }
        writer.get();
        QCOMPARE(FileBytes::read(album()), result);
        // Released when the operation ends.
        QVERIFY(other.lock(LOCK_EX | LOCK_NB));
    }

    // Writers are refused under any lock held by the other program. Reads and counts are refused
    // only under an exclusive lock and go through under a shared one.
    void lockWaitIsBounded_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("refused");
        QTest::newRow("append, a writer holds") << "append" << LOCK_EX << true;
        QTest::newRow("append, a reader holds") << "append" << LOCK_SH << true;
        QTest::newRow("overwrite, a writer holds") << "overwrite" << LOCK_EX << true;
        QTest::newRow("read, a writer holds") << "read" << LOCK_EX << true;
        QTest::newRow("count, a writer holds") << "count" << LOCK_EX << true;
        QTest::newRow("read, a reader holds") << "read" << LOCK_SH << false;
        QTest::newRow("count, a reader holds") << "count" << LOCK_SH << false;
    }
    void lockWaitIsBounded()
    {
        QFETCH(QString, operation);
        QFETCH(int, held);
        QFETCH(bool, refused);
        QVERIFY(FileBytes::write(album(), records("a")));
        OtherProgram other(album());
        QVERIFY(other.lock(held));

        auto attempt = std::async(std::launch::async, [&] {
            AlbumFile file(album());
            // After waiting 200 ms for the lock, the operation throws an IoError whose message
            // contains "in uso". The thread returns true only for that error.
            file.setLockWait(200ms);
            try {
                operate(operation, file);
                return false;
            } catch (const IoError& error) {
                return QString::fromUtf8(error.what()).contains("in uso");
            }
        });
        // If the attempt is still running after 10 s, the other program's lock is released so the
        // thread can end before the test fails.
        if (attempt.wait_for(10s) != std::future_status::ready) {
            other.unlock();
            attempt.wait();
            QFAIL("still waiting for the lock");
        }
        QCOMPARE(attempt.get(), refused);
        QCOMPARE(FileBytes::read(album()), records("a"));
    }

    // A reader never sees a record or an append that another program is half-way through.
    void readersWaitForAWholeWrite_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("seen");
        QTest::newRow("read") << "read" << records("N");
        QTest::newRow("count") << "count" << QByteArray("3");
    }
    // The other program writes half of card 1, all of card 2 and 10 bytes of card 3, all under its
    // exclusive lock. The reader must still be waiting after 300 ms. Once the writes are completed
    // and the lock is released, it sees the whole card 1 or a count of 3.
    void readersWaitForAWholeWrite()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, seen);
        // Half of a 3548-byte record is 1774 bytes.
        constexpr int Half = TScheda::Size / 2;
        QVERIFY(FileBytes::write(album(), records("a")));
        OtherProgram other(album());
        QVERIFY(other.lock(LOCK_EX));
        // Half-way through overwriting card 1 and appending cards 2 and 3.
        QVERIFY(other.write(0, QByteArray(Half, 'N')));
        QVERIFY(other.write(TScheda::Size, records("b") + QByteArray(10, 'c')));

        auto reading = std::async(std::launch::async, [&] {
            AlbumFile file(album());
            return operate(operation, file);
        });
        {
            const auto release = qScopeGuard([&other] { other.unlock(); });
            QCOMPARE(reading.wait_for(300ms), std::future_status::timeout);
            QVERIFY(other.write(Half, QByteArray(TScheda::Size - Half, 'N')));
            QVERIFY(other.write(2 * TScheda::Size, records("c")));
        }
        QCOMPARE(reading.get(), seen);
    }

    void goesOnWhereTheFileSystemHasNoLocks_data()
    {
        QTest::addColumn<int>("error");
        QTest::newRow("ENOLCK") << ENOLCK;
        QTest::newRow("EOPNOTSUPP") << EOPNOTSUPP;
    }
    // Both errors are taken as a file system without locks: append, overwrite, read and count all
    // go ahead unlocked.
    void goesOnWhereTheFileSystemHasNoLocks()
    {
        QFETCH(int, error);
        QVERIFY(FileBytes::write(album(), records("a")));
        SystemCallFaults::failLocks(error);
        AlbumFile file(album());
        QCOMPARE(file.append(filled('N')), 2);
        file.overwrite(1, filled('M'));
        file.seek(1);
        QCOMPARE(operate("read", file), records("M"));
        QCOMPARE(file.count(), 2);
        QCOMPARE(FileBytes::read(album()), records("MN"));
    }

    // What the editor's save does when another editor may have saved the same card since it
    // was read.
    void overwriteIfUnchanged_data()
    {
        QTest::addColumn<QByteArray>("between"); // what the other editor saved meanwhile
        QTest::addColumn<bool>("overwritten");
        QTest::newRow("nobody else saved") << QByteArray() << true;
        QTest::newRow("the other editor saved") << QByteArray("O") << false;
        // The comparison is of content: if the other editor saved identical bytes, the card still
        // counts as unchanged.
        QTest::newRow("the other editor saved the same bytes") << QByteArray("b") << true;
    }
    // mine reads card 2 first. theirs may then save card 2. Finally mine writes only if card 2
    // still holds the bytes mine read, otherwise it reports Changed.
    void overwriteIfUnchanged()
    {
        QFETCH(QByteArray, between);
        QFETCH(bool, overwritten);
        QVERIFY(FileBytes::write(album(), records("abc")));
        AlbumFile mine(album());
        AlbumFile theirs(album());
        TScheda read;
        mine.seek(2);
        mine.read(read);
        if (!between.isEmpty()) {
            TScheda theirRead;
            theirs.seek(2);
            theirs.read(theirRead);
            QCOMPARE(theirs.overwriteIfUnchanged(2, theirRead, filled(between[0])),
                     AlbumFile::OverwriteOutcome::Overwritten);
        }
        QCOMPARE(mine.overwriteIfUnchanged(2, read, filled('M')),
                 overwritten ? AlbumFile::OverwriteOutcome::Overwritten
                             : AlbumFile::OverwriteOutcome::Changed);
        const char second = overwritten ? 'M' : between[0];
        QCOMPARE(FileBytes::read(album()), records(QByteArray("a") + second + "c"));
        // The cursor moves past card 2 whether the save was made or refused.
        QCOMPARE(mine.position(), 3);
    }

    void overwriteIfUnchangedOnlyExistingCards()
    {
        QVERIFY(FileBytes::write(album(), records("a")));
        AlbumFile file(album());
        // Card 2 does not exist in a one-card album, so the call throws and nothing is written.
        QVERIFY_THROWS_EXCEPTION(IoError, file.overwriteIfUnchanged(2, filled('a'), filled('X')));
        QCOMPARE(FileBytes::read(album()), records("a"));
    }

    // The card and its photo are saved as one step: the other editor waits for both.
    void lockCoversSeveralSteps()
    {
        QVERIFY(FileBytes::write(album(), records("ab")));
        const QString photo = m_folder.filePath("Album_Foto_2.jpg");
        AlbumFile mine(album());
        AlbumFile theirs(album());
        theirs.setLockWait(100ms);
        TScheda buffer;
        {
            // The Lock lasts until the end of the block. Meanwhile this handle's own reads and
            // writes go ahead, and the other handle's attempts fail after its 100 ms wait.
            const AlbumFile::Lock lock = mine.lockExclusive();
            mine.seek(2);
            mine.read(buffer);
            QCOMPARE(mine.overwriteIfUnchanged(2, buffer, filled('M')),
                     AlbumFile::OverwriteOutcome::Overwritten);
            QCOMPARE(mine.append(filled('N')), 3);
            // The photo is written while the lock is held; it stands for the second step of the
            // save.
            QVERIFY(FileBytes::write(photo, "foto"));
            theirs.seek(2);
            QVERIFY_THROWS_EXCEPTION(IoError, theirs.read(buffer));
            QVERIFY_THROWS_EXCEPTION(IoError, theirs.overwrite(2, filled('O')));
            QVERIFY_THROWS_EXCEPTION(IoError, theirs.append(filled('O')));
        }
        theirs.seek(2);
        theirs.read(buffer);
        QCOMPARE(buffer.bytes(), filled('M').bytes());
        QCOMPARE(FileBytes::read(album()), records("aMN"));
    }

    // With its own shared lock held, the handle can still count but cannot append.
    void noWritingUnderTheReadLock()
    {
        QVERIFY(FileBytes::write(album(), records("a")));
        AlbumFile file(album());
        const AlbumFile::Lock lock = file.lockShared();
        QCOMPARE(file.count(), 1);
        QVERIFY_THROWS_EXCEPTION(IoError, file.append(filled('N')));
        QCOMPARE(FileBytes::read(album()), records("a"));
    }

    // A card is either saved at its position or not in the album: a second save never
    // stores it twice.
    void failedWriteLeavesTheAlbumAsItWas_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("cards");
        QTest::addColumn<int>("tail");
        QTest::addColumn<QString>("fault");
        QTest::newRow("append, sync fails") << "append" << QByteArray("ab") << 0 << "sync";
        // Tails of 100 bytes test that a failed append also restores a partial record that was
        // there.
        QTest::newRow("append onto a partial record, sync fails")
            << "append" << QByteArray("ab") << 100 << "sync";
        QTest::newRow("append several, disk full after one")
            << "append several" << QByteArray("ab") << 0 << "space";
        QTest::newRow("append several onto a partial record, disk full")
            << "append several" << QByteArray("a") << 100 << "space";
        QTest::newRow("overwrite, sync fails") << "overwrite" << QByteArray("ab") << 0 << "sync";
    }
    void failedWriteLeavesTheAlbumAsItWas()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, cards);
        QFETCH(int, tail);
        QFETCH(QString, fault);
        const QByteArray before = records(cards) + QByteArray(tail, 'p');
        QVERIFY(FileBytes::write(album(), before));
        AlbumFile file(album());
        if (fault == "sync")
            SystemCallFaults::failSyncs(album(), EIO);
        else
            SystemCallFaults::failWrites(album(), ENOSPC, (cards.size() + 1) * TScheda::Size + 10);
        try {
            if (operation == "overwrite")
                file.overwrite(1, filled('N'));
            else
                file.append(filledCards(operation == "append" ? "N" : "NOP"));
            QFAIL("written");
        } catch (const IoError& error) {
            const QString cause =
                fault == "sync" ? "errore di lettura o scrittura" : "spazio esaurito sul disco";
            QVERIFY2(QString::fromUtf8(error.what()).contains(cause), error.what());
        }
        // The bytes are exactly as before, partial tail included.
        QCOMPARE(FileBytes::read(album()), before);

        // With the faults cleared, a retry saves the card once at count plus one, which shows the
        // failed attempt left no trace. A successful append replaces the partial tail.
        SystemCallFaults::clear();
        if (operation == "overwrite") {
            file.overwrite(1, filled('N'));
            QCOMPARE(FileBytes::read(album()), records("N" + cards.sliced(1)));
        } else {
            QCOMPARE(file.append(filled('N')), cards.size() + 1);
            QCOMPARE(FileBytes::read(album()), records(cards + "N"));
        }
    }

    void countsPastTheRangeOfInt()
    {
        // 2^31 cards, one more than the largest int. The file is sized with resize, and the test
        // is skipped when the file system refuses a file that large.
        const qint64 cards = qint64(1) << 31;
        {
            QFile file(album());
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (!file.resize(cards * TScheda::Size))
                QSKIP("the file system holds no file that large");
        }
        AlbumFile file(album());
        QCOMPARE(file.count(), cards);
        QCOMPARE(file.append(filled('N')), cards + 1);
        QCOMPARE(file.position(), cards + 2);
        QCOMPARE(file.size(), (cards + 1) * TScheda::Size);
        file.seek(cards + 1);
        QCOMPARE(operate("read", file), records("N"));
    }
};

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestAlbumFile)
#include "tst_AlbumFile.moc"
