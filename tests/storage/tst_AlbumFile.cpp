#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TScheda filled(char value)
{
    return TScheda::fromBytes(QByteArray(TScheda::Size, value));
}

QByteArray records(const QByteArray& fills)
{
    QByteArray bytes;
    for (char fill : fills)
        bytes += QByteArray(TScheda::Size, fill);
    return bytes;
}

QList<TScheda> filledCards(const QByteArray& fills)
{
    QList<TScheda> cards;
    for (char fill : fills)
        cards += filled(fill);
    return cards;
}

// Whether the system lists a process blocked waiting for a lock on the file.
bool someoneWaitsForALock(const QString& path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    // Lines read "1: -> FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> 0 EOF".
    const QByteArray inode = ':' + QByteArray::number(quint64(status.st_ino)) + ' ';
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = locks.readAll().split('\n');
    return std::any_of(lines.cbegin(), lines.cend(), [&inode](const QByteArray& line) {
        return line.contains(" -> ") && line.contains(inode);
    });
}

// The three ways into an album file, by name.
void openAlbum(const QString& how, const QString& path)
{
    if (how == "open-or-create") {
        const AlbumFile album(path);
    } else if (how == "reading") {
        AlbumFile::openForReading(path);
    } else {
        AlbumFile::openExisting(path);
    }
}

} // namespace

class TestAlbumFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString album() const { return m_folder.filePath("Album.alb"); }

private slots:
    void init() { QFile::remove(album()); }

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

    void writesReadsAndTracksPosition()
    {
        AlbumFile file(album());
        for (char fill : QByteArray("abc")) {
            file.write(filled(fill));
            QCOMPARE(file.position(), fill - 'a' + 1);
        }
        file.seek(1);
        TScheda buffer;
        file.read(buffer);
        QCOMPARE(buffer.bytes(), filled('b').bytes());
        QCOMPARE(file.position(), 2);
        file.close();
        QCOMPARE(FileBytes::read(album()), records("abc"));
    }

    void readFailsWithoutAWholeRecord_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("index");
        QTest::newRow("empty album") << QByteArray() << 0;
        QTest::newRow("past the end") << records("a") << 1;
        QTest::newRow("partial record") << records("a") + QByteArray(100, 'p') << 1;
        QTest::newRow("only a partial record") << QByteArray(3547, 'p') << 0;
    }
    void readFailsWithoutAWholeRecord()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, index);
        QVERIFY(FileBytes::write(album(), content));
        AlbumFile file(album());
        file.seek(index);
        TScheda buffer;
        QVERIFY_THROWS_EXCEPTION(IoError, file.read(buffer));
        QCOMPARE(FileBytes::read(album()), content);
    }

    void overwriteLeavesOtherRecordsUnchanged_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("seek and write") << false;
        QTest::newRow("overwrite") << true;
    }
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
                file.seek(1);
                file.write(filled('X'));
            }
            QCOMPARE(file.position(), 2);
        }
        QCOMPARE(FileBytes::read(album()), records("aXc") + tail);
    }

    void overwriteOnlyExistingCards_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -1;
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

    void writeNeverLeavesAGap()
    {
        QVERIFY(FileBytes::write(album(), records("a")));
        AlbumFile file(album());
        file.seek(2);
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
        QTest::newRow("only a partial record") << QByteArray() << 3547 << QByteArray("N");
        QTest::newRow("several at once") << QByteArray("ab") << 0 << QByteArray("NOP");
        QTest::newRow("several onto a partial record") << QByteArray("a") << 10 << QByteArray("NO");
        QTest::newRow("none") << QByteArray("a") << 0 << QByteArray();
    }
    void appendAddsRecordsAtTheEnd()
    {
        QFETCH(QByteArray, cards);
        QFETCH(int, tail);
        QFETCH(QByteArray, added);
        QVERIFY(FileBytes::write(album(), records(cards) + QByteArray(tail, 'p')));
        AlbumFile file(album());
        QCOMPARE(file.append(filledCards(added)), cards.size() + 1);
        QCOMPARE(file.position(), cards.size() + added.size());
        file.close();
        QCOMPARE(FileBytes::read(album()), records(cards + added));
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("name");
        for (const char* how : {"open-or-create", "reading", "existing"}) {
            QTest::addRow("%s, missing folder", how) << how << "missing/Album.alb";
            QTest::addRow("%s, a folder", how) << how << "folder.alb";
        }
        QTest::addRow("reading, missing file") << "reading"
                                               << "Nuovo.alb";
        QTest::addRow("existing, missing file") << "existing"
                                                << "Nuovo.alb";
    }
    void openFailures()
    {
        QFETCH(QString, how);
        QFETCH(QString, name);
        QVERIFY(QDir(m_folder.path()).mkpath("folder.alb"));
        const QString path = m_folder.filePath(name);
        try {
            openAlbum(how, path);
            QFAIL("opened");
        } catch (const IoError& error) {
            QVERIFY2(QString::fromStdString(error.what()).contains(path), error.what());
        }
        QVERIFY(!QFileInfo(path).isFile());
    }

    void scanVisitsEveryWholeRecordInOrder_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("partial"); // bytes after the last whole record
        QTest::newRow("empty album") << 0 << 0;
        QTest::newRow("only a partial record") << 0 << 3547;
        QTest::newRow("one card and a partial record") << 1 << 100;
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
            card.setText(SchedaField::Desc03, QString(i % 200, 'd'));
            bytes += card.bytes();
        }
        QVERIFY(FileBytes::write(album(), bytes + QByteArray(partial, 'p')));

        AlbumFile file = AlbumFile::openForReading(album());
        int visited = 0;
        file.scan([&](int position, const TScheda& card) {
            ++visited;
            QCOMPARE(position, visited);
            QCOMPARE(card.bytes(),
                     bytes.mid(qsizetype(position - 1) * TScheda::Size, TScheda::Size));
        });
        QCOMPARE(visited, cards);
        QCOMPARE(file.position(), cards);
    }

    void scanReadsFromTheFirstCard()
    {
        QVERIFY(FileBytes::write(album(), records("abc")));
        AlbumFile file(album());
        file.seek(2);
        QByteArray seen;
        file.scan([&](int, const TScheda& card) { seen += card.data()[0]; });
        QCOMPARE(seen, QByteArray("abc"));
    }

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
    void writersWaitForTheLock()
    {
        QFETCH(QByteArray, appended);
        QFETCH(QByteArray, result);
        QVERIFY(FileBytes::write(album(), records("a")));
        // Another program holding the lock, through a file description of its own.
        const int other = ::open(QFile::encodeName(album()).constData(), O_RDWR);
        QVERIFY(other >= 0);
        const auto closeOther = qScopeGuard([other] { ::close(other); });
        QCOMPARE(::flock(other, LOCK_EX), 0);

        auto writer = std::async(std::launch::async, [&] {
            AlbumFile file(album());
            if (appended.isEmpty())
                file.overwrite(1, filled('N'));
            else
                file.append(filledCards(appended));
        });
        {
            // Released before the writer is waited for, also when a check fails.
            const auto release = qScopeGuard([other] { ::flock(other, LOCK_UN); });
            QTRY_VERIFY(someoneWaitsForALock(album()));
            QCOMPARE(FileBytes::read(album()), records("a"));
        }
        writer.get();
        QCOMPARE(FileBytes::read(album()), result);
        // Released when the operation ends.
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);
    }
};

QTEST_GUILESS_MAIN(TestAlbumFile)
#include "tst_AlbumFile.moc"
