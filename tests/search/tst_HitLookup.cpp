/*
 * Checks HitLookup::lastCardOf, which takes a summary line as the hit list shows it and returns
 * the position and record of the album card behind it. Before each test, init rewrites Album.alb
 * from the eight fixture cards. The positive tests build a line with SummaryLine::of, sometimes
 * wrap it in blanks, and compare the returned position, a field and the raw record bytes. Other
 * tests cover lines that no card gives, a missing album that ends up created empty, a folder in
 * the album's place that throws IoError, and an album whose bytes stay unchanged.
 */
#include "SearchFixtures.h"
#include "search/HitLookup.h"
#include "search/SummaryLine.h"
#include "storage/IoError.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using SearchFixtures::card;
using F = SchedaField;

class TestHitLookup : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves every test of the object, so every test uses the same Album.alb
    // path and init must rewrite it.
    QTemporaryDir m_folder;
    QString albumPath() const { return m_folder.filePath("Album.alb"); }

    // Cards 2, 4 and 5 give one line: the same title, date and location as far as the
    // widths reach, and the same note; what the line does not show differs.
    const QList<TScheda> m_cards = {
        card({{F::Titolo, "Lago"}, {F::Note, "alba"}, {F::Fotografo, "uno"}}),
        card({{F::Titolo, "Rose"}, {F::Data, "12/05/2019"}, {F::Note, "n"}, {F::Fotografo, "due"}}),
        card({{F::Titolo, "Rose"}, {F::Data, "12/05/2018"}, {F::Note, "n"}, {F::Fotografo, "tre"}}),
        card({{F::Titolo, "Rose"},
              {F::Data, "12/05/2019"},
              {F::Note, "n"},
              {F::Fotografo, "quattro"}}),
        card({{F::Titolo, "Rose"},
              {F::Data, "12/05/2019"},
              {F::Note, "n"},
              {F::Fotografo, "cinque"}}),
        card({{F::Titolo, QString(50, 'T') + " uno"}, {F::Fotografo, "sei"}}),
        card({{F::Titolo, QString(50, 'T') + " due"}, {F::Fotografo, "sette"}}),
        card({{F::Titolo, "Mare"}, {F::Fotografo, "otto"}}),
    };

private slots:
    void init()
    {
        // Removing the file first means each test starts from exactly the bytes built from
        // m_cards, whatever an earlier test left there.
        QFile::remove(albumPath());
        QVERIFY(FileBytes::write(albumPath(), SearchFixtures::album(m_cards)));
    }

    void findsTheLastCardOfALine_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("decorated"); // what surrounds the line as the list gives it
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("photographer");
        // shown is the 1-based card whose line is looked up, and position is the 1-based card
        // expected back.
        QTest::newRow("only card of its line") << 1 << "%1" << 1 << "uno";
        // Cards 2, 4 and 5 give this line, and the last of them in album order, card 5, is
        // returned.
        QTest::newRow("line shared by several: the last wins") << 2 << "%1" << 5 << "cinque";
        QTest::newRow("differs in the date only") << 3 << "%1" << 3 << "tre";
        // Cards 6 and 7 differ only after fifty T's, past the title width, so they share a line
        // and card 7 wins.
        QTest::newRow("titles alike as far as the width reaches") << 6 << "%1" << 7 << "sette";
        // The tab and blanks around the line are ignored, and card 8 is still found.
        QTest::newRow("blanks at the ends do not count") << 8 << " \t%1   " << 8 << "otto";
        QTest::newRow("last card of the album") << 8 << "%1" << 8 << "otto";
    }
    void findsTheLastCardOfALine()
    {
        QFETCH(int, shown);
        QFETCH(QString, decorated);
        QFETCH(int, position);
        QFETCH(QString, photographer);

        // The line is put where %1 stands in decorated, and shown is turned into a 0-based index.
        const QString line = decorated.arg(SummaryLine::of(m_cards[shown - 1]));
        const std::optional<HitLookup::Card> found = HitLookup::lastCardOf(albumPath(), line);

        QVERIFY(found);
        QCOMPARE(found->position, position);
        QCOMPARE(found->record.text(F::Fotografo), photographer);
        // Comparing the whole record's bytes proves the record is the card at that position, not
        // just one with the same photographer.
        QCOMPARE(found->record.bytes(), m_cards[position - 1].bytes());
    }

    void lineOfNoCard_data()
    {
        QTest::addColumn<QString>("line");
        const QString rose = SummaryLine::of(m_cards[1]);
        // Upper-casing the whole line makes it match no card, so the comparison is case-sensitive.
        QTest::newRow("other case") << rose.toUpper();
        // Unlike blanks at the ends, an extra blank inside the line is not ignored.
        QTest::newRow("inner blank added") << QString(rose).replace("Data: ", "Data:  ");
        QTest::newRow("empty") << QString();
    }
    void lineOfNoCard()
    {
        QFETCH(QString, line);
        QVERIFY(!HitLookup::lastCardOf(albumPath(), line));
    }

    void missingAlbumIsCreatedEmpty()
    {
        const QString missing = m_folder.filePath("Nuovo.alb");
        // A lookup on a missing path finds nothing but leaves a zero-byte file behind.
        QVERIFY(!HitLookup::lastCardOf(missing, SummaryLine::of(m_cards[0])));
        QCOMPARE(QFileInfo(missing).size(), 0);
        // The folder is shared, so the file is removed to keep Nuovo.alb missing for the next run.
        QVERIFY(QFile::remove(missing));
    }

    void albumThatCannotBeOpenedFails()
    {
        // A directory with the album's name cannot be opened as a file, so even an empty line
        // makes the lookup throw.
        QVERIFY(QDir(m_folder.path()).mkdir("Cartella.alb"));
        QVERIFY_THROWS_EXCEPTION(
            IoError, HitLookup::lastCardOf(m_folder.filePath("Cartella.alb"), QString()));
    }

    void albumIsNotChanged()
    {
        const QByteArray before = FileBytes::read(albumPath());
        // The result is dropped, because only the unchanged bytes of the file matter here.
        HitLookup::lastCardOf(albumPath(), SummaryLine::of(m_cards[1]));
        QCOMPARE(FileBytes::read(albumPath()), before);
    }
};

QTEST_GUILESS_MAIN(TestHitLookup)
#include "tst_HitLookup.moc"
