/*
 * Runs the sheet command, which prints one card of an album as a PDF, against a two-card album
 * built through the editor's CardFields. It checks the printed text and the embedded picture's
 * pixel size, the refusals that must leave every file as it was, positions beyond the 32-bit int
 * range in a sparse album, and a start without a display. The temporary folder is shared by all
 * tests, so before each one the album is rewritten and the photo folder and PDF are removed. Text
 * checks need pdftotext and picture checks need pdfimages; each is skipped when its tool is
 * missing.
 */
#include "editor/CardForm.h"
#include "support/FileBytes.h"
#include "support/PdfTools.h"
#include "support/SparseAlbum.h"
#include "tools/AlbumTool.h"
#include "tools/ToolRun.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fills a record from field texts the way the card form does, so the bytes are what the editor
// would store; every card gets the same location and the same bracketed Trucco text.
QByteArray cardBytes(const QString& title, const QString& date)
{
    CardTexts texts;
    CardFields::at(texts, SchedaField::Titolo) = title;
    CardFields::at(texts, SchedaField::Data) = date;
    CardFields::at(texts, SchedaField::Location) = "Lago di Como";
    CardFields::at(texts, SchedaField::Trucco) = "Rivista [n. 3]";
    TScheda record;
    CardFields::fill(record, texts);
    return record.bytes();
}

} // namespace

