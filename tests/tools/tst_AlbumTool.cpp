/*
 * Tests the album tool in two ways. Most cases call runTool, which runs AlbumTool in this process
 * on buffers. The rest start the built executable through runExecutable or QProcess, where only a
 * real process shows the behaviour: closed or full streams, file-size limits, user rights, raw
 * byte names and memory limits. All tests share one temporary folder. init removes only Album.alb
 * and Copia.alb, so other entries are removed by a test's own guard or stay, as cartella.alb does.
 */
#include "AlbumFixture.h"
#include "storage/SystemCallFaults.h"
#include "storage/TScheda.h"
#include "support/ExifJpeg.h"
#include "support/FileBytes.h"
#include "tools/AlbumTool.h"
#include "tools/ToolCommand.h"
#include "tools/ToolRun.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A stream that takes a number of bytes and then fails, as a full disk does.
class FailingDevice : public QIODevice
{
public:
    // Opened at construction, so the tool is handed a device that is already writable.
    explicit FailingDevice(qint64 accepted) : m_accepted(accepted)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    // Reading always fails: the device stands only for an output stream.
    qint64 readData(char*, qint64) override { return -1; }
    // Takes as much as is left and reports a partial write. Once the count is zero every write
    // fails, with the error text the tool is expected to repeat. Example: with 70000 accepted, a
    // write of 100000 returns 70000 and the next returns -1.
    qint64 writeData(const char*, qint64 size) override
    {
        if (m_accepted == 0) {
            setErrorString("spazio esaurito sul disco");
            return -1;
        }
        const qint64 taken = qMin(size, m_accepted);
        m_accepted -= taken;
        return taken;
    }

private:
    qint64 m_accepted;
};

// The settings for one start of the executable. runExecutable reads its flags to decide how to
// start the tool.
struct Run
{
    explicit Run(QStringList arguments, QByteArray input = {})
        : arguments(std::move(arguments)), input(std::move(input))
    {
    }

    QStringList arguments;
    QByteArray input;
    QString inputFile;         // instead of input
    QString outputFile;        // where the output goes; empty: read back
    bool closedOutput = false; // the tool starts with its output stream closed
    // When the tests run as root, the child gives up root's rights before exec, so permission
    // checks apply to it.
    bool withoutRootRights = false;
    rlim_t fileSizeLimit = 0; // 0: none
};

// ended is false when the tool was killed for running too long or did not start. crashed means it
// ended by a signal.
struct Finished
{
    bool ended;
    bool crashed;
    int code;
    QByteArray output;
    QByteArray errors;
};

// The executable where an unprivileged user can run it: the build folder may lie in a folder
// only its owner may enter.
QString toolForEveryone()
{
    // The static folder lives until the test program ends, so the copy, made once on first use,
    // stays runnable for every later run.
    static QTemporaryDir folder;
    static const QString path = [] {
        const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                              QFileDevice::ExeOther;
        // The owner keeps full rights and others may enter and run; the group gets nothing. Both
        // the folder and the copy get these rights.
        QFile::setPermissions(folder.path(), everyone);
        const QString copy = folder.filePath("pellicora-tool");
        QFile::copy(PELLICORA_TOOL, copy);
        QFile::setPermissions(copy, everyone);
        return copy;
    }();
    return path;
}

