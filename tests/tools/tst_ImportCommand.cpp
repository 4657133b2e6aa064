/*
 * Tests the import command, which adds one card per photo to the end of an album and copies each
 * photo beside it. Before each test the folder holds a two-card album, Viaggi.alb; the user's
 * photos are written under "Scheda SD". Each test runs the tool through runTool, through
 * ImportCommand::run in-process or as the executable. It then checks the exit code, the stdout
 * lines, the stderr messages, the album's length in TScheda::Size records and the copies under
 * Album_Fotografico, named Viaggi_Foto_N.jpg after their card's 1-based position. Tests that set
 * up SystemCallFaults write failures or watchers clear them after the run, and cleanup clears them
 * again.
 */
#include "storage/Photo.h"
#include "storage/SystemCallFaults.h"
#include "storage/TScheda.h"
#include "support/ExifJpeg.h"
#include "support/FileBytes.h"
#include "support/HostileJpeg.h"
#include "tools/AlbumTool.h"
#include "tools/ImportCommand.h"
#include "tools/ToolContext.h"
#include "tools/ToolRun.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fills Location as well as the title, so the album's own cards differ from imported ones, whose
// fields other than title, date and camera must stay empty.
TScheda card(const QString& title)
{
    TScheda record;
    record.setText(SchedaField::Titolo, title);
    record.setText(SchedaField::Location, QStringLiteral("Bari"));
    return record;
}

// The expected cards show how the date is chosen: Canon's date comes from the fourth value,
// 14/07/2024. Nikon's fourth value is empty, so its date comes from the third, 31/12/2023.
const ExifJpeg::Tags canon{"Canon", "Canon EOS R6", "2024:08:01 09:00:00", "2024:07:14 18:30:05"};
const ExifJpeg::Tags nikon{"NIKON CORPORATION", "NIKON D850", "2023:12:31 23:59:58", {}};

} // namespace

