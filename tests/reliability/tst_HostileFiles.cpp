/*
 * Tests that the tool and the editor's writers withstand hostile files: photos that claim huge
 * sizes or do not decode, a FIFO, a link to a device, and symbolic links planted where a file is
 * about to be written. Before each test, init wipes the sandbox, recreates the program, outside
 * and photo folders, and writes an album holding one card. photosThatAreNot runs the tool through
 * measure, which limits its time and records its peak memory, then checks the printed image size
 * or the import's refusal. linksInTheProgramFolders plants a link, runs one writer, and compares
 * snapshots of the whole sandbox taken before and after the run.
 */
#include "FileVersions.h"
#include "GeneratedCards.h"
#include "ToolProcess.h"
#include "editor/AlbumAccess.h"
#include "editor/AttachmentCopy.h"
#include "security/Crypt.h"
#include "security/PasswordStore.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "storage/PhotoStore.h"
#include "support/ExifJpeg.h"
#include "support/FileBytes.h"
#include "support/HostileJpeg.h"
#include "support/PdfTools.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Declared so that posix_spawn hands the child this process's environment unchanged.
extern char** environ;

namespace {

// The trailing slash lets paths and snapshot keys be built by plain concatenation, as in Program +
// "Album.alb".
const QString Program = "Pellicora/";

// The default state (not ended, code -1, zeros) is also what measure returns when the spawn fails,
// so a failed spawn reads as a run that did not end.
struct Measured
{
    bool ended = false; // false when it had to be killed
    int code = -1;
    qint64 peakKiB = 0; // resident memory at its highest
    qint64 milliseconds = 0;
    QByteArray errors;
};

// pellicora-tool as its own process, with what the kernel counts of it: its peak memory and
// its time. Killed when it is not done within the time given.
Measured measure(const QStringList& arguments, const QString& scratch, int timeoutMs = 30000)
{
    // argv holds pointers into these byte arrays, so the list must stay alive until posix_spawn
    // has copied them.
    QList<QByteArray> strings{PELLICORA_TOOL};
    for (const QString& argument : arguments)
        strings << QFile::encodeName(argument);
    std::vector<char*> argv;
    for (QByteArray& string : strings)
        argv.push_back(string.data());
    argv.push_back(nullptr);
    const QByteArray errorsFile = QFile::encodeName(scratch + "/errors.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // stdin and stdout go to /dev/null so the child cannot wait for input; stderr is truncated on
    // each run, so the errors read back belong to this run only.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsFile.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = -1;
    QElapsedTimer clock;
    clock.start();
    // The clock starts before the spawn, so the timeout also covers the tool's start-up.
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {};
    Measured result;
    int status = 0;
    struct rusage usage = {};
    // With WNOHANG, wait4 returns 0 while the child still runs; once it reaps the child, usage
    // holds the child's resource counts. Polling every 5 ms gives about 6000 checks for the
    // default 30000 ms.
    while (::wait4(child, &status, WNOHANG, &usage) == 0) {
        // A killed child is still reaped with a blocking wait4. The result keeps ended false and
        // code -1.
        if (clock.elapsed() > timeoutMs) {
            ::kill(child, SIGKILL);
            ::wait4(child, &status, 0, &usage);
            result.errors = FileBytes::read(scratch + "/errors.txt");
            return result;
        }
        QThread::msleep(5);
    }
    result.milliseconds = clock.elapsed();
    result.ended = true;
    // A child ended by a signal gets code -1, which no test expects.
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.peakKiB = usage.ru_maxrss;
    result.errors = FileBytes::read(scratch + "/errors.txt");
    return result;
}

// Every file and folder under the folder, with the bytes of the files and where links point.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The link check comes before isFile because QFileInfo follows links: the planted link to
        // /dev/zero is recorded by its target instead of being read through.
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // Keys are relative to the folder, so two snapshots compare entry by entry and Program +
        // "Album.alb" finds the album.
        entries.insert(QDir(folder).relativeFilePath(path),
                       info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8()
                       : info.isFile()  ? FileBytes::read(path)
                                        : QByteArray("<cartella>"));
    }
    return entries;
}

} // namespace

class TestHostileFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_sandbox;
    QString program() const { return m_sandbox.filePath(Program); }
    QString album() const { return program() + "Album.alb"; }
    QString outside() const { return m_sandbox.filePath("Fuori/"); }
    QString photo(qint64 position) const
    {
        // The path the store gives to the photo of the card at this position in the album named
        // "Album".
        return PhotoStore::photoPath(program(), "Album", position);
    }

    // Makes what kind names at path: a picture that lies about its size, a FIFO, a device.
    static void plant(const QString& kind, const QString& path)
    {
        // mkfifo and symlink fail when the path already exists, hence the removal first.
        QFile::remove(path);
        const QByteArray name = QFile::encodeName(path);
        // Any kind other than fifo, device or undecodable is planted as a bomb; only "bomb 40000"
        // claims 40000 by 40000, and every other bomb claims 20000 by 20000.
        if (kind == "fifo")
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (kind == "device")
            QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        else if (kind == "undecodable")
            QVERIFY(FileBytes::write(
                path, HostileJpeg::withoutQuantisationTables(ExifJpeg::jpeg({}, {640, 480}))));
        else
            QVERIFY(FileBytes::write(path, HostileJpeg::claimingSize(kind == "bomb 40000"
                                                                         ? QSize(40000, 40000)
                                                                         : QSize(20000, 20000))));
    }

