/*
 * Tests the desktop subcommand: how a program path becomes the Exec and TryExec values, which
 * paths and XDG_DATA_HOME values are accepted, and the install and remove cycle with its reports
 * and refusals. Most tests call DesktopCommand::run in this process through desktop(), which
 * collects its output in memory buffers. roundTrip instead copies the built tool beside a shell
 * script and runs it as a child process, with XDG_DATA_HOME set to a temporary folder. It then
 * checks the entry with desktop-file-validate and starts it through gio. The script records the
 * path it was started from, so each launch shows the entry points at the folder's current place.
 */
#include "shell/Maker.h"
#include "support/FileBytes.h"
#include "tools/AlbumTool.h"
#include "tools/DesktopCommand.h"
#include "tools/DesktopEntry.h"
#include "tools/DesktopIntegration.h"
#include "tools/ToolContext.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Exit code and decoded standard output and error of one run, whether in this process or as a
// child.
struct Outcome
{
    int code;
    QString output;
    QString errors;
};

// The command of the tool's table in this process, for the program folder and data home
// given.
Outcome desktop(const QStringList& operands, const QString& folder, const QString& dataHome)
{
    // The input is opened empty and read-only, so the command reads nothing; output and errors
    // stay in memory for the checks.
    QBuffer in;
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    ToolContext tool(in, out, err);
    // Selects the table entry named "desktop", so the context carries the same command as a real
    // run; if no entry matches, setCommand is never called.
    for (const ToolCommand& command : AlbumTool::commands())
        if (command.name == QLatin1StringView("desktop"))
            tool.setCommand(command);
    const int code = DesktopCommand::run(tool, operands, folder, dataHome);
    // Called before the buffer is read, so what was written through the context is complete before
    // it is decoded.
    tool.output().finish();
    return {code, QString::fromUtf8(out.data()), QString::fromUtf8(err.data())};
}

// The real executable, run from where it lies, as a user runs it.
Outcome runExecutable(const QString& tool, const QStringList& arguments, const QString& dataHome)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only XDG_DATA_HOME is replaced; the rest of the environment is inherited, so installs land
    // in the test's folder.
    environment.insert("XDG_DATA_HOME", dataHome);
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    // A child still running after ten seconds gives code -1 and errors "no end", which fails any
    // comparison with an empty error text.
    if (!process.waitForFinished(10000))
        return {-1, {}, "no end"};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A stand-in for the program that writes where it was started from into the marker file.
bool writeProgram(const QString& path, const QString& marker)
{
    // The script writes $0, the path it was started as, into the marker; printf '%s' adds no
    // newline, so the marker can be compared exactly with a path. The marker sits inside single
    // quotes in the script.
    const QByteArray script = "#!/bin/sh\nprintf '%s' \"$0\" > '" + marker.toUtf8() + "'\n";
    // Adds the owner execute bit to the current permissions; refusals relies on a plain file
    // without it being rejected.
    return FileBytes::write(path, script) &&
           QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

// What desktop-file-validate says about the entry: nothing for a good one.
QString validated(const QString& entry)
{
    QProcess validate;
    validate.start("desktop-file-validate", {entry});
    // A good entry gives no output and exit code 0, so the result is empty; any message or nonzero
    // code makes the comparison fail and shows the reason.
    validate.waitForFinished();
    return QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError()) +
           (validate.exitCode() == 0 ? QString()
                                     : "exit code " + QString::number(validate.exitCode()));
}

// Starts the entry as a desktop does, through GLib.
bool launch(const QString& entry)
{
    QProcess gio;
    gio.start("gio", {"launch", entry});
    // Success means gio exited 0 within ten seconds. The started script runs on its own, so
    // callers wait for its marker separately.
    return gio.waitForFinished(10000) && gio.exitCode() == 0;
}

// Prefixes each path, e.g. "scritto " with {"/x/a", "/x/b"} gives "scritto /x/a" and "scritto
// /x/b", matching the tool's one line per file.
QStringList lines(const QString& prefix, const QStringList& paths)
{
    QStringList result;
    for (const QString& path : paths)
        result << prefix + path;
    return result;
}

QStringList outputLines(const Outcome& outcome)
{
    // Empty parts are skipped, so a trailing newline adds no empty element.
    return outcome.output.split('\n', Qt::SkipEmptyParts);
}

QList<QDateTime> modificationTimes(const QStringList& paths)
{
    QList<QDateTime> times;
    for (const QString& path : paths)
        times << QFileInfo(path).lastModified();
    return times;
}

} // namespace

