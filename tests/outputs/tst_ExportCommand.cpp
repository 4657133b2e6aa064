/*
 * Checks the tool's export command by running the built program as a separate process and checking
 * its exit code, standard error and the files left in a temporary folder. Its output must match,
 * byte for byte, what ExcelSheet::save writes for the same album. Each failing case expects exit
 * code 2, a message on standard error and a folder holding only what the case put there.
 */
#include "OutputFixtures.h"
#include "outputs/ExcelSheet.h"
#include "outputs/ExportTable.h"
#include "security/FileSizeLimit.h"
#include "support/FileBytes.h"
#include "support/SparseAlbum.h"
#include "tools/AlbumTool.h"
#include "tools/ToolRun.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace OutputFixtures;

namespace {

// Runs the binary at PELLICORA_TOOL. A run still going after 60 seconds gives code -1 and "did not
// finish" as its error text, so the case fails on the code instead of waiting forever.
ToolOutcome runProgram(const QStringList& arguments)
{
    QProcess tool;
    tool.start(PELLICORA_TOOL, arguments);
    if (!tool.waitForFinished(60000))
        return {-1, {}, "did not finish"};
    return {tool.exitCode(), tool.readAllStandardOutput(), tool.readAllStandardError()};
}

} // namespace

class TestExportCommand : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString album() const { return m_folder.filePath("Viaggi.alb"); }
    // Differs from ExcelSheet's fixed name, so the command's file and the directly saved one can
    // sit side by side.
    QString sheet() const { return m_folder.filePath("foglio.xls"); }

private slots:
    void init()
    {
        for (const QString& name : filesIn(m_folder.path()))
            QVERIFY(QFile::remove(m_folder.filePath(name)) ||
                    QDir(m_folder.filePath(name)).removeRecursively());
    }

    void writesWhatTheWindowWrites_data()
    {
        QTest::addColumn<QByteArray>("albumBytes");
        QTest::newRow("empty album") << QByteArray();
        // Texts with markup and accented characters, spread over two cards, to cover escaping and
        // non-ASCII bytes.
        QTest::newRow("cards with markup and accents")
            << albumOf({card({{SchedaField::Titolo, "Tom & Jerry <3"},
                              {SchedaField::Descrizione, "Città è più bella"}}),
                        card({{SchedaField::Note, "Fine"}})});
    }
    void writesWhatTheWindowWrites()
    {
        QFETCH(QByteArray, albumBytes);
        QVERIFY(FileBytes::write(album(), albumBytes));
        ExportTable table;
        QVERIFY(table.fill(album()));
        // Written in-process through the same path the window uses, as the reference for the
        // command's output.
        const QString windowSheet = m_folder.filePath(ExcelSheet::fileName());
        ExcelSheet::save(table, windowSheet);

        const ToolOutcome outcome = runProgram({"export", album(), sheet()});
        // Standard error is checked before the code, so a failure shows the tool's message rather
        // than only a wrong number.
        QCOMPARE(outcome.errors, QByteArray());
        QCOMPARE(outcome.code, 0);
        QCOMPARE(FileBytes::read(sheet()), FileBytes::read(windowSheet));
        // Exporting must leave the album bytes unchanged.
        QCOMPARE(FileBytes::read(album()), albumBytes);
    }

    void nothingExported_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // %1 stands for the temporary folder; the argument paths here are relative and are made
        // absolute in the case body.
        QTest::newRow("missing album") << QStringList({"export", "Manca.alb", "foglio.xls"})
                                       << "l'album %1/Manca.alb non esiste; nessun file esportato";
        QTest::newRow("album is a folder")
            << QStringList({"export", "Cartella", "foglio.xls"})
            << "%1/Cartella non è un album: il nome deve finire con .alb; nessun file esportato";
        QTest::newRow("output folder missing")
            << QStringList({"export", "Viaggi.alb", "Manca/foglio.xls"})
            << "esportazione non riuscita, impossibile creare il file temporaneo";
        QTest::newRow("a folder in the way")
            << QStringList({"export", "Viaggi.alb", "Cartella"})
            << "impossibile scrivere il file %1/Cartella: è una cartella; nessun file esportato";
        QTest::newRow("too few arguments") << QStringList({"export", "Viaggi.alb"})
                                           << "uso: pellicora-tool export ALBUM.alb FILE.xls";
    }
    void nothingExported()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QVERIFY(QDir(m_folder.path()).mkdir("Cartella"));
        QVERIFY(FileBytes::write(album(), numberedAlbum(2)));
        // Starts at 1, so the command name "export" stays as is.
        for (int i = 1; i < arguments.size(); ++i)
            arguments[i] = m_folder.filePath(arguments[i]);

        const ToolOutcome outcome = runProgram(arguments);
        QCOMPARE(outcome.code, 2);
        QVERIFY2(QString::fromUtf8(outcome.errors).contains(message.arg(m_folder.path())),
                 outcome.errors.constData());
        // Nothing may be created, either beside the album or inside Cartella.
        QCOMPARE(filesIn(m_folder.path()), QStringList({"Cartella", "Viaggi.alb"}));
        QVERIFY(QDir(m_folder.filePath("Cartella")).isEmpty());
    }

    void failedWriteKeepsTheEarlierFile()
    {
        // 300 cards with a limit of 4000 are expected to make the write fail, and the file already
        // present must keep "earlier".
        QVERIFY(FileBytes::write(album(), numberedAlbum(300)));
        QVERIFY(FileBytes::write(sheet(), "earlier"));
        ToolOutcome outcome;
        {
            // The limit exists only while the tool runs.
            const FileSizeLimit limit(4000);
            outcome = runTool({"export", album(), sheet()});
        }
        QCOMPARE(outcome.code, 2);
        QVERIFY(outcome.errors.contains("foglio.xls non è stato modificato"));
        QCOMPARE(FileBytes::read(sheet()), QByteArray("earlier"));
        QCOMPARE(filesIn(m_folder.path()), QStringList({"Viaggi.alb", "foglio.xls"}));
    }

    // More cards than the export's table holds, in a sparse album: refused with a message,
    // not an abort.
    void anAlbumTooLargeForTheTableIsRefused()
    {
        // PastInt is the card count the sparse album stands for. The expected message reports
        // 2147483649 cards against 2147483647, the largest int, and no sheet may be created.
        if (!makeSparseAlbum(album(), PastInt))
            QSKIP("the file system holds no sparse file this large");
        const ToolOutcome outcome = runProgram({"export", album(), sheet()});
        QCOMPARE(outcome.code, 2);
        QCOMPARE(QString::fromUtf8(outcome.errors),
                 "pellicora-tool: l'archivio ha 2147483649 schede, più delle 2147483647 che la "
                 "tabella dell'esportazione può contenere; nessun file esportato\n");
        QCOMPARE(filesIn(m_folder.path()), QStringList{"Viaggi.alb"});
    }

    void helpNamesTheCommand()
    {
        const ToolOutcome outcome = runTool({"--help"});
        QCOMPARE(outcome.code, 0);
        // The usage line in the help must match the one the too-few-arguments error prints.
        QVERIFY(outcome.output.contains("pellicora-tool export ALBUM.alb FILE.xls"));
    }
};

QTEST_GUILESS_MAIN(TestExportCommand)
#include "tst_ExportCommand.moc"