// The executable itself, for what only a process shows: its real standard streams, limits
// and rights. Killed when it runs for longer than a few seconds.
Finished runExecutable(const Run& run)
{
    QProcess process;
    if (run.closedOutput) {
        process.setProgram("/bin/sh");
        // sh receives the tool's path as $0 and the arguments as $@. >&- closes standard output
        // before exec, so the tool starts with that descriptor closed.
        process.setArguments(QStringList{"-c", "exec \"$0\" \"$@\" >&-", PELLICORA_TOOL} +
                             run.arguments);
    } else {
        process.setProgram(run.withoutRootRights ? toolForEveryone() : QString(PELLICORA_TOOL));
        process.setArguments(run.arguments);
    }
    if (!run.inputFile.isEmpty())
        process.setStandardInputFile(run.inputFile);
    if (!run.outputFile.isEmpty())
        process.setStandardOutputFile(run.outputFile);
    // The modifier runs in the child after fork and before exec, so the limit and the change of
    // user apply to the tool only. It captures run by copy.
    process.setChildProcessModifier([run] {
        if (run.fileSizeLimit > 0) {
            const rlimit limit{run.fileSizeLimit, run.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        // The group is changed first, because without root's rights the process could no longer
        // change it. Either change failing ends the child with 125 before the tool runs. Without
        // root, nothing changes.
        if (run.withoutRootRights && ::geteuid() == 0 &&
            (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(125);
    });
    process.start();
    // A program that did not start is reported as not ended, with code -1.
    if (!process.waitForStarted())
        return {false, false, -1, {}, {}};
    // Input given as bytes is written at once and the channel closed, so the tool reads end of
    // file instead of waiting for more.
    if (run.inputFile.isEmpty()) {
        process.write(run.input);
        process.closeWriteChannel();
    }
    // After ten seconds the tool is killed and reported as not ended, so a hang fails the test
    // instead of stalling it.
    const bool ended = process.waitForFinished(10000);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    return {ended, process.exitStatus() == QProcess::CrashExit, process.exitCode(),
            process.readAllStandardOutput(), process.readAllStandardError()};
}

QJsonObject parsed(const QByteArray& line)
{
    // Invalid JSON or a line that is not an object gives an empty object, whose values read as
    // empty.
    return QJsonDocument::fromJson(line).object();
}

// The length byte and text bytes of every field: what a reader looks at.
QList<QByteArray> fieldTexts(const QByteArray& record)
{
    QList<QByteArray> texts;
    // Each field gives its length byte plus that many bytes, so bytes after a text, such as the
    // "XYZ" after "Ciao", are not compared. Example: a length of 4 yields 5 bytes.
    for (const SchedaFieldLayout& field : TScheda::layout())
        texts += record.mid(field.offset, 1 + uchar(record[field.offset]));
    return texts;
}

} // namespace

class TestAlbumTool : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole class; files a test leaves there can reach later tests.
    QTemporaryDir m_folder;
    QString album() const { return m_folder.filePath("Album.alb"); }

private slots:
    void init()
    {
        // Runs before each test function and each data row.
        QFile::remove(album());
        QFile::remove(m_folder.filePath("Copia.alb"));
    }

    void info_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("report");
        QTest::newRow("empty") << QByteArray()
                               << QByteArray("schede: 0\nbyte: 0\nrecord parziale: no\n");
        // The two records plus the 100 trailing bytes give 7196 bytes and a partial record.
        QTest::newRow("partial record")
            << handMadeAlbum() << QByteArray("schede: 2\nbyte: 7196\nrecord parziale: sì\n");
    }
    void info()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, report);
        QVERIFY(FileBytes::write(album(), content));
        const ToolOutcome outcome = runTool({"info", album()});
        QCOMPARE(outcome.code, 0);
        QCOMPARE(outcome.output, report);
        QCOMPARE(outcome.errors, QByteArray());
    }

    void dumpShowsCardsAsTheEditorDoes()
    {
        QVERIFY(FileBytes::write(album(), handMadeAlbum()));
        const ToolOutcome outcome = runTool({"dump", album()});
        QCOMPARE(outcome.code, 0);
        const QList<QByteArray> lines = outcome.output.split('\n');
        QCOMPARE(lines.size(), 3); // two cards and the end of the last line
        QCOMPARE(lines[0], QByteArray(handMadeFirstLine));
        QCOMPARE(lines[2], QByteArray());

        // The second card's raw bytes come back as text: 0x80 reads as U+20AC and 0x81 as U+0081,
        // while 0xc0 to 0xff map one for one to U+00C0 to U+00FF.
        const QJsonObject second = parsed(lines[1]);
        QCOMPARE(second.value("position").toInt(), 2);
        const QString title = second.value("Titolo").toString();
        QCOMPARE(title.size(), 64);
        QVERIFY(title.startsWith(QString::fromUtf16(u"\u20ac\u0081\u201a")));
        QVERIFY(title.endsWith(QString::fromUtf16(u"\u00be\u00bf")));
        QString latin;
        for (char16_t c = 0xc0; c <= 0xff; ++c)
            latin += QChar(c);
        QCOMPARE(second.value("Descrizione").toString(), latin);
    }

    void dumpedCardsAppendBackToTheSameText()
    {
        const QByteArray original = handMadeAlbum();
        QVERIFY(FileBytes::write(album(), original));
        const QString copy = m_folder.filePath("Copia.alb");
        QVERIFY(FileBytes::write(copy, {}));
        // The album's dump is fed straight to append on an empty copy, which prints the positions
        // 1 and 2 it gave the cards.
        const ToolOutcome appended = runTool({"append", copy}, runTool({"dump", album()}).output);
        QCOMPARE(appended.code, 0);
        QCOMPARE(appended.output, QByteArray("1\n2\n"));
        const QByteArray result = FileBytes::read(copy);
        QCOMPARE(result.size(), 2 * TScheda::Size);
        for (int card = 0; card < 2; ++card) {
            QList<QByteArray> expected = fieldTexts(original.mid(card * TScheda::Size));
            const QList<QByteArray> actual = fieldTexts(result.mid(card * TScheda::Size));
            // Blanks stored around a text are not shown, so they are not written back.
            if (card == 0)
                expected[17] = QByteArray::fromHex("04 66696e65");
            QCOMPARE(actual, expected);
        }
    }

    void appendAddsCardsAndLeavesOthersUnchanged()
    {
        // Only the two whole records, so the appended cards follow them directly as positions 3
        // and 4.
        const QByteArray original = handMadeAlbum().left(2 * TScheda::Size);
        QVERIFY(FileBytes::write(album(), original));
        // The position 99 is ignored and the blank line adds no card, so exactly two cards are
        // added.
        const QByteArray input =
            QString::fromUtf16(u"{\"position\":99,\"Titolo\":\"  \u0141\u00f3d\u017a, il mare "
                               u"\",\"Data\":\"03/04/2025\",\"Desc01\":\"x\"}")
                .toUtf8() +
            "\n\n"
            R"({"Note":"solo note"})"
            "\n";
        const ToolOutcome outcome = runTool({"append", album()}, input);
        QCOMPARE(outcome.code, 0);
        QCOMPARE(outcome.output, QByteArray("3\n4\n"));
        const QByteArray result = FileBytes::read(album());
        QCOMPARE(result.size(), 4 * TScheda::Size);
        // The first two records stay byte for byte. In the next 16 bytes, 0x0d is 13, the length
        // of "Lódz, il mare" after trimming. Ł and ź were stored as L and z, and ó as f3.
        QCOMPARE(result.left(2 * TScheda::Size), original);
        // Encoded as the editor saves: trimmed, best fit, zero bytes after the text.
        QCOMPARE(result.mid(2 * TScheda::Size, 16).toHex(' '),
                 QByteArray("0d 4c f3 64 7a 2c 20 69 6c 20 6d 61 72 65 00 00"));

        const QList<QByteArray> lines = runTool({"dump", album()}).output.split('\n');
        const QJsonObject third = parsed(lines[2]);
        QCOMPARE(third.value("position").toInt(), 3);
        QCOMPARE(third.value("Titolo").toString(), QString::fromUtf16(u"L\u00f3dz, il mare"));
        QCOMPARE(third.value("Data").toString(), QString("03/04/2025"));
        QCOMPARE(third.value("Desc01").toString(), QString("x"));
        QCOMPARE(third.value("Desc02").toString(), QString());
        const QJsonObject fourth = parsed(lines[3]);
        QCOMPARE(fourth.value("Note").toString(), QString("solo note"));
        QCOMPARE(fourth.value("Titolo").toString(), QString());
    }

    void malformedInputAppendsNothing_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("reported");
        const QByteArray good = R"({"Titolo":"buona"})";
        QTest::newRow("not JSON") << good + "\n\n{oops\n" << QByteArray("riga 3:");
        QTest::newRow("array") << QByteArray(R"(["Titolo"])") << QByteArray("riga 1:");
        QTest::newRow("number value") << good + "\n" + R"({"Titolo":3})" << QByteArray("riga 2:");
        QTest::newRow("null value") << good + "\n" + R"({"Note":null})" << QByteArray("riga 2:");
        QTest::newRow("unknown key") << good + "\n" + R"({"titolo":"a"})" << QByteArray("riga 2:");
        // Two objects with nothing between them on one line.
        QTest::newRow("two objects on a line") << good + good << QByteArray("riga 1:");
    }
    void malformedInputAppendsNothing()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, reported);
        // The valid first line is not written either: the album must match the fixture afterwards.
        QVERIFY(FileBytes::write(album(), handMadeAlbum()));
        const ToolOutcome outcome = runTool({"append", album()}, input);
        QCOMPARE(outcome.code, 1);
        QCOMPARE(outcome.output, QByteArray());
        QVERIFY2(outcome.errors.contains(reported), outcome.errors.constData());
        QCOMPARE(FileBytes::read(album()), handMadeAlbum());
    }

    void failuresCreateNoFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("reported");
        // For each command: a path that does not exist, one inside a missing folder, and a folder
        // named like an album.
        for (const char* command : {"info", "dump", "append"}) {
            QTest::addRow("%s, missing file", command)
                << command << "Nuovo.alb" << QByteArray("Nuovo.alb");
            QTest::addRow("%s, missing folder", command)
                << command << "manca/Nuovo.alb" << QByteArray("manca/Nuovo.alb");
            QTest::addRow("%s, a folder", command)
                << command << "cartella.alb" << QByteArray("cartella.alb");
        }
    }
    void failuresCreateNoFile()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(QByteArray, reported);
        // mkpath succeeds when the folder is already there from an earlier row or test.
        QVERIFY(QDir(m_folder.path()).mkpath("cartella.alb"));
        const QString path = m_folder.filePath(name);
        const ToolOutcome outcome = runTool({command, path}, R"({"Titolo":"a"})");
        QCOMPARE(outcome.code, 1);
        QCOMPARE(outcome.output, QByteArray());
        // The error is exactly one line.
        QCOMPARE(outcome.errors.count('\n'), 1);
        QVERIFY2(outcome.errors.contains(reported), outcome.errors.constData());
        // isFile is false for the folder too, so this check holds for all three rows.
        QVERIFY(!QFileInfo(path).isFile());
    }

    void appendExplainsHowAlbumsAreMade()
    {
        // album() does not exist here, because init removed it.
        const ToolOutcome outcome = runTool({"append", album()}, R"({"Titolo":"a"})");
        QVERIFY2(outcome.errors.contains("Crea nuovo album fotografico"),
                 outcome.errors.constData());
    }

    void wrongUse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("lines"); // 0: one line a command and two more
        QTest::newRow("nothing") << QStringList() << 0;
        QTest::newRow("no album") << QStringList{"info"} << 1;
        QTest::newRow("unknown command") << QStringList{"elimina", "Album.alb"} << 0;
        QTest::newRow("too many") << QStringList{"dump", "Album.alb", "altro"} << 1;
        // The same arguments again: a second run in the same process must answer exactly as the
        // first.
        QTest::newRow("too many, twice in a row") << QStringList{"dump", "Album.alb", "altro"} << 1;
    }
    void wrongUse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, lines);
        const QString current = QDir::currentPath();
        // Run from the test folder, so a relative "Album.alb" would land on album(), which must
        // stay absent.
        QVERIFY(QDir::setCurrent(m_folder.path()));
        const ToolOutcome outcome = runTool(arguments);
        QDir::setCurrent(current);
        QCOMPARE(outcome.code, 2);
        QCOMPARE(outcome.output, QByteArray());
        QVERIFY(outcome.errors.contains("uso: pellicora-tool"));
        QVERIFY(!QFile::exists(album()));
        if (lines > 0) {
            QCOMPARE(outcome.errors.count('\n'), lines);
            return;
        }
        // Without a known command every command is listed with what it takes.
        const qsizetype reported = arguments.isEmpty() ? 0 : 1;
        // A full listing is one line per command plus two more, with one line added for the error
        // when some command word was given.
        QCOMPARE(outcome.errors.count('\n'), AlbumTool::commands().size() + 2 + reported);
        for (const ToolCommand& command : AlbumTool::commands())
            QVERIFY2(outcome.errors.contains(
                         ("  pellicora-tool " + QString(command.name) + ' ' + command.operands())
                             .toUtf8()),
                     command.name.data());
    }

    // Every command that reads an album refuses anything else in the same words, and
    // writes nothing.
    void readersRefuseWhatIsNoAlbum_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        const QString notes = "notes.txt";
        QTest::newRow("info") << QStringList{"info", notes} << 1;
        QTest::newRow("dump") << QStringList{"dump", notes} << 1;
        QTest::newRow("append") << QStringList{"append", notes} << 1;
        QTest::newRow("search") << QStringList{"search", notes} << 1;
        // Commands that also take an output name exit with 2; the others exit with 1.
        QTest::newRow("summary") << QStringList{"summary", notes, "out.pdf"} << 2;
        QTest::newRow("sheet") << QStringList{"sheet", notes, "1", "out.pdf"} << 2;
        QTest::newRow("provini") << QStringList{"provini", notes, "out.pdf"} << 2;
        QTest::newRow("export") << QStringList{"export", notes, "out.xls"} << 2;
        QTest::newRow("import") << QStringList{"import", notes, "foto.jpg"} << 1;
    }
    void readersRefuseWhatIsNoAlbum()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        const QDir folder(m_folder.path());
        QVERIFY(FileBytes::write(folder.filePath("notes.txt"), "appunti\n"));
        QVERIFY(FileBytes::write(folder.filePath("foto.jpg"), "x"));
        for (qsizetype i = 1; i < arguments.size(); ++i)
            arguments[i] = folder.filePath(arguments[i]);
        // The listing taken before the run shows that no out.pdf or other file appears.
        const QStringList before = folder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries);

        const ToolOutcome outcome = runTool(arguments);
        QCOMPARE(outcome.code, code);
        QCOMPARE(outcome.output, QByteArray());
        // Only the text before the first semicolon is compared.
        QCOMPARE(QString::fromUtf8(outcome.errors).section(u';', 0, 0).trimmed(),
                 "pellicora-tool: " + folder.filePath("notes.txt") +
                     " non è un album: il nome deve finire con .alb");
        QCOMPARE(folder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
        QCOMPARE(FileBytes::read(folder.filePath("notes.txt")), QByteArray("appunti\n"));
    }

    // Each command says what it takes when asked.
    void eachCommandGivesItsSynopsis()
    {
        for (const ToolCommand& command : AlbumTool::commands()) {
            // A command followed by --help prints its synopsis on standard output and ends with 0.
            const ToolOutcome outcome = runTool({QString(command.name), "--help"});
            QCOMPARE(outcome.code, 0);
            QVERIFY(outcome.output.startsWith(
                ("uso: pellicora-tool " + QString(command.name) + ' ' + command.operands())
                    .toUtf8()));
        }
    }

    void helpTellsTheAppendRules()
    {
        const ToolOutcome outcome = runTool({"--help"});
        QCOMPARE(outcome.code, 0);
        QVERIFY(outcome.output.contains("\"position\" è ignorata"));
        QVERIFY(outcome.output.contains("chiave sconosciuta è un errore"));
        QVERIFY(outcome.output.contains("SIGKILL"));
        QVERIFY(outcome.output.contains("info prima e dopo"));
    }

    // Output lost on the way is a failure, never a success with a shortened result.
    void outputThatCannotBeWritten_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<qint64>("accepted"); // bytes the stream takes before it fails
        QTest::addColumn<QByteArray>("reported");
        QTest::newRow("info") << QStringList{"info", "Album.alb"} << qint64(0) << QByteArray();
        QTest::newRow("dump") << QStringList{"dump", "Album.alb"} << qint64(0) << QByteArray();
        // 70000 bytes pass before the stream fails, so dump fails partway through instead of at
        // its first write.
        QTest::newRow("dump, full after the first block")
            << QStringList{"dump", "Album.alb"} << qint64(70000) << QByteArray();
        QTest::newRow("help") << QStringList{"--help"} << qint64(0) << QByteArray();
        // append has already added its card when the output fails. Its error must name position
        // 301, the one after the 300 cards.
        QTest::newRow("append") << QStringList{"append", "Album.alb"} << qint64(0)
                                << QByteArray("aggiunte dalla posizione 301 alla 301");
    }
    void outputThatCannotBeWritten()
    {
        QFETCH(QStringList, arguments);
        QFETCH(qint64, accepted);
        QFETCH(QByteArray, reported);
        QByteArray cards;
        // 300 copies of the first record give a dump longer than the 70000 bytes above.
        for (int card = 0; card < 300; ++card)
            cards += handMadeAlbum().left(TScheda::Size);
        QVERIFY(FileBytes::write(album(), cards));
        // The --help row has a single argument and no album to fill in.
        if (arguments.size() == 2)
            arguments[1] = album();
        QBuffer in;
        in.setData(R"({"Titolo":"a"})");
        in.open(QIODevice::ReadOnly);
        FailingDevice out(accepted);
        QBuffer err;
        err.open(QIODevice::WriteOnly);
        // Every row, --help included, must end with 1 once its output cannot be written.
        QCOMPARE(AlbumTool(in, out, err).run(arguments), 1);
        QVERIFY2(err.data().contains("impossibile scrivere l'uscita: spazio esaurito sul disco"),
                 err.data().constData());
        QVERIFY2(err.data().contains(reported), err.data().constData());
    }

    void executableOutputThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("closed"); // the stream closed; else a full disk (/dev/full)
        QTest::addColumn<QByteArray>("cause");
        for (const char* command : {"info", "dump", "append"}) {
            QTest::addRow("%s, full disk", command)
                << command << false << QByteArray("spazio esaurito sul disco");
            QTest::addRow("%s, closed stream", command)
                << command << true << QByteArray("flusso chiuso");
        }
    }
    void executableOutputThatCannotBeWritten()
    {
        QFETCH(QString, command);
        QFETCH(bool, closed);
        QFETCH(QByteArray, cause);
        const QByteArray before = handMadeAlbum().left(TScheda::Size);
        QVERIFY(FileBytes::write(album(), before));
        Run run{{command, album()}, R"({"Titolo":"a"})"};
        run.closedOutput = closed;
        // Writes to /dev/full fail for lack of space.
        run.outputFile = closed ? QString() : QString("/dev/full");
        const Finished finished = runExecutable(run);
        QVERIFY(finished.ended);
        QVERIFY(!finished.crashed);
        QCOMPARE(finished.code, 1);
        QVERIFY2(
            finished.errors.startsWith("pellicora-tool: impossibile scrivere l'uscita: " + cause),
            finished.errors.constData());
        // The stream's number is not given to the album: nothing meant for it lands there.
        const QByteArray after = FileBytes::read(album());
        QCOMPARE(after.left(TScheda::Size), before);
        // append adds its card before its output fails, so the album grows by one record; info and
        // dump leave it at one.
        QCOMPARE(after.size(), (command == "append" ? 2 : 1) * TScheda::Size);
    }

    void inputThatCannotBeRead()
    {
        QVERIFY(FileBytes::write(album(), handMadeAlbum()));
        Run run{{"append", album()}};
        run.inputFile = m_folder.path(); // a folder gives no bytes, only an error
        const Finished finished = runExecutable(run);
        QVERIFY(finished.ended);
        QCOMPARE(finished.code, 1);
        QVERIFY2(finished.errors.contains("impossibile leggere lo standard input: è una cartella"),
                 finished.errors.constData());
        QCOMPARE(FileBytes::read(album()), handMadeAlbum());
    }

    // append writes only into albums: any other target is left byte for byte as it was.
    void appendWritesOnlyToAlbums_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("reported"); // empty: appended
        QTest::newRow("a text file") << "notes.txt" << QByteArray("non è un album");
        QTest::newRow("a link to an album") << "link.alb" << QByteArray("collegamento simbolico");
        QTest::newRow("a FIFO") << "fifo.alb" << QByteArray("non è un file regolare");
        QTest::newRow("a folder") << "cartella.alb" << QByteArray("non è un file regolare");
        QTest::newRow("upper-case extension") << "ALBUM2.ALB" << QByteArray();
    }
    void appendWritesOnlyToAlbums()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, reported);
        const QDir folder(m_folder.path());
        const QByteArray notes = "appunti\n";
        QVERIFY(FileBytes::write(album(), handMadeAlbum()));
        QVERIFY(FileBytes::write(folder.filePath("notes.txt"), notes));
        QVERIFY(FileBytes::write(folder.filePath("ALBUM2.ALB"), {}));
        // The link points at album(), which must not change through it.
        QVERIFY(QFile::link(album(), folder.filePath("link.alb")));
        QVERIFY(folder.mkpath("cartella.alb"));
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("fifo.alb")).constData(), 0600), 0);
        // The guard removes the made files whatever the outcome. cartella.alb stays, and the
        // mkpath calls tolerate it.
        const auto tidy = qScopeGuard([&folder] {
            for (const char* made : {"notes.txt", "ALBUM2.ALB", "link.alb", "fifo.alb"})
                QFile::remove(folder.filePath(made));
        });

        const ToolOutcome outcome = runTool({"append", folder.filePath(name)}, R"({"Titolo":"a"})");
        QCOMPARE(outcome.code, reported.isEmpty() ? 0 : 1);
        // An empty reported text is contained in any error, so for the accepted row the exit code
        // and the sizes decide.
        QVERIFY2(outcome.errors.contains(reported), outcome.errors.constData());
        QCOMPARE(FileBytes::read(album()), handMadeAlbum());
        QCOMPARE(FileBytes::read(folder.filePath("notes.txt")), notes);
        // The capital-letter album is accepted: it grows from empty to one record.
        QCOMPARE(QFileInfo(folder.filePath("ALBUM2.ALB")).size(),
                 reported.isEmpty() ? TScheda::Size : 0);
    }

    // A failed append leaves the album as it was and says why, in the user's words.
    void appendIsAllOrNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("cause");
        QTest::newRow("disk full") << "space" << QByteArray("spazio esaurito sul disco");
        QTest::newRow("file size limit") << "limit" << QByteArray("file troppo grande");
        QTest::newRow("no write permission") << "rights" << QByteArray("permesso negato");
    }
    void appendIsAllOrNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QByteArray, cause);
        const QByteArray before = handMadeAlbum();
        QVERIFY(FileBytes::write(album(), before));
        // Room for the first two of three cards.
        const qint64 room = 4 * TScheda::Size + 10;
        // room is 4 × 3548 + 10 = 14202 bytes, ten more than four records, so a fifth record never
        // fits and the third card cannot be completed.
        const QByteArray input = R"({"Titolo":"uno"})"
                                 "\n"
                                 R"({"Titolo":"due"})"
                                 "\n"
                                 R"({"Titolo":"tre"})";
        Finished finished{true, false, 0, {}, {}};
        if (fault == "space") {
            // The fault is made inside this process, on writes to the album, and cleared right
            // after so later tests write normally.
            SystemCallFaults::failWrites(album(), ENOSPC, room);
            const ToolOutcome outcome = runTool({"append", album()}, input);
            SystemCallFaults::clear();
            finished = {true, false, outcome.code, outcome.output, outcome.errors};
        } else {
            Run run{{"append", album()}, input};
            // The file-size limit applies in the child only. For the rights row, the child gives
            // up root's rights.
            run.fileSizeLimit = fault == "limit" ? room : 0;
            run.withoutRootRights = fault == "rights";
            // The folder is opened to others so a tool running as another user can reach the
            // album, then closed again.
            QCOMPARE(::chmod(QFile::encodeName(m_folder.path()).constData(), 0755), 0);
            finished = runExecutable(run);
            QCOMPARE(::chmod(QFile::encodeName(m_folder.path()).constData(), 0700), 0);
        }
        QVERIFY(finished.ended);
        QVERIFY(!finished.crashed);
        QCOMPARE(finished.code, 1);
        QCOMPARE(finished.output, QByteArray());
        QVERIFY2(finished.errors.contains(cause), finished.errors.constData());
        // Both the cause and the statement that no card was added must appear.
        QVERIFY2(finished.errors.contains("nessuna scheda aggiunta"), finished.errors.constData());
        QCOMPARE(FileBytes::read(album()), before);
    }

    // Each reason an album cannot be read has its own words, and nothing hangs.
    void readersRefuse_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("cause");
        // For each command, the name of 300 characters plus the suffix is longer than the 255
        // bytes a single name may have on common Linux file systems.
        for (const char* command : {"info", "dump"}) {
            QTest::addRow("%s, missing", command)
                << command << "Nuovo.alb" << QByteArray("Nuovo.alb non esiste");
            QTest::addRow("%s, a FIFO", command)
                << command << "fifo.alb" << QByteArray("non è un file regolare");
            QTest::addRow("%s, a loop of links", command)
                << command << "loop.alb" << QByteArray("troppi collegamenti simbolici");
            QTest::addRow("%s, name too long", command)
                << command << QString(300, 'n') + ".alb" << QByteArray("nome troppo lungo");
            QTest::addRow("%s, no read permission", command)
                << command << "Album.alb" << QByteArray("permesso negato");
        }
    }
    void readersRefuse()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(QByteArray, cause);
        const QDir folder(m_folder.path());
        QVERIFY(FileBytes::write(album(), handMadeAlbum()));
        // With 0600, others cannot read the album, so the unprivileged reader meets permission
        // denied.
        QCOMPARE(::chmod(QFile::encodeName(album()).constData(), 0600), 0);
        // No writer ever opens the FIFO, so a reader that opens it plainly would wait until
        // runExecutable kills it.
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("fifo.alb")).constData(), 0666), 0);
        // The link points at itself, so resolving it fails with too many levels of links.
        QVERIFY(QFile::link(folder.filePath("loop.alb"), folder.filePath("loop.alb")));
        QCOMPARE(::chmod(QFile::encodeName(m_folder.path()).constData(), 0755), 0);
        // Whatever the outcome, the guard restores the folder's rights and removes the FIFO and
        // the loop.
        const auto tidy = qScopeGuard([this, &folder] {
            ::chmod(QFile::encodeName(m_folder.path()).constData(), 0700);
            QFile::remove(folder.filePath("fifo.alb"));
            QFile::remove(folder.filePath("loop.alb"));
        });
        Run run{{command, folder.filePath(name)}};
        run.withoutRootRights = true;
        const Finished finished = runExecutable(run);
        QVERIFY2(finished.ended, "the reader hangs");
        QCOMPARE(finished.code, 1);
        QCOMPARE(finished.output, QByteArray());
        // Other causes must not be reported as a missing file.
        QVERIFY2(finished.errors.contains(cause), finished.errors.constData());
        if (!cause.endsWith("non esiste"))
            QVERIFY(!finished.errors.contains("non esiste"));
    }

    // The system keeps names as bytes; one that is not UTF-8 reaches the program as a text
    // that no longer names the file. It is said to be invalid, not missing, and no file
    // under another name comes into being.
    void albumNameNotUtf8_data()
    {
        QTest::addColumn<QStringList>("operands"); // after the album
        QTest::newRow("info") << QStringList{"info"};
        QTest::newRow("dump") << QStringList{"dump"};
        QTest::newRow("append") << QStringList{"append"};
        QTest::newRow("import") << QStringList{"import", "PHOTO"};
    }
    void albumNameNotUtf8()
    {
        QFETCH(QStringList, operands);
        const QString photo = m_folder.filePath("foto.jpg");
        QVERIFY(FileBytes::write(photo, ExifJpeg::jpeg({})));
        operands.replaceInStrings("PHOTO", photo);
        // The album's name in Latin-1, as another system wrote it.
        const QByteArray name = QFile::encodeName(m_folder.path()) + "/Citt\xe0.alb";
        // O_EXCL makes sure the file is created new, never an existing one reused.
        const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(file >= 0);
        const QByteArray cards = handMadeAlbum();
        QCOMPARE(::write(file, cards.constData(), cards.size()), ssize_t(cards.size()));
        ::close(file);
        const auto tidy = qScopeGuard([&name] { ::unlink(name.constData()); });
        const QStringList before = QDir(m_folder.path()).entryList(QDir::AllEntries);

        QProcess process;
        process.setProgram("/bin/sh");
        // The arguments pass through sh so that the byte \340 (0xe0) reaches the tool unchanged,
        // where a QString argument would be encoded as UTF-8. $0 is the tool, $1 the command, $2
        // the folder path ending in "Citt", and the rest the operands.
        process.setArguments(QStringList{"-c",
                                         "command=$1; album=$(printf '%s\\340.alb' \"$2\"); "
                                         "shift 2; exec \"$0\" \"$command\" \"$album\" \"$@\"",
                                         PELLICORA_TOOL, operands[0], m_folder.filePath("Citt")} +
                             operands.mid(1));
        process.start();
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(10000));
        const QByteArray errors = process.readAllStandardError();
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(errors.contains("nome di file non valido (non è testo UTF-8)"),
                 errors.constData());
        QVERIFY2(!errors.contains("non esiste"), errors.constData());
        // The same listing shows that no file under a decoded or changed name was created.
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::AllEntries), before);
        QFile raw;
        // Read back through a raw descriptor, because the name has no QString form that QFile
        // encodes back to the same bytes.
        QVERIFY(raw.open(::open(name.constData(), O_RDONLY), QIODevice::ReadOnly,
                         QFileDevice::AutoCloseHandle));
        QCOMPARE(raw.readAll(), cards);
    }

    // JSON as the standard has it: dump never writes these, so append refuses them.
    void strictJson_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("reported"); // empty: accepted
        QTest::newRow("raw control character") << QByteArray("{\"Titolo\":\"a\x01"
                                                             "b\"}")
                                               << QByteArray("carattere di controllo 1");
        QTest::newRow("raw tab") << QByteArray("{\"Titolo\":\"a\tb\"}")
                                 << QByteArray("carattere di controllo 9");
        QTest::newRow("unknown escape")
            << QByteArray(R"({"Titolo":"a\qb"})") << QByteArray("\\q non valida");
        QTest::newRow("short unicode escape")
            << QByteArray(R"({"Titolo":"a\u01"})") << QByteArray("quattro cifre");
        QTest::newRow("escaped control character")
            << QByteArray(R"({"Titolo":"a\u0001b"})") << QByteArray();
        // Every escape JSON defines: quote, backslash, slash, b, f, n, r and t.
        QTest::newRow("every known escape")
            << QByteArray("{\"Titolo\":\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"}") << QByteArray();
        // A byte below 0x20 between tokens is reported by its line, not as a control character in
        // a string.
        QTest::newRow("control character outside strings")
            << QByteArray("{\"Titolo\":\"a\",\x01\"Note\":\"b\"}") << QByteArray("riga 1");
    }
    void strictJson()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, reported);
        QVERIFY(FileBytes::write(album(), {}));
        const ToolOutcome outcome = runTool({"append", album()}, line);
        QCOMPARE(outcome.code, reported.isEmpty() ? 0 : 1);
        QVERIFY2(outcome.errors.contains(reported), outcome.errors.constData());
        // A refused line leaves the empty album empty; an accepted one makes exactly one record.
        QCOMPARE(FileBytes::read(album()).size(), reported.isEmpty() ? TScheda::Size : 0);
    }

    void controlBytesRoundTrip()
    {
        QByteArray record(TScheda::Size, '\0');
        QByteArray text = "a";
        // The values 1 to 31 fit in char whether it is signed or not.
        for (char byte = 1; byte < 0x20; ++byte)
            text += byte;
        text += "z";
        // The 31 control bytes between "a" and "z" make 33 text bytes, the length stored at 1791.
        record[1791] = char(text.size()); // Note
        record.replace(1792, text.size(), text);
        QVERIFY(FileBytes::write(album(), record));
        const QString copy = m_folder.filePath("Copia.alb");
        QVERIFY(FileBytes::write(copy, {}));
        const ToolOutcome dumped = runTool({"dump", album()});
        QVERIFY(dumped.output.contains(R"(a\u0001\u0002)"));
        QCOMPARE(runTool({"append", copy}, dumped.output).code, 0);
        // Only the Note field's length byte and text are compared.
        QCOMPARE(FileBytes::read(copy).mid(1791, 1 + text.size()),
                 record.mid(1791, 1 + text.size()));
    }

    void outOfMemoryIsAFailureWithAMessage()
    {
        QVERIFY(FileBytes::write(album(), handMadeAlbum()));
        // ulimit -v caps virtual memory at 400000 KiB, and yes repeats "{}" without end. The tool
        // must therefore run out of memory while still reading, and end with 2 and one message
        // line. $0 is the tool and $1 the album.
        QProcess process;
        // An endless input of cards: they are all held until the input ends.
        process.start("/bin/sh", {"-c", "ulimit -v 400000; yes '{}' | exec \"$0\" append \"$1\"",
                                  PELLICORA_TOOL, album()});
        QVERIFY(process.waitForStarted());
        process.closeWriteChannel();
        // After sixty seconds a tool still reading is killed and the test fails.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            QFAIL("still reading");
        }
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 2);
        QCOMPARE(process.readAllStandardError(),
                 QByteArray("pellicora-tool: memoria insufficiente\n"));
        // The album is unchanged, since the input never ended.
        QCOMPARE(FileBytes::read(album()), handMadeAlbum());
    }

    void executableUsesTheStandardStreams()
    {
        QVERIFY(FileBytes::write(album(), {}));
        QProcess process;
        process.start(PELLICORA_TOOL, {"append", album()});
        QVERIFY(process.waitForStarted());
        process.write(R"({"Titolo":"uno"})"
                      "\n");
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardOutput(), QByteArray("1\n"));

        // The same QProcess starts a second run once the first has finished.
        process.start(PELLICORA_TOOL, {"info", m_folder.filePath("Nuovo.alb")});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().startsWith("pellicora-tool: "));
        QVERIFY(!QFile::exists(m_folder.filePath("Nuovo.alb")));
    }
};

QTEST_GUILESS_MAIN(TestAlbumTool)
#include "tst_AlbumTool.moc"