class TestImportCommand : public QObject
{
    Q_OBJECT

private:
    // One directory for the whole test object; init empties and remakes it, so every test starts
    // from the same two cards and no photo folder.
    QTemporaryDir m_folder;
    QString album() const { return m_folder.filePath("Viaggi.alb"); }
    // The copy belonging to the card at the given 1-based position, e.g. position 3 is
    // Album_Fotografico/Viaggi_Foto_3.jpg.
    QString photo(int position) const
    {
        return m_folder.filePath(
            QStringLiteral("Album_Fotografico/Viaggi_Foto_%1.jpg").arg(position));
    }
    // A file of the user's, outside the program folder.
    QString userFile(const QString& name, const QByteArray& bytes) const
    {
        // A helper that returns a value cannot use QVERIFY, so a failed write aborts the whole run
        // with qFatal.
        QDir().mkpath(m_folder.filePath("Scheda SD"));
        const QString path = m_folder.filePath("Scheda SD/" + name);
        if (!FileBytes::write(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // Position is 1-based: position 3 reads the Size bytes starting at offset 2 × Size.
    TScheda stored(int position) const
    {
        return TScheda::fromBytes(
            FileBytes::read(album()).mid((position - 1) * TScheda::Size, TScheda::Size));
    }
    QByteArray twoCards() const { return card("Prima").bytes() + card("Seconda").bytes(); }

private slots:
    void init()
    {
        // Removing and recreating drops the previous test's photos, siblings and FIFOs, which the
        // test object's single directory would otherwise keep.
        QDir(m_folder.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder.path()));
        QVERIFY(FileBytes::write(album(), twoCards()));
    }

    // Runs even when a QVERIFY has returned early from a test, so an injected fault or watcher
    // never reaches the next test.
    void cleanup() { SystemCallFaults::clear(); }

    // One card per photo in the order given, after the album's cards; a file that is not a
    // picture is said and skipped, and the others go on.
    void importMakesOneCardPerPhoto()
    {
        // Three JPEGs: landscape and portrait ones from two cameras, and one with no tags at all.
        const QByteArray sunset = ExifJpeg::jpeg(canon, {320, 240});
        const QByteArray harbour = ExifJpeg::jpeg(nikon, {240, 320}, Qt::darkBlue);
        const QByteArray plain = ExifJpeg::jpeg({});
        // A Bitmap is a picture but not a JPEG, so the import has to re-encode it.
        QImage scan(50, 40, QImage::Format_RGB32);
        scan.fill(Qt::darkGreen);
        QVERIFY(QDir().mkpath(m_folder.filePath("Scheda SD")));
        const QString bitmap = m_folder.filePath("Scheda SD/scansione.bmp");
        QVERIFY(scan.save(bitmap));
        const QStringList files{userFile("Tramonto sul molo.jpg", sunset),
                                userFile("nota.txt", "una nota"), userFile("IMG_0002.JPG", harbour),
                                userFile("porto.vecchio.jpeg", plain), bitmap};

        // Exit code 1 because one file was skipped. The text file takes no position, so the four
        // pictures land at 3 to 6, and each picture without a date carries a note on its line.
        const ToolOutcome outcome = runTool(QStringList{"import", album()} + files);
        QCOMPARE(outcome.code, 1);
        QCOMPARE(outcome.output, "3\t" + files[0].toUtf8() + "\n" + "4\t" + files[2].toUtf8() +
                                     "\n" + "5\t" + files[3].toUtf8() + "\tsenza data di scatto\n" +
                                     "6\t" + files[4].toUtf8() + "\tsenza data di scatto\n");
        QVERIFY2(outcome.errors.contains(files[1].toUtf8() + " non è un'immagine: saltato"),
                 outcome.errors.constData());
        QVERIFY2(outcome.errors.contains("1 file saltati"), outcome.errors.constData());

        QCOMPARE(QFileInfo(album()).size(), 6 * TScheda::Size);
        // Appending must leave the existing two records byte for byte as they were.
        QCOMPARE(FileBytes::read(album()).left(2 * TScheda::Size), twoCards());
        // Titles are the file name without its last extension ("porto.vecchio.jpeg" gives
        // "porto.vecchio"); dates are day/month/year.
        const struct
        {
            const char* title;
            const char* date;
            const char* camera;
        } expected[] = {
            {"Tramonto sul molo", "14/07/2024", "Canon EOS R6"},
            {"IMG_0002", "31/12/2023", "NIKON D850"},
            {"porto.vecchio", "", ""},
            {"scansione", "", ""},
        };
        for (int i = 0; i < 4; ++i) {
            const TScheda made = stored(3 + i);
            QCOMPARE(made.text(SchedaField::Titolo), QString::fromUtf8(expected[i].title));
            QCOMPARE(made.text(SchedaField::Data), QString::fromUtf8(expected[i].date));
            QCOMPARE(made.text(SchedaField::Fotocamera), QString::fromUtf8(expected[i].camera));
            for (const SchedaFieldLayout& field : TScheda::layout())
                if (field.field != SchedaField::Titolo && field.field != SchedaField::Data &&
                    field.field != SchedaField::Fotocamera)
                    QVERIFY(made.text(field.field).isEmpty());
        }
        // JPEGs are copied unchanged, including their EXIF data.
        QCOMPARE(FileBytes::read(photo(3)), sunset);
        QCOMPARE(FileBytes::read(photo(4)), harbour);
        QCOMPARE(FileBytes::read(photo(5)), plain);
        // The Bitmap is stored as the editor stores it: encoded to JPEG once.
        QCOMPARE(FileBytes::read(photo(6)), Photo::fromFile(bitmap).jpegBytes());
        QCOMPARE(QImageReader(photo(6)).format(), QByteArray("jpeg"));
        QCOMPARE(QImageReader(photo(6)).size(), QSize(50, 40));
        QVERIFY(!QFileInfo::exists(photo(7)));
        QCOMPARE(FileBytes::read(files[0]), sunset); // the user's files stay where they were
    }

    // A file that only looks like a photo is said and skipped with its reason, read no
    // further than it takes to tell; the photos around it are imported.
    void unusableFilesAreSkipped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("larger than a camera's")
            << "bomb"
            << "è un'immagine troppo grande: 40000 × 40000 pixel, più di 250 milioni";
        QTest::newRow("not decodable") << "broken"
                                       << "è un'immagine che non si decodifica";
        QTest::newRow("FIFO") << "fifo"
                              << "non è un file regolare";
        QTest::newRow("folder") << "folder"
                                << "non è un file regolare";
        QTest::newRow("missing") << "missing"
                                 << "non esiste";
        QTest::newRow("name not UTF-8") << "name"
                                        << "nome di file non valido (non è testo UTF-8)";
    }
    void unusableFilesAreSkipped()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString before = userFile("prima.jpg", ExifJpeg::jpeg(canon));
        const QString after = userFile("dopo.jpg", ExifJpeg::jpeg(nikon));
        // Each kind gets a path ending in .jpg, so only the file's contents or type can reveal it
        // is unusable; "missing" creates nothing at that path.
        QString unusable = m_folder.filePath("Scheda SD/" + kind + ".jpg");
        const QByteArray name = QFile::encodeName(unusable);
        // 0xff can never occur in UTF-8, so this name has no faithful text form.
        const QByteArray notUtf8 = name + "\xff";
        // The claimed 40000 × 40000 is 1.6 billion pixels, above the 250 million limit quoted in
        // the reason.
        if (kind == "bomb")
            QVERIFY(FileBytes::write(unusable, HostileJpeg::claimingSize({40000, 40000})));
        else if (kind == "broken")
            QVERIFY(FileBytes::write(
                unusable, HostileJpeg::withoutQuantisationTables(ExifJpeg::jpeg(canon))));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(unusable));
        else if (kind == "name") {
            // The photo is there under bytes that are not UTF-8; the program is given the
            // text the system makes of them.
            const QByteArray jpeg = ExifJpeg::jpeg(canon);
            // O_EXCL makes sure the file is new and written through these exact bytes, not through
            // a Qt path conversion.
            const int file = ::open(notUtf8.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(file >= 0);
            QCOMPARE(::write(file, jpeg.constData(), jpeg.size()), ssize_t(jpeg.size()));
            ::close(file);
            // decodeName cannot map the 0xff byte to UTF-8 text, so the path given to the tool no
            // longer matches the bytes on disk.
            unusable = QFile::decodeName(notUtf8);
        }

        const ToolOutcome outcome = runTool({"import", album(), before, unusable, after});
        QCOMPARE(outcome.code, 1);
        // The unusable file takes no position: the photos around it get 3 and 4.
        QCOMPARE(outcome.output, "3\t" + before.toUtf8() + "\n4\t" + after.toUtf8() + "\n");
        const QByteArray said = (unusable + ' ' + reason + ": saltato").toUtf8();
        QVERIFY2(outcome.errors.contains(said), outcome.errors.constData());
        // Only the two good photos add cards, and no copy is written at position 5.
        QCOMPARE(QFileInfo(album()).size(), 4 * TScheda::Size);
        QVERIFY(!QFileInfo::exists(photo(5)));
        ::unlink(notUtf8.constData()); // a name that is no text is removed by its bytes
    }

