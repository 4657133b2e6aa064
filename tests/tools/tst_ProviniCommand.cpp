/*
 * Runs the provini command on an album of 23 fixture cards in a temporary folder. It checks the
 * contact-sheet PDF the command writes, the refusals that must leave every file as it was, and a
 * start with no display. The folder lives as long as the test object, so init clears the photo
 * folder and the PDF and rewrites the album before each test. Page text and picture sizes are read
 * back with the poppler tools, and those checks are skipped where the tools are missing.
 */
#include "../editor/AlbumFixtures.h"
#include "support/ExifJpeg.h"
#include "support/FileBytes.h"
#include "support/PdfTools.h"
#include "tools/ToolRun.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace AlbumFixtures;

class TestProviniCommand : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString path(const QString& name) const { return m_folder.filePath(name); }
    QString output() const { return path("provini.pdf"); }
    QStringList folderContents() const
    {
        // The sort is by name and case-sensitive, so a lower-case name such as provini.pdf comes
        // after Album_Fotografico and Vacanze.alb; the tests compare these lists in that order.
        return QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    void init()
    {
        QDir(path("Album_Fotografico")).removeRecursively();
        QFile::remove(output());
        QVERIFY(FileBytes::write(path("Vacanze.alb"), albumOf(23)));
    }

    // The album's cards, twenty a page, each with its photo from the photo folder beside the
    // album, the stand-in where there is none or it is broken; nothing else is written.
    void writesTheContactSheet()
    {
        QVERIFY(QDir().mkpath(path("Album_Fotografico")));
        QVERIFY(FileBytes::write(path("Album_Fotografico/Vacanze_Foto_1.jpg"),
                                 ExifJpeg::jpeg({}, {3000, 2000}, Qt::darkGreen)));
        QVERIFY(FileBytes::write(path("Album_Fotografico/Vacanze_Foto_2.jpg"), "rotta"));
        const QStringList before = folderContents();

        const ToolOutcome outcome = runTool({"provini", path("Vacanze.alb"), output()});
        QCOMPARE(outcome.errors, QByteArray());
        QCOMPARE(outcome.code, 0);
        QVERIFY(FileBytes::read(output()).startsWith("%PDF-"));
        // Appending keeps the list sorted because provini.pdf sorts last; the PDF is the only new
        // entry, so no temporary file is left behind.
        QCOMPARE(folderContents(), before + QStringList{"provini.pdf"});

        if (!PdfTools::installed("pdftotext") || !PdfTools::installed("pdfimages"))
            QSKIP("pdftotext and pdfimages (poppler-utils) are not installed");
        const QString text = PdfTools::text(output());
        // At twenty cards a page, 23 cards make two pages.
        QVERIFY(text.contains("Pagina 1 di 2") && text.contains("Pagina 2 di 2"));
        QCOMPARE(text.count("Vacanze"), 2);
        QVERIFY(text.contains("23 Scheda 23"));
        const QStringList pictures = PdfTools::pictureSizes(output());
        QCOMPARE(pictures.size(), 23);
        // Scaling 3000 x 2000 to 526 px wide keeps the 3:2 shape, since 526 × 2/3 ≈ 350; at 300
        // dpi, 526 px is about 44.5 mm.
        QCOMPARE(pictures.first(), "526 x 350");   // 300 dpi of the cell, not the camera's
        QCOMPARE(pictures.count("490 x 490"), 22); // the stand-ins
    }

    void refusesWithoutLeavingAFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString album = path("Vacanze.alb");
        const QString out = output();
        QTest::newRow("too few") << QStringList{"provini", album}
                                 << "uso: pellicora-tool provini ALBUM.alb USCITA.pdf";
        QTest::newRow("too many") << QStringList{"provini", album, out, out}
                                  << "uso: pellicora-tool provini";
        QTest::newRow("missing album")
            << QStringList{"provini", path("Manca.alb"), out}
            << "pellicora-tool: l'album " + path("Manca.alb") + " non esiste; nessun PDF scritto";
        // This row gives album bytes under a .txt name.
        QTest::newRow("not an album")
            << QStringList{"provini", path("Vacanze.txt"), out} << "non è un album";
        QTest::newRow("album as output")
            << QStringList{"provini", album, path("Altro.alb")}
            << "pellicora-tool: impossibile scrivere il file " + path("Altro.alb") + ": è un album";
        // Naming the album being read as the output is refused like naming any other album.
        QTest::newRow("its own album as output")
            << QStringList{"provini", album, album} << ": è un album";
        QTest::newRow("upper-case album as output")
            << QStringList{"provini", album, path("ALTRO.ALB")} << ": è un album";
        // The message shows that the PDF goes first to a temporary file, and that file cannot be
        // made in a folder that does not exist.
        QTest::newRow("missing folder")
            << QStringList{"provini", album, path("manca/provini.pdf")}
            << "pellicora-tool: impossibile creare il file temporaneo per il file " +
                   path("manca/provini.pdf");
        QTest::newRow("folder as output")
            << QStringList{"provini", album, path("cartella")} << "impossibile scrivere il file";
    }
    void refusesWithoutLeavingAFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // These are written before the snapshot, so they belong to before; output holds earlier so
        // that any overwrite or removal shows.
        QVERIFY(FileBytes::write(path("Vacanze.txt"), albumOf(1)));
        QVERIFY(FileBytes::write(path("Altro.alb"), albumOf(2)));
        QVERIFY(QDir().mkpath(path("cartella")));
        QVERIFY(FileBytes::write(output(), "earlier"));
        const QStringList before = folderContents();

        const ToolOutcome outcome = runTool(arguments);
        QCOMPARE(outcome.code, 2);
        QVERIFY2(QString::fromUtf8(outcome.errors).contains(message), outcome.errors);
        QCOMPARE(FileBytes::read(output()), QByteArray("earlier"));
        QCOMPARE(FileBytes::read(path("Vacanze.alb")), albumOf(23));
        QCOMPARE(FileBytes::read(path("Altro.alb")), albumOf(2));
        QCOMPARE(folderContents(), before);
        QVERIFY(QDir(path("cartella")).isEmpty());

        // These are removed so that the next row and the other tests start from only the files
        // init makes.
        QFile::remove(path("Vacanze.txt"));
        QFile::remove(path("Altro.alb"));
        QDir(path("cartella")).removeRecursively();
    }

    // The program itself, with no display and no platform named.
    void runsWithoutAScreen()
    {
        // Starts the executable named by PELLICORA_TOOL in a child process; with the platform and
        // display variables removed, it must still exit with 0 and write the PDF.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(name);
        process.setProcessEnvironment(environment);
        process.start(PELLICORA_TOOL, {"provini", path("Vacanze.alb"), output()});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(FileBytes::read(output()).startsWith("%PDF-"));
    }
};

QTEST_MAIN(TestProviniCommand)
#include "tst_ProviniCommand.moc"