class TestSheetCommand : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString path(const QString& name) const { return m_folder.filePath(name); }
    QString output() const { return path("scheda.pdf"); }
    QStringList folderContents() const
    {
        return QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        QDir(path("Album_Fotografico")).removeRecursively();
        QFile::remove(output());
        // Card 1 has no date and no photo; card 2 has a date and a title padded with spaces that
        // contains a literal [DATE].
        QVERIFY(FileBytes::write(path("Vacanze.alb"),
                                 cardBytes("Gita al lago", "") +
                                     cardBytes("  Tramonto [DATE] ", "12/08/2021")));
    }

    void writesTheSheetWithTheCardsPhoto_data()
    {
        QTest::addColumn<QSize>("photoSize");
        QTest::addColumn<QString>("pictureSize");
        // A small photo goes in with its own pixels, not a screen-sized copy...
        QTest::newRow("own pixels") << QSize(300, 200) << "300 x 200";
        // ...a camera's with the 300 dpi that paper shows: 188 mm wide.
        QTest::newRow("300 dpi") << QSize(3000, 2000) << "2220 x 1480";
    }
    // The photo is stored as card 2's file, Vacanze_Foto_2.jpg in Album_Fotografico. In the 300
    // dpi row, 2220 px is 7.4 in, about 188 mm, and 2220 × 2/3 = 1480 keeps the 3:2 shape.
    void writesTheSheetWithTheCardsPhoto()
    {
        QFETCH(QSize, photoSize);
        QFETCH(QString, pictureSize);
        QImage photo(photoSize, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        QDir().mkpath(path("Album_Fotografico"));
        QVERIFY(photo.save(path("Album_Fotografico/Vacanze_Foto_2.jpg"), "JPEG"));

        const ToolOutcome outcome = runTool({"sheet", path("Vacanze.alb"), "2", output()});
        QCOMPARE(outcome.errors, QByteArray());
        QCOMPARE(outcome.code, 0);
        const QByteArray pdf = FileBytes::read(output());
        QVERIFY(pdf.startsWith("%PDF-"));
        // The trailer at the end shows that the file was written to completion.
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        // Only the PDF is new: no temporary file is left, and the photo folder is the one the test
        // made.
        QCOMPARE(folderContents(), QStringList({"Album_Fotografico", "Vacanze.alb", "scheda.pdf"}));

        const QString text = PdfTools::text(output());
        // An empty text is taken to mean that pdftotext is absent.
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        // The album name, the date after its label, the title with [DATE] printed as written, the
        // location, the bracketed Trucco text and a fixed heading must all be printed.
        for (const char* printed : {"Vacanze", "Data scatto: 12/08/2021", "Tramonto [DATE]",
                                    "Lago di Como", "Rivista [n. 3]", "GENERE FOTOGRAFICO"})
            QVERIFY2(text.contains(printed), printed);
        QCOMPARE(PdfTools::pictureSizes(output()), QStringList{pictureSize});
    }

    // The card has no photo: the editor's placeholder picture stands in, and reading does
    // not create the photo folder.
    void aCardWithoutPhotoShowsThePlaceholder()
    {
        const ToolOutcome outcome = runTool({"sheet", path("Vacanze.alb"), "1", output()});
        QCOMPARE(outcome.code, 0);
        QCOMPARE(folderContents(), QStringList({"Vacanze.alb", "scheda.pdf"}));
        if (!PdfTools::installed("pdfimages"))
            QSKIP("pdfimages is not installed");
        QCOMPARE(PdfTools::pictureSizes(output()), QStringList{"614 x 410"});
    }

    void refusesWithoutLeavingAFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString album = path("Vacanze.alb");
        const QString out = output();
        QTest::newRow("too few") << QStringList{"sheet", album, "1"}
                                 << "uso: pellicora-tool sheet ALBUM.alb POSIZIONE USCITA.pdf";
        QTest::newRow("too many") << QStringList{"sheet", album, "1", out, out}
                                  << "uso: pellicora-tool sheet";
        QTest::newRow("missing album")
            << QStringList{"sheet", path("Manca.alb"), "1", out}
            << "pellicora-tool: l'album " + path("Manca.alb") + " non esiste";
        // The path of the temporary folder itself does not end with .alb.
        QTest::newRow("folder as album")
            << QStringList{"sheet", m_folder.path(), "1", out} << "non è un album";
        QTest::newRow("not an album")
            << QStringList{"sheet", path("Vacanze.txt"), "1", out} << "non è un album";
        // Every refused position gets this same range, 1 to 2 for the two-card album.
        const QString range = "l'album " + album + " ha le schede dalla 1 alla 2";
        QTest::newRow("position 0") << QStringList{"sheet", album, "0", out}
                                    << "pellicora-tool: posizione \"0\" non valida: " + range;
        QTest::newRow("past the end") << QStringList{"sheet", album, "3", out} << range;
        QTest::newRow("negative") << QStringList{"sheet", album, "-1", out} << range;
        QTest::newRow("words") << QStringList{"sheet", album, "uno", out} << range;
        // Only plain decimal digits are accepted, with no leading zero, sign or padding: 01 and +1
        // are refused even though they would parse as 1.
        QTest::newRow("leading zero") << QStringList{"sheet", album, "01", out} << range;
        QTest::newRow("plus sign") << QStringList{"sheet", album, "+1", out} << range;
        QTest::newRow("empty") << QStringList{"sheet", album, "", out} << range;
        // Vuoto.alb is an empty file with a valid name; it is refused for having no cards, not for
        // the position.
        QTest::newRow("empty album") << QStringList{"sheet", path("Vuoto.alb"), "1", out}
                                     << "l'album " + path("Vuoto.alb") + " non ha schede";
        QTest::newRow("missing folder")
            << QStringList{"sheet", album, "1", path("manca/scheda.pdf")}
            << "pellicora-tool: impossibile creare il file temporaneo per il file " +
                   path("manca/scheda.pdf");
        QTest::newRow("folder as output") << QStringList{"sheet", album, "1", path("cartella")}
                                          << "pellicora-tool: impossibile scrivere il file " +
                                                 path("cartella") + ": è una cartella";
    }
    void refusesWithoutLeavingAFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // Vacanze.txt holds a valid card under the wrong extension, and output holds earlier so
        // that any overwrite shows; all of these exist before the snapshot.
        QVERIFY(FileBytes::write(path("Vacanze.txt"), cardBytes("Altro", "")));
        QVERIFY(FileBytes::write(path("Vuoto.alb"), {}));
        QVERIFY(QDir().mkpath(path("cartella")));
        QVERIFY(FileBytes::write(output(), "earlier"));
        const QStringList before = folderContents();

        const ToolOutcome outcome = runTool(arguments);
        QCOMPARE(outcome.code, 2);
        QVERIFY2(QString::fromUtf8(outcome.errors).contains(message), outcome.errors);
        // Each refusal message must end its line.
        QVERIFY(outcome.errors.endsWith('\n'));
        QCOMPARE(FileBytes::read(output()), QByteArray("earlier"));
        QCOMPARE(folderContents(), before);
        QVERIFY(QDir(path("cartella")).isEmpty());

        // These are removed so that the next row and the other tests see only the files init
        // makes.
        QFile::remove(path("Vacanze.txt"));
        QFile::remove(path("Vuoto.alb"));
        QDir(path("cartella")).removeRecursively();
    }

    // Positions and counts past what an int holds, in an album that takes no room on disk.
    void positionsPastTheIntRange_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<QString>("printed"); // on the sheet; empty when refused
        QTest::addColumn<QString>("message");
        // In the refused row's message, PastInt + 2 is 2147483651, so PastInt is 2147483649 and
        // the album's last position, PastInt + 1, is 2147483650.
        QTest::newRow("a card past the int range") << PastInt << "Lontana"
                                                   << "";
        // Only a label is checked for the last card, because only position PastInt was given a
        // record.
        QTest::newRow("the last card") << PastInt + 1 << "Data scatto:"
                                       << "";
        QTest::newRow("one past the last")
            << PastInt + 2 << ""
            << "posizione \"2147483651\" non valida: l'album " + path("Grande.alb") +
                   " ha le schede dalla 1 alla 2147483650";
    }
    void positionsPastTheIntRange()
    {
        QFETCH(qint64, position);
        QFETCH(QString, printed);
        QFETCH(QString, message);
        CardTexts texts;
        CardFields::at(texts, SchedaField::Titolo) = "Lontana";
        TScheda far;
        CardFields::fill(far, texts);
        // Declares PastInt + 1 cards, with the Lontana record at PastInt; the test is skipped
        // where the file system cannot hold a sparse file of that length.
        if (!makeSparseAlbum(path("Grande.alb"), PastInt + 1, {{PastInt, far}}))
            QSKIP("the file system holds no sparse file this large");

        const ToolOutcome outcome =
            runTool({"sheet", path("Grande.alb"), QString::number(position), output()});
        // The file is removed at once, before any check can return early, so the large file does
        // not stay in the shared folder.
        QFile::remove(path("Grande.alb"));
        // Refused rows compare the whole error text, prefix and final newline included, and check
        // that no PDF was created; init removed the old one.
        if (!message.isEmpty()) {
            QCOMPARE(outcome.code, 2);
            QCOMPARE(QString::fromUtf8(outcome.errors), "pellicora-tool: " + message + '\n');
            QVERIFY(!QFile::exists(output()));
            return;
        }
        QCOMPARE(outcome.errors, QByteArray());
        QCOMPARE(outcome.code, 0);
        const QString text = PdfTools::text(output());
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        QVERIFY2(text.contains(printed), qPrintable(text));
    }

    // The program itself, with no display and no platform named.
    void runsWithoutAScreen()
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(name);
        process.setProcessEnvironment(environment);
        // Position 2 of the two-card album is the dated card.
        process.start(PELLICORA_TOOL, {"sheet", path("Vacanze.alb"), "2", output()});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(FileBytes::read(output()).startsWith("%PDF-"));

        // The same QProcess is reused once the first run has finished; position 9 is past the end,
        // so the run must exit with 2 and create no altra.pdf.
        process.start(PELLICORA_TOOL, {"sheet", path("Vacanze.alb"), "9", path("altra.pdf")});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(
            process.readAllStandardError().contains("pellicora-tool: posizione \"9\" non valida"));
        QVERIFY(!QFile::exists(path("altra.pdf")));
    }
};

QTEST_MAIN(TestSheetCommand)
#include "tst_SheetCommand.moc"