    // An album whose photos would take the names of another album's photos, and overwrite
    // them: refused before any photo is read or written.
    void albumSharingPhotosIsRefused_data()
    {
        // Each sibling differs from Viaggi.alb only by blanks around the name or by the
        // extension's case; the error text shows such albums share the photo names
        // Viaggi_Foto_N.jpg.
        QTest::addColumn<QString>("sibling");
        QTest::newRow("extension case") << "Viaggi.ALB";
        QTest::newRow("blank before") << " Viaggi.alb";
        QTest::newRow("blank after, extension case") << "Viaggi .Alb";
    }
    void albumSharingPhotosIsRefused()
    {
        QFETCH(QString, sibling);
        const QString other = m_folder.filePath(sibling);
        // An empty sibling has no cards, so importing into it would write its first photo to
        // position 1, which is the existing Viaggi_Foto_1.jpg.
        QVERIFY(FileBytes::write(other, {}));
        const QByteArray first = ExifJpeg::jpeg(canon);
        QVERIFY(QDir().mkpath(m_folder.filePath("Album_Fotografico")));
        QVERIFY(FileBytes::write(photo(1), first));
        const QString picture = userFile("uno.jpg", ExifJpeg::jpeg(nikon));

        // Both directions are refused: importing into the sibling, and importing into the real
        // album while the sibling exists.
        for (const QString& target : {other, album()}) {
            const ToolOutcome outcome = runTool({"import", target, picture});
            QCOMPARE(outcome.code, 1);
            const QString expected =
                QStringLiteral("l'album %1 ha lo stesso nome dell'album %2, a parte gli spazi "
                               "all'inizio o alla fine o le maiuscole dell'estensione")
                    .arg(target, target == album() ? sibling : "Viaggi.alb");
            QVERIFY2(outcome.errors.contains(expected.toUtf8()), outcome.errors.constData());
            QVERIFY2(outcome.errors.contains("(Viaggi_Foto_N.jpg)"), outcome.errors.constData());
            QCOMPARE(outcome.output, QByteArray());
        }
        // Neither album, nor the photo folder's only file, may change.
        QCOMPARE(FileBytes::read(other), QByteArray());
        QCOMPARE(FileBytes::read(album()), twoCards());
        QCOMPARE(QDir(m_folder.filePath("Album_Fotografico")).entryList(QDir::Files),
                 QStringList{"Viaggi_Foto_1.jpg"});
        QCOMPARE(FileBytes::read(photo(1)), first);
        QVERIFY(QFile::remove(other));
    }