// Qt Test suite: each private slot is a test, and a slot named x_data supplies the rows for x.
class TestDesktopCommand : public QObject
{
    Q_OBJECT

private slots:
    // Quoted as the Desktop Entry standard asks, then escaped as a string value: a
    // literal backslash takes four, a dollar sign a backslash pair.
    void execValue_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("tryExec");
        QTest::newRow("plain") << "/opt/Pellicora/pellicora"
                               << R"("/opt/Pellicora/pellicora")"
                               << "/opt/Pellicora/pellicora";
        QTest::newRow("blanks and accents") << "/home/anna/Foto di Zoë/Città/pellicora"
                                            << R"("/home/anna/Foto di Zoë/Città/pellicora")"
                                            << "/home/anna/Foto di Zoë/Città/pellicora";
        QTest::newRow("double quote") << R"(/a "b"/pellicora)"
                                      << R"("/a \\"b\\"/pellicora")"
                                      << R"(/a "b"/pellicora)";
        QTest::newRow("backtick") << "/a `b`/pellicora"
                                  << R"("/a \\`b\\`/pellicora")"
                                  << "/a `b`/pellicora";
        QTest::newRow("dollar") << "/a $HOME/pellicora"
                                << R"("/a \\$HOME/pellicora")"
                                << "/a $HOME/pellicora";
        // The input holds one backslash. Exec doubles it for the quoting and doubles again for the
        // string value, giving four, while TryExec, which is not quoted, only doubles it.
        QTest::newRow("backslash") << R"(/a\b/pellicora)"
                                   << R"("/a\\\\b/pellicora")"
                                   << R"(/a\\b/pellicora)";
        // A single percent sign would start a field code, so Exec doubles it; TryExec keeps it as
        // it is.
        QTest::newRow("percent") << "/100%/pellicora"
                                 << R"("/100%%/pellicora")"
                                 << "/100%/pellicora";
        // Shell-reserved characters, a single quote and a tab pass through unchanged inside the
        // double quotes.
        QTest::newRow("reserved but plain inside quotes")
            << "/a&b;c|d<e>f~g*h?i#j(k)l'm\tn/pellicora"
            << "\"/a&b;c|d<e>f~g*h?i#j(k)l'm\tn/pellicora\""
            << "/a&b;c|d<e>f~g*h?i#j(k)l'm\tn/pellicora";
    }
    void execValue()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QFETCH(QString, tryExec);
        QCOMPARE(DesktopEntry::execValue(program), exec);
        // Splitting into lines makes the checks below match whole Exec= and TryExec= lines, not
        // substrings.
        const QStringList entry = QString::fromUtf8(DesktopEntry::text(program)).split('\n');
        QVERIFY(entry.contains("Exec=" + exec));
        QVERIFY(entry.contains("TryExec=" + tryExec));
    }

    void usablePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("usable");
        QTest::newRow("blanks and accents") << "/home/Zoë/Foto di casa" << true;
        // The rows probe both edges: tab, line feed, delete (0x7f) and a C1 control (0x85) are
        // refused, while the space, the lowest printable character, passes.
        QTest::newRow("a tab") << "/home/a\tb" << false;
        QTest::newRow("a line feed") << "/home/a\nb" << false;
        QTest::newRow("delete") << "/home/a\x7f" << false;
        QTest::newRow("C1 control") << QString("/home/a") + QChar(0x85) << false;
        QTest::newRow("first printable") << "/home/ !" << true;
    }
    void usablePaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, usable);
        QCOMPARE(DesktopEntry::isUsablePath(path), usable);
    }

    void userDataHome_data()
    {
        QTest::addColumn<QByteArray>("configured");
        QTest::addColumn<QString>("expected"); // empty: the one under the home folder
        QTest::newRow("absolute") << QByteArray("/srv/dati") << "/srv/dati";
        // An empty or relative value falls back to .local/share under the home folder, as the XDG
        // base directory rules say.
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("relative, ignored") << QByteArray("dati") << QString();
    }
    void userDataHome()
    {
        QFETCH(QByteArray, configured);
        QFETCH(QString, expected);
        // The variable is set only around the call and put back afterwards, since other tests run
        // in the same process.
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", configured);
        const QString dataHome = DesktopIntegration::userDataHome();
        qputenv("XDG_DATA_HOME", before);
        QCOMPARE(dataHome, expected.isEmpty() ? QDir::homePath() + "/.local/share" : expected);
    }

    // Install, install again, move the folder, install there, remove, remove again: each
    // entry is valid and starts the program where the folder lies, as a desktop starts it.
    void roundTrip()
    {
        QTemporaryDir root;
        const QString dataHome = root.filePath("dati");
        const QString marker = root.filePath("avviato");
        const QString first = root.filePath("Pellicora");
        QVERIFY(QDir().mkpath(first));
        // The tool path comes from a compile-time macro; the copy lies beside the script, so the
        // tool finds the program in its own folder.
        QVERIFY(QFile::copy(PELLICORA_TOOL, first + "/pellicora-tool"));
        QVERIFY(writeProgram(first + "/pellicora", marker));

        const DesktopIntegration files(first, dataHome);
        const QString entry = files.entryPath();
        // The entry's file name is fixed by the application id and lies under the data home's
        // applications folder.
        QCOMPARE(entry, dataHome + "/applications/it.pellicora.Pellicora.desktop");

        Outcome installed =
            runExecutable(first + "/pellicora-tool", {"desktop", "install"}, dataHome);
        QCOMPARE(installed.errors, QString());
        QCOMPARE(installed.code, 0);
        // A first install reports "scritto" for every file, in the order files() lists them, the
        // entry last.
        QCOMPARE(outputLines(installed), lines("scritto ", files.files()));
        QCOMPARE(validated(entry), QString());
        QVERIFY(launch(entry));
        // Polls for up to ten seconds, because the launched script runs after gio has already
        // returned.
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(FileBytes::read(marker)), first + "/pellicora",
                                  10000);

        // Again in the same place: nothing is written, not even the same bytes.
        const QByteArray entryText = FileBytes::read(entry);
        const QList<QDateTime> times = modificationTimes(files.files());
        // A short pause, so any rewrite would get a later modification time and the comparison
        // below would catch it.
        QTest::qWait(20);
        installed = runExecutable(first + "/pellicora-tool", {"desktop", "install"}, dataHome);
        QCOMPARE(installed.code, 0);
        QCOMPARE(outputLines(installed), lines("invariato ", files.files()));
        QCOMPARE(modificationTimes(files.files()), times);
        QCOMPARE(FileBytes::read(entry), entryText);

        // The folder moved where every character of the path needs care.
        const QString parent = root.filePath("Foto di Zoë $HOME \"casa\" `data` \\ 2024");
        const QString second = parent + "/Pellicora";
        QVERIFY(QDir().mkpath(parent));
        // The whole folder moves, tool and script together; the marker is removed so the next
        // check cannot pass on the earlier launch's content.
        QVERIFY(QDir().rename(first, second));
        QFile::remove(marker);
        installed = runExecutable(second + "/pellicora-tool", {"desktop", "install"}, dataHome);
        QCOMPARE(installed.errors, QString());
        QCOMPARE(installed.code, 0);
        // Only the entry, the last file, depends on the folder, so only it is rewritten; the other
        // files stay "invariato".
        QStringList expected = lines("invariato ", files.files());
        expected.last() = "scritto " + entry;
        QCOMPARE(outputLines(installed), expected);
        QCOMPARE(validated(entry), QString());
        QVERIFY(launch(entry));
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(FileBytes::read(marker)), second + "/pellicora",
                                  10000);

        Outcome removed =
            runExecutable(second + "/pellicora-tool", {"desktop", "remove"}, dataHome);
        QCOMPARE(removed.code, 0);
        QStringList gone = lines("tolto ", files.files());
        // Removal reports the files in reverse order of files(), so the entry goes first.
        std::reverse(gone.begin(), gone.end());
        QCOMPARE(outputLines(removed), gone);
        for (const QString& path : files.files())
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        // A second removal with nothing left succeeds silently: code 0, no output and no errors.
        removed = runExecutable(second + "/pellicora-tool", {"desktop", "remove"}, dataHome);
        QCOMPARE(removed.code, 0);
        QCOMPARE(removed.output, QString());
        QCOMPARE(removed.errors, QString());
    }

    // The program's own icon: the artwork itself, and pictures of it at the theme's sizes.
    void installsTheProgramsIcon()
    {
        QTemporaryDir root;
        QVERIFY(writeProgram(root.filePath("pellicora"), root.filePath("avviato")));
        const QString dataHome = root.filePath("dati");
        // root.path() is the program folder, holding the script at root/pellicora, which install
        // requires.
        QCOMPARE(desktop({"install"}, root.path(), dataHome).code, 0);
        const QString icons = dataHome + "/icons/hicolor/";
        // The scalable icon must be byte for byte the artwork from the resources.
        QCOMPARE(FileBytes::read(icons + "scalable/apps/it.pellicora.Pellicora.svg"),
                 FileBytes::read(":/kit/art/pellicora.svg"));
        // For each side, e.g. 48, the picture must be 48 by 48; the alpha checks below look at (0,
        // 0) and at the centre, (24, 24).
        for (const int side : {48, 256}) {
            const QString path = icons + QString("%1x%1/apps/it.pellicora.Pellicora.png").arg(side);
            const QImage icon(path, "PNG");
            QCOMPARE(icon.size(), QSize(side, side));
            // The rounded tile: clear in the corner, opaque in the middle.
            QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(icon.pixel(side / 2, side / 2)), 255);
        }
    }

    // The metadata that software centres read name the program as its menu entry does.
    void metainfoNamesTheSameProgram()
    {
        QFile file(PELLICORA_METAINFO);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QMap<QString, QString> values;
        // component is skipped without reading its text, so the loop goes down into it; each
        // child's text, with nested elements skipped, is stored under the element's name, so a
        // repeated name keeps the last value.
        while (xml.readNextStartElement()) {
            if (xml.name() == u"component")
                continue;
            const QString name = xml.name().toString();
            values.insert(name, xml.readElementText(QXmlStreamReader::SkipChildElements));
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(QFileInfo(file).fileName(), Maker::applicationId() + ".metainfo.xml");
        QCOMPARE(values.value("id"), Maker::applicationId());
        // The folders given are arbitrary: the entry's file name depends on neither, only on the
        // application id.
        QCOMPARE(values.value("launchable"),
                 QFileInfo(DesktopIntegration("/opt", "/dati").entryPath()).fileName());
    }

    // Nothing is written, and the reason is given, when the entry could not start Pellicora
    // or the command is not understood.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("operands");
        QTest::addColumn<QString>("program"); // what lies at <folder>/pellicora
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reported");
        const QString noProgram = "non c'è o non è un programma";
        // An empty program column leaves the folder empty, so nothing lies at folder/pellicora.
        QTest::newRow("no program") << QStringList{"install"} << "" << 1 << noProgram;
        QTest::newRow("a folder in its place")
            << QStringList{"install"} << "folder" << 1 << noProgram;
        QTest::newRow("not executable") << QStringList{"install"} << "text" << 1 << noProgram;
        // Wrong operands give exit code 2 and the usage line; a program that cannot be started
        // gives 1.
        QTest::newRow("no operation")
            << QStringList{} << "program" << 2 << "manca install o remove";
        QTest::newRow("misspelt") << QStringList{"instal"} << "program" << 2
                                  << "\"instal\" non è install né remove";
        QTest::newRow("one too many") << QStringList{"install", "remove"} << "program" << 2
                                      << "\"install remove\" non è install né remove";
    }
    void refusals()
    {
        QFETCH(QStringList, operands);
        QFETCH(QString, program);
        QFETCH(int, code);
        QFETCH(QString, reported);
        QTemporaryDir root;
        const QString folder = root.filePath("Pellicora");
        QVERIFY(QDir().mkpath(folder));
        // Puts at folder/pellicora a directory, a text file without execute permission, or the
        // script, as the row asks.
        if (program == "folder")
            QVERIFY(QDir().mkpath(folder + "/pellicora"));
        else if (program == "text")
            QVERIFY(FileBytes::write(folder + "/pellicora", "testo"));
        else if (program == "program")
            QVERIFY(writeProgram(folder + "/pellicora", root.filePath("avviato")));
        const QString dataHome = root.filePath("dati");

        const Outcome outcome = desktop(operands, folder, dataHome);
        QCOMPARE(outcome.code, code);
        QCOMPARE(outcome.output, QString());
        QVERIFY2(outcome.errors.contains(reported), qPrintable(outcome.errors));
        if (code == 2)
            QVERIFY(outcome.errors.contains("uso: pellicora-tool desktop install|remove"));
        // The data home never appears, so a refusal writes nothing, not even folders.
        QVERIFY(!QFileInfo::exists(dataHome));
    }

    // A data home that cannot take the entry fails with the cause; a second run after the
    // cause is gone completes the installation.
    void failedWriteIsReported()
    {
        QTemporaryDir root;
        QVERIFY(writeProgram(root.filePath("pellicora"), root.filePath("avviato")));
        const QString dataHome = root.filePath("dati");
        QVERIFY(QDir().mkpath(dataHome));
        // A regular file named applications stops the applications folder from being created.
        QVERIFY(FileBytes::write(dataHome + "/applications", "un file, non una cartella"));

        Outcome outcome = desktop({"install"}, root.path(), dataHome);
        QCOMPARE(outcome.code, 1);
        QVERIFY2(
            outcome.errors.contains("impossibile creare la cartella " + dataHome + "/applications"),
            qPrintable(outcome.errors));
        const DesktopIntegration files(root.path(), dataHome);
        QVERIFY(!QFileInfo(files.entryPath()).isFile());

        QVERIFY(QFile::remove(dataHome + "/applications"));
        outcome = desktop({"install"}, root.path(), dataHome);
        QCOMPARE(outcome.code, 0);
        // The files written before the failure remain and are reported "invariato" on the retry;
        // only the entry is new.
        QStringList expected = lines("invariato ", files.files());
        expected.last() = "scritto " + files.entryPath();
        QCOMPARE(outputLines(outcome), expected);
    }
};

// Runs without a GUI application; QImage reads the PNG icons without one.
QTEST_GUILESS_MAIN(TestDesktopCommand)
#include "tst_DesktopCommand.moc"