private slots:
    void init()
    {
        QDir(m_sandbox.path()).removeRecursively();
        QVERIFY(QDir().mkpath(program()) && QDir().mkpath(outside()));
        QVERIFY(QDir().mkpath(PhotoStore::photoFolder(program())));
        // With one card at position 1, the sheet prints card 1 and a new or imported card takes
        // position 2.
        AlbumFile(album()).append(GeneratedCards::card({u'P', 1}));
    }

    // A photo that claims more pixels than any camera makes, a picture that does not decode,
    // a FIFO and a device, where the card sheet and the import read a photo: each costs the
    // placeholder or a line saying why it is skipped, never gigabytes, never a hang.
    void photosThatAreNot_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind");
        // Each command is paired with the five hostile kinds plus a camera photo as the control,
        // giving twelve rows.
        for (const char* command : {"sheet", "import"}) {
            for (const char* kind : {"bomb 40000", "bomb 20000", "undecodable", "fifo", "device"})
                QTest::addRow("%s, %s", command, kind) << command << kind;
            QTest::addRow("%s, a camera's photo", command) << command << "camera";
        }
    }
    void photosThatAreNot()
    {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        const QString source = outside() + "foto.jpg";
        const bool camera = kind == "camera";
        // The sheet reads the photo already stored for card 1; the import reads a source outside
        // the program folder.
        const QString planted = command == "sheet" ? photo(1) : source;
        if (camera)
            QVERIFY(FileBytes::write(planted, FileVersions::photoPictures()[2]));
        else
            plant(kind, planted);
        const QByteArray before = FileBytes::read(album());

        const QString pdf = outside() + "scheda.pdf";
        const Measured run = measure(command == "sheet" ? QStringList{"sheet", album(), "1", pdf}
                                                        : QStringList{"import", album(), source},
                                     m_sandbox.path());
        QVERIFY2(run.ended, "the command does not end");
        qInfo("%s, %s: %lld ms, %lld MiB at most", qPrintable(command), qPrintable(kind),
              run.milliseconds, run.peakKiB / 1024);
        // The limit is 300 * 1024 = 307200 KiB. Even at one byte per pixel, 40000 by 40000 needs
        // about 1.5 GiB and 20000 by 20000 about 381 MiB, so staying under the limit shows the
        // claimed size was never allocated.
        QVERIFY2(run.peakKiB < 300 * 1024, qPrintable(QString::number(run.peakKiB)));

        if (command == "sheet") {
            // The sheet prints the placeholder in the photo's frame.
            QVERIFY2(run.code == 0, run.errors.constData());
            if (PdfTools::installed("pdfimages")) {
                // Two heading lines, then one line an image: its page, number, type, size.
                const QStringList lines =
                    PdfTools::report("pdfimages", {"-list", pdf}).trimmed().split('\n');
                QCOMPARE(lines.size(), 3);
                // simplified collapses runs of blanks so that splitting on one space yields the
                // columns; fields 3 and 4 are the width and the height.
                const QStringList image = lines[2].simplified().split(' ');
                const QSize size(image[3].toInt(), image[4].toInt());
                // All five hostile kinds must print the same 614 by 410 placeholder.
                QCOMPARE(size, camera ? QSize(1400, 1000) : QSize(614, 410));
            }
            QCOMPARE(FileBytes::read(album()), before);
        } else if (camera) {
            QVERIFY2(run.code == 0, run.errors.constData());
            // A good photo is stored as card 2's photo, byte for byte.
            QCOMPARE(FileBytes::read(photo(2)), FileBytes::read(source));
        } else {
            // A refused import exits with 1, names the skip on stderr, and leaves neither album
            // bytes nor a photo file behind.
            QCOMPARE(run.code, 1);
            QVERIFY2(run.errors.contains(": saltato"), run.errors.constData());
            QCOMPARE(FileBytes::read(album()), before);
            QCOMPARE(QDir(PhotoStore::photoFolder(program())).entryList(QDir::Files), {});
        }
    }

    // A link in the photo, attachment or program folder, where a file is about to be
    // written, points outside: nothing is written through it, whichever program writes.
    void linksInTheProgramFolders_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("photo of an imported card") << "import";
        QTest::newRow("photo of a new card saved") << "new card";
        QTest::newRow("photo of a stored card saved") << "stored card";
        QTest::newRow("export") << "export";
        QTest::newRow("attachment") << "attachment";
        QTest::newRow("password store") << "password store";
    }
    void linksInTheProgramFolders()
    {
        QFETCH(QString, writer);
        const QString target = outside() + "bersaglio";
        QVERIFY(FileBytes::write(target, "da non toccare"));
        const QString chosen = outside() + "documento.pdf";
        QVERIFY(FileBytes::write(chosen, "%PDF-1.4 documento"));
        const QString picture = outside() + "foto.jpg";
        QVERIFY(FileBytes::write(picture, FileVersions::photoPictures()[1]));
        // Import and new card write the photo at position 2, while the stored card rewrites
        // position 1.
        const QString linkAt = writer == "import" || writer == "new card" ? photo(2)
                               : writer == "stored card"                  ? photo(1)
                               : writer == "export" ? FileVersions::exportPath(program())
                               : writer == "attachment"
                                   ? PhotoStore::attachmentPath(program(), "documento.pdf")
                                   : program() + PasswordStore::FileName;
        // The export, attachment and password-store paths may lie in folders that do not exist
        // yet.
        QVERIFY(QDir().mkpath(QFileInfo(linkAt).absolutePath()));
        QVERIFY(QFile::link(target, linkAt));
        // Taken after the link exists, so the link itself is in the snapshot as "-> target" and
        // must still be there afterwards.
        const QMap<QString, QByteArray> before = snapshot(m_sandbox.path());

        QString refusal;
        if (writer == "import") {
            const ToolProcess::Finished imported = ToolProcess::run({"import", album(), picture});
            QCOMPARE(imported.code, 1);
            refusal = QString::fromUtf8(imported.errors);
        } else if (writer == "export") {
            const ToolProcess::Finished exported = ToolProcess::run({"export", album(), linkAt});
            QVERIFY(exported.code != 0);
            refusal = QString::fromUtf8(exported.errors);
        } else if (writer == "new card" || writer == "stored card") {
            const Photo shown = Photo::fromJpegBytes(FileVersions::photoPictures()[1]);
            const TScheda card = GeneratedCards::card({u'P', 1});
            const AlbumAccess::SaveStep step = AlbumAccess::save(
                album(), writer == "new card" ? AlbumAccess::Position() : AlbumAccess::Position(1),
                card, card, shown, {program(), "Album"});
            // The save goes through, but without storing the photo through the link.
            QVERIFY(!step.photoStored);         // the card shows the placeholder
            // Set by hand so the shared check below passes; for the editor writers, only the
            // outcome is checked, not a message.
            refusal = "collegamento simbolico"; // the editor says nothing of a photo
        } else {
            // Both writers must throw IoError; returning normally reaches QFAIL.
            try {
                if (writer == "attachment")
                    AttachmentCopy(program(), chosen).copy();
                else
                    PasswordStore(program()).write(Crypt::EncryptText(u"nuova"));
                QFAIL("written through the link");
            } catch (const IoError& error) {
                refusal = QString::fromUtf8(error.what());
            }
        }
        // Every writer's refusal must mention the symbolic link.
        QVERIFY2(refusal.contains("collegamento simbolico"), qPrintable(refusal));
        QCOMPARE(FileBytes::read(target), QByteArray("da non toccare"));
        // The link must be left in place, not replaced by a regular file.
        QVERIFY(QFileInfo(linkAt).isSymLink());
        QMap<QString, QByteArray> after = snapshot(m_sandbox.path());
        // A new card appends a second record, so the album grows to two records; take drops it
        // from the comparison. Every other writer must leave the album's bytes as they were.
        if (writer == "new card") // saved without its photo, as the editor saves it
            QCOMPARE(after.take(Program + "Album.alb").size(), 2 * TScheda::Size);
        else
            QCOMPARE(after.value(Program + "Album.alb"), before.value(Program + "Album.alb"));
        after.remove(Program + "Album.alb");
        QMap<QString, QByteArray> unchanged = before;
        unchanged.remove(Program + "Album.alb");
        // With the album set aside, every other entry must match the earlier snapshot, including
        // the link, its target and the photo folder, so nothing was created, removed or rewritten.
        QCOMPARE(after, unchanged);
    }
};

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "tst_HostileFiles.moc"