    void everyPhotoImportedIsSuccess()
    {
        const ToolOutcome outcome =
            runTool({"import", album(), userFile("uno.jpg", ExifJpeg::jpeg(canon))});
        // Code 0 and an empty stderr when every file was imported.
        QCOMPARE(outcome.code, 0);
        QCOMPARE(outcome.errors, QByteArray());
        QCOMPARE(stored(3).text(SchedaField::Titolo), QStringLiteral("uno"));
    }

    // The title takes what the field holds of a long name.
    void longNameIsCutToTheTitle()
    {
        const QString name = QString(130, u'a');
        // A cut title is no failure: the exit code stays 0, and the title keeps the first 120 of
        // the 130 characters.
        QCOMPARE(runTool({"import", album(), userFile(name + ".jpg", ExifJpeg::jpeg({}))}).code, 0);
        QCOMPARE(stored(3).text(SchedaField::Titolo), name.left(120));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("reported");
        // Missing arguments are usage errors with code 2; an album that is missing or is not an
        // album gives code 1.
        QTest::newRow("no photo") << QStringList{"import", "ALBUM"} << 2
                                  << QByteArray("manca almeno una foto");
        QTest::newRow("nothing") << QStringList{"import"} << 2 << QByteArray("manca l'album");
        QTest::newRow("missing album") << QStringList{"import", "Manca.alb", "PHOTO"} << 1
                                       << QByteArray("non esiste; import non crea album");
        QTest::newRow("not an album")
            << QStringList{"import", "PHOTO", "PHOTO"} << 1 << QByteArray("non è un album");
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        const QString picture = userFile("uno.jpg", ExifJpeg::jpeg(canon));
        // The data rows carry placeholders, because the picture is only created in the test body.
        arguments.replaceInStrings("ALBUM", album());
        arguments.replaceInStrings("Manca.alb", m_folder.filePath("Manca.alb"));
        arguments.replaceInStrings("PHOTO", picture);
        const ToolOutcome outcome = runTool(arguments);
        QTEST(outcome.code, "code");
        QFETCH(QByteArray, reported);
        QVERIFY2(outcome.errors.contains(reported), outcome.errors.constData());
        QCOMPARE(outcome.output, QByteArray());
        QCOMPARE(FileBytes::read(album()), twoCards());
        // A refused import creates neither the named album nor the photo folder.
        QVERIFY(!QFileInfo::exists(m_folder.filePath("Manca.alb")));
        QVERIFY(!QFileInfo::exists(m_folder.filePath("Album_Fotografico")));
    }

