/*
 * Qt Test cases for AtomicFile, checking that a file's content is either fully replaced or left as
 * it was, even when writes, syncs or renames fail. Each case gets a fresh temporary folder, and
 * SystemCallFaults is cleared around it, so faults and leftovers never cross cases. A case either
 * builds an AtomicFile, writes and commits, or calls the one-shot AtomicFile::replace. It then
 * checks the bytes, mode and folder listing, which must hold only the target (no temporary file).
 * Failures are expected as IoError, whose text must name the cause.
 */
#include "SystemCallFaults.h"
#include "WithoutRootRights.h"
#include "security/FileSizeLimit.h"
#include "storage/AtomicFile.h"
#include "storage/IoError.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace {

// 17 bytes, so any in-place result shorter than this shows that the old tail was cut off.
const QByteArray Before = "previous content\n";
// 300 bytes: above the 10- and 100-byte size limits used below, and split at byte 100 in
// replacesTheWholeFile.
const QByteArray After = QByteArray(300, 'n');

mode_t modeOf(const QString& path)
{
    struct stat status;
    // Keeps the permission, setuid, setgid and sticky bits; a failed stat gives 0, the same value
    // as a file with no rights.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

class TestAtomicFile : public QObject
{
    Q_OBJECT

private:
    // Held in an optional so that init() can emplace a new folder for every case; emplace first
    // destroys the previous one.
    std::optional<QTemporaryDir> m_folder;
    QString target() const { return m_folder->filePath("file.dat"); }
    QStringList files() const { return QDir(m_folder->path()).entryList(QDir::Files); }

private slots:
    // Qt Test runs this before every test function and every data row, so each row starts from an
    // empty folder.
    void init()
    {
        m_folder.emplace();
        QVERIFY(m_folder->isValid());
        SystemCallFaults::clear();
    }
    void cleanup() { SystemCallFaults::clear(); }

    void replacesTheWholeFile_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("new file") << false;
        QTest::newRow("existing file") << true;
    }
    void replacesTheWholeFile()
    {
        QFETCH(bool, exists);
        if (exists)
            QVERIFY(FileBytes::write(target(), Before));
        // Until commit(), the target must still show its old state: the earlier content, or
        // nothing for the new-file row.
        AtomicFile file(target());
        file.write(After.first(100));
        QCOMPARE(FileBytes::read(target()), exists ? Before : QByteArray());
        file.write(After.sliced(100));
        file.commit();
        QCOMPARE(FileBytes::read(target()), After);
        // The listing proves that no temporary file is left behind after the rename.
        QCOMPARE(files(), QStringList{"file.dat"});
    }

    // The temporary file reaches the disk before it takes the target's name, and the
    // folder after, so that the new name survives a power cut too.
    void syncsTheFileThenItsFolder()
    {
        QVERIFY(FileBytes::write(target(), Before));
        AtomicFile::replace(target(), After);
        const QStringList synced = SystemCallFaults::synced();
        QCOMPARE(synced.size(), 2);
        // The first sync must be on the temporary file, whose name starts with the target's path
        // and a dot.
        QVERIFY2(synced[0].startsWith(target() + '.'), qPrintable(synced[0]));
        // Compared with the canonical path, so that a temporary folder reached through a link
        // still matches the recorded folder.
        QCOMPARE(synced[1], QFileInfo(m_folder->path()).canonicalFilePath());
    }

    void failureKeepsThePreviousFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("cause");
        QTest::newRow("file size limit") << "limit"
                                         << "file troppo grande";
        QTest::newRow("disk full while writing") << "space"
                                                 << "spazio esaurito sul disco";
        QTest::newRow("sync fails") << "sync"
                                    << "errore di lettura o scrittura sul dispositivo";
    }
    void failureKeepsThePreviousFile()
    {
        QFETCH(QString, fault);
        QFETCH(QString, cause);
        QVERIFY(FileBytes::write(target(), Before));
        // Only paths starting with the target and a dot are made to fail, so the temporary file
        // fails while the target is untouched.
        if (fault == "space")
            SystemCallFaults::failWrites(target() + '.', ENOSPC, 10);
        if (fault == "sync")
            SystemCallFaults::failSyncs(target() + '.', EIO);
        try {
            // Inside the try, so the limit lasts only for this replace call, also when the
            // exception leaves the block.
            std::optional<FileSizeLimit> limit;
            if (fault == "limit")
                limit.emplace(10);
            AtomicFile::replace(target(), After);
            QFAIL("replaced");
        } catch (const IoError& error) {
            // The message must carry the text of the cause column, not just any failure.
            QVERIFY2(QString::fromUtf8(error.what()).contains(cause), error.what());
        }
        // Whatever step failed, the target still holds Before and no temporary file remains beside
        // it.
        QCOMPARE(FileBytes::read(target()), Before);
        QCOMPARE(files(), QStringList{"file.dat"});
    }

    // The temporary file beside a target of the longest name a folder allows needs a
    // shorter name, cut between characters.
    void longestNamesAreReplacedToo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("255 ASCII bytes") << QString(255, u'a');
        // 253 one-byte letters plus è (two bytes in UTF-8) make 255, so a cut at a fixed byte
        // count would split è.
        QTest::newRow("255 bytes ending in a two-byte letter") << QString(253, u'a') + u'è';
        // 81 × 3 bytes for € plus 6 × 2 bytes for è gives 243 + 12 = 255 bytes.
        QTest::newRow("255 bytes of two- and three-byte letters")
            << QString(81, u'€') + QString(6, u'è');
    }
    void longestNamesAreReplacedToo()
    {
        QFETCH(QString, name);
        // Guards the row itself: the encoded name must be exactly 255 bytes, or the case tests
        // nothing.
        QCOMPARE(QFile::encodeName(name).size(), 255);
        const QString path = m_folder->filePath(name);
        QVERIFY(FileBytes::write(path, Before));
        AtomicFile::replace(path, After);
        QCOMPARE(FileBytes::read(path), After);
        QCOMPARE(files(), QStringList{name});
    }

    // Once renamed, the new content stands: a folder that cannot be synced after that is no
    // failure, which would tell the caller that the previous content is still there.
    void folderSyncFailureAfterTheRename()
    {
        QVERIFY(FileBytes::write(target(), Before));
        // Only the folder sync fails; replace must still return normally, since the rename has
        // already happened.
        SystemCallFaults::failFolderSyncs(m_folder->path(), EIO);
        AtomicFile::replace(target(), After);
        QCOMPARE(FileBytes::read(target()), After);
        QCOMPARE(files(), QStringList{"file.dat"});
    }

    void uncommittedFileLeavesNoTrace()
    {
        QVERIFY(FileBytes::write(target(), Before));
        {
            AtomicFile file(target());
            // The AtomicFile is destroyed without commit() at the end of this block; the target
            // must keep Before, with no temporary file left.
            file.write(After);
        }
        QCOMPARE(FileBytes::read(target()), Before);
        QCOMPARE(files(), QStringList{"file.dat"});
    }

    void keepsThePermissions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("owner only") << 0600;
        QTest::newRow("group reads") << 0640;
        QTest::newRow("all write") << 0666;
    }
    void keepsThePermissions()
    {
        QFETCH(int, mode);
        QVERIFY(FileBytes::write(target(), Before));
        QCOMPARE(::chmod(QFile::encodeName(target()).constData(), mode_t(mode)), 0);
        AtomicFile::replace(target(), After);
        // The 0666 row shows the mode comes from the old file: a 0022 umask would otherwise turn
        // it into 0644.
        QCOMPARE(int(modeOf(target())), mode);
    }

    // A new file made for its owner only is never readable by others, whatever the umask.
    void newFileForItsOwnerOnly_data()
    {
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("usual");
        // A new file asks for 0666 less the umask: 0666 & ~0000 = 0666 and 0666 & ~0022 = 0644.
        // OwnerOnly must give 0600 in both cases.
        QTest::newRow("open umask") << 0000 << 0666;
        QTest::newRow("usual umask") << 0022 << 0644;
    }
    void newFileForItsOwnerOnly()
    {
        QFETCH(int, umask);
        // The previous umask is restored before any check, because a failing QCOMPARE returns
        // early and would leave the changed umask for later cases.
        const mode_t before = ::umask(mode_t(umask));
        AtomicFile::replace(target(), After, AtomicFile::Fallback::None,
                            AtomicFile::NewFile::OwnerOnly);
        const QString other = m_folder->filePath("other.dat");
        AtomicFile::replace(other, After);
        ::umask(before);
        QCOMPARE(int(modeOf(target())), 0600);
        QCOMPARE(FileBytes::read(target()), After);
        // Without OwnerOnly, the other file follows the umask, as the usual column expects.
        QTEST(int(modeOf(other)), "usual");
    }

    // rename() asks nothing of the file it replaces; a file its owner made read-only stays.
    void readOnlyFileIsNotReplaced_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("read-only for all") << 0444;
        QTest::newRow("no rights at all") << 0000;
    }
    void readOnlyFileIsNotReplaced()
    {
        QFETCH(int, mode);
        QVERIFY(FileBytes::write(target(), Before));
        QCOMPARE(::chmod(QFile::encodeName(target()).constData(), mode_t(mode)), 0);
        // The check must come from the target's own mode, since replacing it by rename would
        // succeed in a writable folder.
        QVERIFY_THROWS_EXCEPTION(IoError, AtomicFile::replace(target(), After));
        QCOMPARE(FileBytes::read(target()), Before);
        QCOMPARE(int(modeOf(target())), mode);
        QCOMPARE(files(), QStringList{"file.dat"});
    }

    void notARegularFile()
    {
        // A directory stands where the target should be; it must survive the failed replace.
        QVERIFY(QDir(m_folder->path()).mkdir("file.dat"));
        QVERIFY_THROWS_EXCEPTION(IoError, AtomicFile::replace(target(), After));
        QVERIFY(QFileInfo(target()).isDir());
    }

    // A link in the target's place may point anywhere, at any file of the system when the
    // program runs as root: it is refused, and nothing is written through it.
    void linkIsRefused_data()
    {
        QTest::addColumn<bool>("pointsAtAFile");
        QTest::addColumn<bool>("inPlace"); // writing in place allowed
        QTest::newRow("to a file") << true << false;
        QTest::newRow("to a file, writing in place allowed") << true << true;
        // A link to a path that does not exist yet: creating the file through it would also write
        // outside the target's place.
        QTest::newRow("to nothing yet") << false << false;
    }
    void linkIsRefused()
    {
        QFETCH(bool, pointsAtAFile);
        QFETCH(bool, inPlace);
        const QString elsewhere = m_folder->filePath("altrove.dat");
        if (pointsAtAFile)
            QVERIFY(FileBytes::write(elsewhere, Before));
        // Makes target() a symbolic link pointing at elsewhere.
        QVERIFY(QFile::link(elsewhere, target()));
        try {
            AtomicFile::replace(target(), After,
                                inPlace ? AtomicFile::Fallback::WriteInPlace
                                        : AtomicFile::Fallback::None);
            QFAIL("written through the link");
        } catch (const IoError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains("collegamento simbolico"),
                     error.what());
        }
        QCOMPARE(QFileInfo(target()).symLinkTarget(), elsewhere);
        // In the dangling row, elsewhere must still not exist, so nothing was created through the
        // link.
        QCOMPARE(QFileInfo::exists(elsewhere), pointsAtAFile);
        if (pointsAtAFile)
            QCOMPARE(FileBytes::read(elsewhere), Before);
        // Hidden and system entries are listed too, so a leftover hidden temporary file or an
        // unexpected extra entry would show up.
        QCOMPARE(
            QDir(m_folder->path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            pointsAtAFile ? QStringList({"altrove.dat", "file.dat"}) : QStringList{"file.dat"});
    }

    // A folder without write permission allows no temporary file beside the target.
    void lockedFolder_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<bool>("exists");
        // Rows with a limit run replace under a FileSizeLimit of that many bytes.
        QTest::addColumn<int>("limit"); // bytes the process may write into a file, 0: any
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("without fallback") << false << true << 0 << Before;
        QTest::newRow("in place") << true << true << 0 << After;
        QTest::newRow("in place, shorter") << true << true << 0 << After.first(5);
        QTest::newRow("in place, past the size limit") << true << true << 100 << Before;
        QTest::newRow("in place, no file to write") << true << false << 0 << QByteArray();
    }
    void lockedFolder()
    {
        QFETCH(bool, inPlace);
        QFETCH(bool, exists);
        QFETCH(int, limit);
        QFETCH(QByteArray, result);
        // Failing rows write After and expect Before to stay; succeeding rows write exactly the
        // result. For example, "in place, shorter" writes the first 5 bytes of After over the
        // 17-byte Before and expects a 5-byte file.
        const QByteArray written = result == Before ? After : result;
        if (exists) {
            QVERIFY(FileBytes::write(target(), Before));
            // The file itself stays writable, so only writing in place can succeed while the
            // folder is locked.
            QCOMPARE(::chmod(QFile::encodeName(target()).constData(), 0666), 0);
        }
        QCOMPARE(::chmod(QFile::encodeName(m_folder->path()).constData(), 0555), 0);
        // Success needs a changed result and an existing file. The last row expects an empty
        // result but has no file, and creating one needs write rights on the locked folder.
        const bool succeeds = result != Before && exists;
        const QString path = target();
        // The lambda's 0 or 1 becomes code, telling the outer checks whether replace threw.
        const int code = withoutRootRights([&] {
            std::optional<FileSizeLimit> sizeLimit;
            if (limit > 0)
                sizeLimit.emplace(limit);
            try {
                AtomicFile::replace(path, written,
                                    inPlace ? AtomicFile::Fallback::WriteInPlace
                                            : AtomicFile::Fallback::None);
                return 0;
            } catch (const IoError&) {
                return 1;
            }
        });
        // Write rights are given back before any check, so that an early return from a failed
        // QCOMPARE still lets the temporary folder be removed.
        QCOMPARE(::chmod(QFile::encodeName(m_folder->path()).constData(), 0700), 0);
        QCOMPARE(code, succeeds ? 0 : 1);
        QCOMPARE(FileBytes::read(target()), result);
        // In the row without a file, the folder stays empty: the in-place fallback creates
        // nothing.
        QCOMPARE(files(), exists ? QStringList{"file.dat"} : QStringList());
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_AtomicFile.moc"
