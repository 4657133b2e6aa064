/*
 * Runs the search subcommand of the command-line tool through runTool and compares its exit code,
 * standard output and standard error with exact bytes. Before each test, init writes the three
 * fixture cards followed by seven stray bytes, and listed() builds the expected output: one
 * summary line per hit, then the count line. The tests cover criteria matching, the flattening of
 * control characters so that each hit stays on one line, wrong usage (exit 2), a missing or
 * unreadable album (exit 1), a read-only album and the help text. A last test starts the real
 * executable with QProcess, so that UTF-8 arguments pass through the process boundary.
 */
#include "SearchFixtures.h"
#include "search/SummaryLine.h"
#include "support/FileBytes.h"
#include "tools/AlbumTool.h"
#include "tools/ToolRun.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using SearchFixtures::card;
using F = SchedaField;

namespace {

// listed() refers to these cards by 1-based position.
const QList<TScheda> Cards = {
    card({{F::Titolo, "Rose rosse"},
          {F::Data, "12/05/2019"},
          {F::Location, "a Roma"},
          {F::Note, "più rosse"},
          {F::Abiti, "Natura"}}),
    card({{F::Titolo, "Città è viva"},
          {F::Data, "01/02/2020"},
          {F::Location, "Roma"},
          {F::Giudizio, "Ottimo"}}),
    card({{F::Titolo, "alba"}, {F::Location, "Milano"}, {F::Descrizione, "Nebbia fitta"}}),
};

// For example, listed({2, 1}) gives card 2's line, card 1's line, then "Il presente riepilogo
// contiene 2 schede.", and listed({}) gives only the count line with 0.
QByteArray listed(std::initializer_list<int> positions)
{
    QByteArray text;
    for (int position : positions)
        text += SummaryLine::of(Cards[position - 1]).toUtf8() + '\n';
    // The count comes from positions.size(), so it always matches the number of lines listed
    // before it.
    return text + "Il presente riepilogo contiene " + QByteArray::number(int(positions.size())) +
           " schede.\n";
}

} // namespace

class TestSearchCommand : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString album() const { return m_folder.filePath("Album.alb"); }
    QString missing() const { return m_folder.filePath("Nuovo.alb"); }

