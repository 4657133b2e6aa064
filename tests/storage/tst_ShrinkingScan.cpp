#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "storage/MappedReadGuard.h"
#include "support/FileBytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray numberedCards(int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i) {
        TScheda card;
        card.setText(SchedaField::Titolo, QString::number(i));
        card.setText(SchedaField::Note, QString(i % 300, 'n'));
        card.data()[TScheda::Size - 1] = 'z'; // left over: a card cut by one byte differs
        bytes += card.bytes();
    }
    return bytes;
}

// Maps the file's first page, cuts the file to nothing and reads the page; what the child
// process returns when the read comes back.
int readCutPage(const QByteArray& path, bool guardAnotherRange)
{
    const int descriptor = ::open(path.constData(), O_RDWR);
    void* page = ::mmap(nullptr, 4096, PROT_READ, MAP_SHARED, descriptor, 0);
    if (descriptor < 0 || page == MAP_FAILED || ::ftruncate(descriptor, 0) != 0)
        return 3;
    const char elsewhere[16] = {};
    const MappedReadGuard other(elsewhere, guardAnotherRange ? sizeof elsewhere : 0);
    return *static_cast<const volatile char*>(page) == 0 ? 0 : 4;
}

} // namespace

// Another program may shorten an album while it is scanned, ignoring the lock: truncate, or
// a backup copied over it. The scan reads mapped pages, which then fault.
class TestShrinkingScan : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString album() const { return m_folder.filePath("Accorciato.alb"); }

private slots:
    // A child below must die of the SIGBUS itself, not in the test library's crash report.
    void initTestCase() { ::signal(SIGBUS, SIG_DFL); }

    void theScanReportsTheChangeInsteadOfCrashing_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<qint64>("cutAt");     // bytes left once the first block is handed over
        QTest::addColumn<qint64>("lastBlock"); // the first position of the block that met the cut
        const qint64 card = TScheda::Size;
        QTest::newRow("to nothing") << 3000 << qint64(0) << qint64(1);
        QTest::newRow("within the first block") << 3000 << 500 * card << qint64(1);
        QTest::newRow("inside a card") << 3000 << 700 * card + 1234 << qint64(1);
        QTest::newRow("at the end of the first block") << 3000 << 1024 * card << qint64(1025);
        QTest::newRow("within the last block") << 3000 << 2500 * card << qint64(2049);
        QTest::newRow("by one byte, on the last page") << 1500 << 1500 * card - 1 << qint64(1025);
    }
    void theScanReportsTheChangeInsteadOfCrashing()
    {
        QFETCH(int, cards);
        QFETCH(qint64, cutAt);
        QFETCH(qint64, lastBlock);
        const QByteArray bytes = numberedCards(cards);
        QVERIFY(FileBytes::write(album(), bytes));

        AlbumFile file = AlbumFile::openForReading(album());
        QList<qint64> blocks;
        int whole = 0;
        try {
            file.scanBlocks([&](qint64 first, std::span<const TScheda> block) {
                if (blocks.isEmpty())
                    QFile::resize(album(), cutAt);
                blocks << first;
                for (const TScheda& card : block) {
                    // Every byte of the card is read, as a search reads a field.
                    if (card.bytes() == bytes.mid((first - 1) * TScheda::Size, TScheda::Size))
                        ++whole;
                    ++first;
                }
            });
            QFAIL("no error");
        } catch (const IoError& error) {
            QVERIFY2(QString::fromUtf8(error.what())
                         .contains("l'archivio è stato modificato da un altro programma durante "
                                   "la lettura (" +
                                   album() + ")"),
                     error.what());
        }
        // The block that met the cut is the last one handed over, and every card before the
        // cut was read whole.
        QCOMPARE(blocks.constLast(), lastBlock);
        QCOMPARE(whole, cutAt / TScheda::Size);

        // The album reads on as it now is.
        qint64 seen = 0;
        file.scan([&](qint64, const TScheda&) { ++seen; });
        QCOMPARE(seen, cutAt / TScheda::Size);
    }

    // Only faults within a guarded range are taken: any other SIGBUS still ends the program.
    void otherBusErrorsStillEndTheProgram_data()
    {
        QTest::addColumn<bool>("guardAnotherRange");
        QTest::newRow("no guard") << false;
        QTest::newRow("a guard elsewhere") << true;
    }
    void otherBusErrorsStillEndTheProgram()
    {
        QFETCH(bool, guardAnotherRange);
        QVERIFY(FileBytes::write(album(), numberedCards(2)));
        // The handler is in place in this process and the child from here on.
        {
            const MappedReadGuard installed(nullptr, 0);
        }
        const QByteArray path = QFile::encodeName(album());
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(readCutPage(path, guardAnotherRange));
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(WIFSIGNALED(status), qPrintable(QString::number(WEXITSTATUS(status))));
        QCOMPARE(WTERMSIG(status), SIGBUS);
    }
};

QTEST_GUILESS_MAIN(TestShrinkingScan)
#include "tst_ShrinkingScan.moc"