    // A failure stops the import and leaves every card with its photo and no photo of a
    // card that is not there.
    void failureLeavesNoCardWithoutItsPhoto_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("album full at once") << "album";
        QTest::newRow("album full after one card") << "album after one";
        QTest::newRow("photo not written") << "photo";
    }
    void failureLeavesNoCardWithoutItsPhoto()
    {
        QFETCH(QString, fault);
        const QByteArray first = ExifJpeg::jpeg(canon);
        const QStringList files{userFile("uno.jpg", first),
                                userFile("due.jpg", ExifJpeg::jpeg(nikon)),
                                userFile("tre.jpg", ExifJpeg::jpeg({}))};
        // Only "album after one" leaves one card imported; the other faults must stop before the
        // first card.
        const int imported = fault == "album after one" ? 1 : 0;
        // The third value is the album length at which writes start to fail: 2 cards' worth fails
        // the first append, 3 cards' worth lets exactly one card through. For "photo", every write
        // into the photo folder fails from the start.
        if (fault == "photo")
            SystemCallFaults::failWrites(m_folder.filePath("Album_Fotografico"), ENOSPC, 0);
        else
            SystemCallFaults::failWrites(album(), ENOSPC, (2 + imported) * TScheda::Size);

        const ToolOutcome outcome = runTool(QStringList{"import", album()} + files);
        SystemCallFaults::clear();
        QCOMPARE(outcome.code, 1);
        QVERIFY2(outcome.errors.contains("importazione interrotta"), outcome.errors.constData());
        QVERIFY2(outcome.errors.contains(imported ? "foto importate nelle posizioni dalla 3 alla 3"
                                                  : "nessuna foto importata"),
                 outcome.errors.constData());
        // Only the card that was fully written gets its line on stdout.
        QCOMPARE(outcome.output, imported ? "3\t" + files[0].toUtf8() + "\n" : QByteArray());
        QCOMPARE(QFileInfo(album()).size(), (2 + imported) * TScheda::Size);
        QCOMPARE(FileBytes::read(photo(3)), imported ? first : QByteArray());
        QVERIFY(!QFileInfo::exists(photo(3 + imported)));
        // Listing hidden files too catches a temporary copy left behind by the failed photo write.
        const QStringList left =
            QDir(m_folder.filePath("Album_Fotografico")).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, imported ? QStringList{"Viaggi_Foto_3.jpg"} : QStringList());
    }

    // At every moment of an import, as a kill would leave the files, each photo under a
    // card's name has its card: a photo at the position after the last card would be shown
    // by whichever card is appended next, by any program.
    void noPhotoEverWaitsForItsCard()
    {
        const QStringList files{userFile("uno.jpg", ExifJpeg::jpeg(canon)),
                                userFile("due.jpg", ExifJpeg::jpeg(nikon)),
                                userFile("tre.jpg", ExifJpeg::jpeg({}))};
        const QDir photos(m_folder.filePath("Album_Fotografico"));
        QStringList adopted;
        int looks = 0;
        // Called as the tool works on files in the folder. It counts the cards from the album's
        // length and flags any photo whose position exceeds that count.
        SystemCallFaults::watch(m_folder.path(), [&](const QString& path) {
            ++looks;
            const qint64 cards = QFileInfo(album()).size() / TScheda::Size;
            for (const QString& name : photos.entryList({"Viaggi_Foto_*.jpg"}, QDir::Files)) {
                // "Viaggi_Foto_5.jpg" gives "5.jpg" after the second underscore and "5" after
                // chopping ".jpg"; with 4 cards on disk that photo would be flagged.
                if (name.section('_', 2).chopped(4).toLongLong() > cards)
                    adopted << name + " before its card, at " + QFileInfo(path).fileName();
            }
        });
        const ToolOutcome outcome = runTool(QStringList{"import", album()} + files);
        SystemCallFaults::clear();
        QCOMPARE(outcome.code, 0);
        QCOMPARE(adopted, QStringList());
        // Guards against a watcher that never fired, which would make the empty list prove
        // nothing.
        QVERIFY(looks > 6); // the album's writes and the photos' files, at the least
        QCOMPARE(photos.entryList(QDir::Files | QDir::Hidden),
                 QStringList({"Viaggi_Foto_3.jpg", "Viaggi_Foto_4.jpg", "Viaggi_Foto_5.jpg"}));
    }

    // Each photo is read while the album is free, so that a large or slow one keeps no other
    // program waiting; and each card's line is out before the next photo is read.
    void photosAreReadWithTheAlbumFree()
    {
        const QStringList files{userFile("uno.jpg", ExifJpeg::jpeg(canon)),
                                userFile("due.jpg", ExifJpeg::jpeg(nikon)),
                                userFile("tre.jpg", ExifJpeg::jpeg({}))};
        // The command runs in-process with buffers, so the watcher can count stdout lines at the
        // moment each photo is opened.
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QBuffer err;
        err.open(QIODevice::WriteOnly);
        QBuffer in;
        ToolContext tool(in, out, err);
        QStringList seen;
        // Fires when a file under "Scheda SD" is touched. A separate descriptor tries a
        // non-blocking exclusive flock on the album, which succeeds only if the tool holds no lock
        // on it at that moment.
        SystemCallFaults::watch(m_folder.filePath("Scheda SD/"), [&](const QString& path) {
            const int other = ::open(QFile::encodeName(album()).constData(), O_RDONLY);
            const bool free = ::flock(other, LOCK_EX | LOCK_NB) == 0;
            ::close(other);
            seen << QStringLiteral("%1 %2, %3 righe")
                        .arg(QFileInfo(path).fileName(), free ? "libero" : "bloccato")
                        .arg(out.data().count('\n'));
        });
        const int code = ImportCommand::run(tool, QStringList{album()} + files);
        SystemCallFaults::clear();
        QCOMPARE(code, 0);
        seen.removeDuplicates(); // a reader may open a file more than once
        // Photo n is read with the album unlocked and with exactly n − 1 card lines already
        // written.
        QCOMPARE(seen, QStringList({"uno.jpg libero, 0 righe", "due.jpg libero, 1 righe",
                                    "tre.jpg libero, 2 righe"}));
    }

    // A long import says how far it has come on the error stream.
    void progressLines()
    {
        const QStringList files{userFile("uno.jpg", ExifJpeg::jpeg(canon)),
                                userFile("due.jpg", ExifJpeg::jpeg(canon)),
                                userFile("tre.jpg", ExifJpeg::jpeg(canon))};
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QBuffer err;
        err.open(QIODevice::WriteOnly);
        QBuffer in;
        ToolContext tool(in, out, err);
        // A zero interval makes every progress report due, so the expected text shows one line
        // after each file except the last.
        const int code =
            ImportCommand::run(tool, QStringList{album()} + files, std::chrono::milliseconds(0));
        QCOMPARE(code, 0);
        QCOMPARE(err.data(), QByteArray("pellicora-tool: importazione: 1 di 3 file\n"
                                        "pellicora-tool: importazione: 2 di 3 file\n"));
    }

    // The program itself, with camera photos of several dates and cameras.
    void executableImportsCameraPhotos()
    {
        // Each row holds a make, a model and the expected camera text; the make is added to the
        // camera text only where the model does not already begin with it.
        const char* const cameras[][3] = {{"Canon", "Canon EOS 5D Mark IV", "Canon EOS 5D Mark IV"},
                                          {"NIKON CORPORATION", "NIKON Z 6", "NIKON Z 6"},
                                          {"FUJIFILM", "X-T4", "FUJIFILM X-T4"},
                                          {"Apple", "iPhone 13", "Apple iPhone 13"}};
        QStringList files;
        QList<QByteArray> bytes;
        // Month and day both equal i + 1, e.g. i = 2 gives "2024:03:03 10:02:00" and the card date
        // "03/03/2024". Width and hue vary with i, so each file's bytes differ and the byte
        // comparison proves each photo reached its own position.
        for (int i = 0; i < 12; ++i) {
            const QByteArray date = QStringLiteral("2024:%1:%2 10:%3:00")
                                        .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                        .arg(i + 1, 2, 10, QLatin1Char('0'))
                                        .arg(i, 2, 10, QLatin1Char('0'))
                                        .toLatin1();
            bytes << ExifJpeg::jpeg({cameras[i % 4][0], cameras[i % 4][1], {}, date},
                                    {160 + i, 120}, QColor::fromHsv(i * 30, 200, 200));
            files << userFile(QStringLiteral("DSC_%1.JPG").arg(i, 4, 10, QLatin1Char('0')),
                              bytes.last());
        }
        QProcess process;
        process.start(PELLICORA_TOOL, QStringList{"import", album()} + files);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        // An empty stderr means this run reported neither skipped files nor progress.
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(process.readAllStandardOutput().count('\n'), 12);
        for (int i = 0; i < 12; ++i) {
            const TScheda made = stored(3 + i);
            QCOMPARE(made.text(SchedaField::Data), QStringLiteral("%1/%2/2024")
                                                       .arg(i + 1, 2, 10, QLatin1Char('0'))
                                                       .arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
            QCOMPARE(made.text(SchedaField::Fotocamera), QString::fromUtf8(cameras[i % 4][2]));
            QCOMPARE(FileBytes::read(photo(3 + i)), bytes[i]);
        }
    }
};

QTEST_GUILESS_MAIN(TestImportCommand)
#include "tst_ImportCommand.moc"