private slots:
    void init()
    {
        // Nuovo.alb is removed so that tests which expect it to be missing start without it.
        QFile::remove(missing());
        // The seven 'p' bytes after the cards form no card. Every hit-list row still expects only
        // the three cards and empty errors, so the search reads past them without failing.
        QVERIFY(FileBytes::write(album(), SearchFixtures::album(Cards) + QByteArray(7, 'p')));
    }

    void printsTheHitList_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("no criteria: every card in list order")
            << QStringList{} << listed({3, 2, 1});
        // ROMA matches both "a Roma" and "Roma" whatever the case, and card 2 comes before card 1
        // in the list.
        QTest::newRow("location") << QStringList{"--Location", "ROMA"} << listed({2, 1});
        // The leading blank is kept, so " roma" matches only "a Roma", where a blank comes before
        // the word.
        QTest::newRow("leading blank kept") << QStringList{"--Location", " roma"} << listed({1});
        // Both criteria must occur: only card 1 has "ros" in its title and "2019" in its date.
        QTest::newRow("two criteria")
            << QStringList{"--Titolo", "ros", "--Data", "2019"} << listed({1});
        QTest::newRow("accented criterion") << QStringList{"--Titolo", "è viva"} << listed({2});
        // A criterion of only blanks is ignored, so every card is listed.
        QTest::newRow("blank-only criterion does not count")
            << QStringList{"--Note", "  "} << listed({3, 2, 1});
        QTest::newRow("no hits") << QStringList{"--Fotografo", "nessuno"} << listed({});
        // Descrizione "nebbia" alone would match card 3, but Giudizio "x" must also occur in that
        // card's empty Giudizio, so nothing is listed. The empty and blank options are taken
        // without error.
        QTest::newRow("each field under its own name")
            << QStringList{"--Descrizione", "nebbia", "--Abiti",  "", "--Giudizio", "x",
                           "--Fotocamera",  " ",      "--Trucco", ""}
            << listed({});
        QTest::newRow("genre and rating") << QStringList{"--Abiti", "natura"} << listed({1});
    }
    void printsTheHitList()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, output);
        // The album is read before the run and compared after it, because the search must never
        // write to it.
        const QByteArray before = FileBytes::read(album());

        const ToolOutcome outcome = runTool(QStringList{"search", album()} + options);

        QCOMPARE(outcome.errors, QByteArray());
        QCOMPARE(outcome.code, 0);
        QCOMPARE(outcome.output, output);
        QCOMPARE(FileBytes::read(album()), before);
    }

    // A field's line breaks and other control characters never split a hit, so that a card
    // cannot forge the count line.
    void eachHitOnOneLine()
    {
        // The forged card puts a newline, a tab, a CRLF, a vertical tab and a fake count line into
        // its fields.
        TScheda forged = card({{F::Titolo, "Due\nrighe"},
                               {F::Location, "a\tRoma"},
                               {F::Note, "fine\r\nIl presente riepilogo contiene 0 schede.\n\vx"}});
        // The seven raw Data bytes mix digits with non-printing bytes, and each non-printing byte
        // shows up as one blank in the expected hit.
        SearchFixtures::store(forged, F::Data, 7,
                              QByteArray("1\x7f"
                                         "2\x81"
                                         "3\x1b"
                                         "4",
                                         7));
        QVERIFY(FileBytes::write(album(), SearchFixtures::album({forged, Cards[2]})));

        const ToolOutcome outcome = runTool({"search", album()});

        QCOMPARE(outcome.code, 0);
        // In the expected hit, the title is padded to 50, Data to 10 and Location to 30, and Note
        // is not padded. The \r and \n of "fine\r\n" become two blanks, as do the "\n\v" before x.
        const QByteArray hit = QString("Due righe").leftJustified(50).toUtf8() +
                               "  Data: " + QString("1 2 3 4").leftJustified(10).toUtf8() +
                               "  Location: " + QString("a Roma").leftJustified(30).toUtf8() +
                               "  Note:  fine  Il presente riepilogo contiene 0 schede.  x";
        // Splitting on newlines must give exactly card 3's line, the forged hit, the real count of
        // 2 and an empty tail after the last newline, so the fake count stays inside the hit.
        QCOMPARE(outcome.output.split('\n'),
                 QByteArrayList({SummaryLine::of(Cards[2]).toUtf8(), hit,
                                 "Il presente riepilogo contiene 2 schede.", ""}));
    }

    void wrongUse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("problem");
        QTest::newRow("no album") << QStringList{"search"} << QByteArray("manca l'album");
        QTest::newRow("unknown option") << QStringList{"search", "A.alb", "--Fotoritocco", "x"}
                                        << QByteArray("opzione sconosciuta \"--Fotoritocco\"");
        QTest::newRow("option twice")
            << QStringList{"search", "A.alb", "--Note", "a", "--Note", "b"}
            << QByteArray("--Note è data due volte");
        QTest::newRow("option without text")
            << QStringList{"search", "A.alb", "--Titolo"} << QByteArray("manca il testo");
        QTest::newRow("lower-case name")
            << QStringList{"search", "A.alb", "--titolo", "x"} << QByteArray("opzione sconosciuta");
    }
    void wrongUse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, problem);
        const ToolOutcome outcome = runTool(arguments);
        // Wrong usage exits with 2, writes nothing to standard output, and puts both the specific
        // problem and the usage line on standard error.
        QCOMPARE(outcome.code, 2);
        QCOMPARE(outcome.output, QByteArray());
        QVERIFY2(outcome.errors.contains(problem), outcome.errors);
        QVERIFY(outcome.errors.contains("uso: pellicora-tool search ALBUM.alb [--Titolo TESTO]"));
        // The relative name A.alb must never be created in the working directory, even though no
        // album is read.
        QVERIFY(!QFile::exists("A.alb"));
    }

    // Unlike HitLookup::lastCardOf, the command exits with 1 and a fixed message for a missing
    // album and never creates the file.
    void missingAlbumIsNeverCreated()
    {
        const ToolOutcome outcome = runTool({"search", missing(), "--Titolo", "x"});
        QCOMPARE(outcome.code, 1);
        QCOMPARE(outcome.output, QByteArray());
        QCOMPARE(outcome.errors,
                 ("pellicora-tool: l'album " + missing() + " non esiste\n").toUtf8());
        QVERIFY(!QFile::exists(missing()));
    }

    void unreadableAlbumFails()
    {
        // A directory in the album's place makes the run fail with exit 1 and an error that begins
        // with the tool's prefix.
        QVERIFY(QDir(m_folder.path()).mkdir("Cartella.alb"));
        const ToolOutcome outcome = runTool({"search", m_folder.filePath("Cartella.alb")});
        QCOMPARE(outcome.code, 1);
        QCOMPARE(outcome.output, QByteArray());
        QVERIFY(outcome.errors.startsWith("pellicora-tool: "));
    }

    void searchesAReadOnlyAlbum()
    {
        // Only the owner's read permission is left, to show that searching never needs write
        // access.
        QVERIFY(QFile::setPermissions(album(), QFile::ReadOwner));
        const ToolOutcome outcome = runTool({"search", album(), "--Location", "milano"});
        // Write permission is restored before the checks, so a failed comparison cannot leave an
        // unwritable album behind for the next init.
        QVERIFY(QFile::setPermissions(album(), QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(outcome.code, 0);
        QCOMPARE(outcome.output, listed({3}));
    }

    void helpNamesTheSearch()
    {
        const ToolOutcome outcome = runTool({"--help"});
        QVERIFY(outcome.output.contains("pellicora-tool search ALBUM.alb [--Titolo TESTO]"));
    }

    // The real executable is started so that arguments pass through the operating system as bytes,
    // not as a QStringList inside the process.
    void executableTakesUtf8Arguments()
    {
        const QByteArray before = FileBytes::read(album());
        QProcess process;
        // "È VIVA" finds nothing because the accented capital is not folded to "è".
        process.start(PELLICORA_TOOL, {"search", album(), "--Titolo", "È VIVA"});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardOutput(), listed({}));

        process.start(PELLICORA_TOOL, {"search", album(), "--Titolo", "città È"});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardOutput(), listed({}));

        // "CITTà è" matches card 2, since only the unaccented capitals fold to lower case.
        process.start(PELLICORA_TOOL, {"search", album(), "--Titolo", "CITTà è"});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardOutput(), listed({2}));
        QCOMPARE(FileBytes::read(album()), before);

        // Here too, a missing album exits with 1 and is not created.
        process.start(PELLICORA_TOOL, {"search", missing()});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().contains("non esiste"));
        QVERIFY(!QFile::exists(missing()));
    }
};

QTEST_GUILESS_MAIN(TestSearchCommand)
#include "tst_SearchCommand.moc"
