/*
 * Checks AlbumSearch::run against album files written from fixture cards. Each scores row writes
 * its bytes to one path in a temporary folder and runs the search with the criterion texts in
 * SearchCriteria::Fields order. It then compares the Note text at the end of each result line with
 * the expected hits, then the count line, then the file bytes, which must stay unchanged. The rows
 * pin down A–Z-only case folding, matching within each criterion's own field, and trimming of
 * stored text bounded by the length byte and the field's end.
 */
#include "SearchFixtures.h"
#include "search/AlbumSearch.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using SearchFixtures::card;
using F = SchedaField;

namespace {

// The ten criterion texts, the given ones in their places, the others empty.
QStringList criteria(std::initializer_list<std::pair<SchedaField, QString>> given)
{
    // Each text goes to its field's index in SearchCriteria::Fields, so a given field must be one
    // of those; unfilled slots stay empty strings.
    QStringList texts(SearchCriteria::Count);
    for (const auto& [field, text] : given)
        texts[std::ranges::find(SearchCriteria::Fields, field) - SearchCriteria::Fields.begin()] =
            text;
    return texts;
}

SearchCriteria::Texts texts(const QStringList& list)
{
    SearchCriteria::Texts result;
    // The list must hold SearchCriteria::Count texts, as criteria() always gives, because the copy
    // fills the fixed array from its start.
    std::ranges::copy(list, result.begin());
    return result;
}

// The notes name the cards: what the list shows after the fixed columns.
QStringList notes(const QStringList& lines)
{
    // 119 is the width before the note: 50 title + 8 "  Data: " + 10 date + 12 "  Location: " + 30
    // location + 9 "  Note:  ". The fixtures repeat each card's identity in Note, so hits can be
    // compared by it.
    QStringList result;
    for (const QString& line : lines)
        result += line.mid(119);
    return result;
}

// The card is taken by value, so the caller's record stays as built; only the copy gets the raw
// field bytes, returned as a one-card album.
QByteArray withLeftovers(TScheda record, SchedaField field, quint8 length, const QByteArray& text)
{
    SearchFixtures::store(record, field, length, text);
    return record.bytes();
}

} // namespace

class TestAlbumSearch : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves every test; init() deletes the album before each test function
    // and each data row, so no run sees another's file.
    QTemporaryDir m_folder;
    QString albumPath() const { return m_folder.filePath("Album.alb"); }

private slots:
    void init() { QFile::remove(albumPath()); }

    void scores_data()
    {
        QTest::addColumn<QByteArray>("album");
        QTest::addColumn<QStringList>("criteria");
        QTest::addColumn<QStringList>("hits");

        // Location and Note hold the same text, so the expected notes also show which location
        // matched; hits come in title order a, b, c, d.
        const QByteArray romaCards = SearchFixtures::album({
            card({{F::Titolo, "a"}, {F::Location, "Roma"}, {F::Note, "Roma"}}),
            card({{F::Titolo, "b"}, {F::Location, "roma"}, {F::Note, "roma"}}),
            card({{F::Titolo, "c"}, {F::Location, "a Roma"}, {F::Note, "a Roma"}}),
            card({{F::Titolo, "d"}, {F::Location, "Milano"}, {F::Note, "Milano"}}),
        });
        QTest::newRow("all blank lists every card")
            << romaCards << criteria({}) << QStringList{"Roma", "roma", "a Roma", "Milano"};
        QTest::newRow("capitals find either case") << romaCards << criteria({{F::Location, "ROMA"}})
                                                   << QStringList{"Roma", "roma", "a Roma"};
        QTest::newRow("small letters find capitals")
            << romaCards << criteria({{F::Location, "rOma"}})
            << QStringList{"Roma", "roma", "a Roma"};
        // " roma" needs a blank before the word, which only "a Roma" has; "roma " fails everywhere
        // because each stored location ends at the word.
        QTest::newRow("leading blank needs a blank before the word")
            << romaCards << criteria({{F::Location, " roma"}}) << QStringList{"a Roma"};
        QTest::newRow("trailing blank finds nothing at the field's end")
            << romaCards << criteria({{F::Location, "roma "}}) << QStringList{};
        // The titles are "a" to "d", so a Titolo criterion never sees the Roma locations.
        QTest::newRow("criterion looked for in its own field only")
            << romaCards << criteria({{F::Titolo, "roma"}}) << QStringList{};

        const QByteArray accents = SearchFixtures::album({
            card({{F::Titolo, "a"}, {F::Location, "Perché è qui"}, {F::Note, "small"}}),
            card({{F::Titolo, "b"}, {F::Location, "È qui"}, {F::Note, "capital"}}),
        });
        // È and è are not folded into each other, in either direction.
        QTest::newRow("capital È does not find è")
            << accents << criteria({{F::Location, "È"}}) << QStringList{"capital"};
        QTest::newRow("small è does not find È")
            << accents << criteria({{F::Location, "è"}}) << QStringList{"small"};

        // Only A-Z fold: not their neighbours in the code page, nor its accented letters.
        const QString capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        const QString small = "abcdefghijklmnopqrstuvwxyz";
        const QString accentedCapitals = "ŠŒŽŸÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ";
        const QString accentedSmall = "šœžÿàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ";
        // '@' and '[' sit just before A and just after Z, and '`' and '{' just before a and just
        // after z, so a fold reaching past the letters would match them.
        const QByteArray alphabets = SearchFixtures::album({
            card({{F::Titolo, "a"}, {F::Location, '@' + capitals + '['}, {F::Note, "capitals"}}),
            card({{F::Titolo, "b"}, {F::Location, '`' + small + '{'}, {F::Note, "small"}}),
            card({{F::Titolo, "c"},
                  {F::Location, accentedCapitals},
                  {F::Note, "accented capitals"}}),
            card({{F::Titolo, "d"}, {F::Location, accentedSmall}, {F::Note, "accented small"}}),
        });
        QTest::newRow("every small letter finds every capital")
            << alphabets << criteria({{F::Location, small}}) << QStringList{"capitals", "small"};
        QTest::newRow("every capital finds every small letter")
            << alphabets << criteria({{F::Location, capitals}}) << QStringList{"capitals", "small"};
        // "@a" finds the capitals card because a folds to A. '@' must not be taken as '`', or the
        // small card would match too.
        QTest::newRow("at sign is no backquote")
            << alphabets << criteria({{F::Location, "@a"}}) << QStringList{"capitals"};
        QTest::newRow("brace is no bracket")
            << alphabets << criteria({{F::Location, "z{"}}) << QStringList{"small"};
        // Accented letters are compared as stored, so each accented card matches only its own
        // alphabet.
        QTest::newRow("accented capitals find only themselves")
            << alphabets << criteria({{F::Location, accentedCapitals}})
            << QStringList{"accented capitals"};
        QTest::newRow("accented small letters find only themselves")
            << alphabets << criteria({{F::Location, accentedSmall}})
            << QStringList{"accented small"};

        const QByteArray roses = SearchFixtures::album({
            card({{F::Titolo, "Rose rosse"}, {F::Data, "12/05/2019"}, {F::Note, "2019"}}),
            card({{F::Titolo, "Rose rosse"}, {F::Data, "12/05/2018"}, {F::Note, "2018"}}),
            card({{F::Titolo, "Tulipani"}, {F::Data, "12/05/2019"}, {F::Note, "tulips"}}),
        });
        // Both rose titles contain "ros" once folded, but only the 2019 card also holds "2019" in
        // Data; the tulips card has the date but not the title.
        QTest::newRow("every counted criterion must occur")
            << roses << criteria({{F::Titolo, "ros"}, {F::Data, "2019"}}) << QStringList{"2019"};
        QTest::newRow("one criterion of two")
            << roses << criteria({{F::Data, "2019"}}) << QStringList{"2019", "tulips"};

        const QByteArray blanks = SearchFixtures::album({
            card({{F::Titolo, "Rose"}, {F::Location, "Roma"}, {F::Note, "rose"}}),
            card({{F::Titolo, "Tulipani"}, {F::Location, "Piazza  Navona"}, {F::Note, "run"}}),
            card({{F::Titolo, "Tulipani"}, {F::Location, "Piazza Navona"}, {F::Note, "one"}}),
        });
        // Only "ros" is counted, so a card needs one match. The Location "  " adds a match where a
        // double blank occurs, which lets "run" in through "Piazza  Navona", while "one", with a
        // single blank, stays out.
        QTest::newRow("blank-only criterion counts as a match, not as needed")
            << blanks << criteria({{F::Titolo, "ros"}, {F::Location, "  "}})
            << QStringList{"rose", "run"};
        // With no counted criteria every card is listed, just as with all criteria empty.
        QTest::newRow("blank-only criteria alone list every card")
            << blanks << criteria({{F::Location, "  "}, {F::Note, " "}})
            << QStringList{"rose", "run", "one"};

        const QByteArray mapped = SearchFixtures::album({
            card({{F::Titolo, "a"},
                  {F::Abiti, "Ritratto"},
                  {F::Trucco, "Rivista"},
                  {F::Note, "Abiti"}}),
            card({{F::Titolo, "b"},
                  {F::Accessori, "Ritratto"},
                  {F::Fotoritocco, "Rivista"},
                  {F::Note, "Accessori"}}),
        });
        // Card a holds the texts in Abiti and Trucco, card b in Accessori and Fotoritocco; each
        // criterion slot must read only its own field.
        QTest::newRow("genre searches Abiti, not Accessori")
            << mapped << criteria({{F::Abiti, "ritratto"}}) << QStringList{"Abiti"};
        QTest::newRow("publications search Trucco, not Fotoritocco")
            << mapped << criteria({{F::Trucco, "rivista"}}) << QStringList{"Abiti"};

        const QByteArray outside = SearchFixtures::album({
            card({{F::Titolo, "a"}, {F::Location, "Łódź"}, {F::Note, "substituted"}}),
            card({{F::Titolo, "b"}, {F::Location, "50 €"}, {F::Note, "euro"}}),
            card({{F::Titolo, "c"}, {F::Location, "Dove?"}, {F::Note, "question"}}),
        });
        // The criterion "Łódź" cannot match, because the card stores a substitute for it. A
        // criterion holding a character outside the code page matches no card at all, not the
        // substitute and not card c.
        QTest::newRow("character outside the code page matches nothing")
            << outside << criteria({{F::Location, "Łódź"}}) << QStringList{};
        QTest::newRow("not even where its substitute is stored")
            << outside << criteria({{F::Location, "łódź"}}) << QStringList{};
        QTest::newRow("nor where the unknown-character mark is stored")
            << outside << criteria({{F::Location, "Ω"}}) << QStringList{};
        // "LóDZ" matches the stored substitute once D and Z fold, which shows what the card
        // actually holds.
        QTest::newRow("its substitute is what the card holds")
            << outside << criteria({{F::Location, "LóDZ"}}) << QStringList{"substituted"};
        // U+0080 is a C1 control, not a euro sign, even though the euro card's stored byte shows
        // as one; only "€" itself finds that card.
        QTest::newRow("C1 control is not the euro its byte shows")
            << outside << criteria({{F::Location, QString(QChar(0x80))}}) << QStringList{};
        QTest::newRow("euro sign finds the euro")
            << outside << criteria({{F::Location, "€"}}) << QStringList{"euro"};
        // "Ω" is counted although it can never match, so with Note "e" two matches are needed and
        // no card reaches both.
        QTest::newRow("outside character still counts as needed")
            << outside << criteria({{F::Location, "Ω"}, {F::Note, "e"}}) << QStringList{};

        const TScheda plain = card({{F::Titolo, "a"}, {F::Note, "raw"}});
        // The stored " Roma " is trimmed to "Roma" before matching, so " roma" fails here while
        // "roma" in the next row hits.
        QTest::newRow("stored blanks at the ends are not part of the text")
            << withLeftovers(plain, F::Location, 6, " Roma ") << criteria({{F::Location, " roma"}})
            << QStringList{};
        QTest::newRow("stored blanks at the ends are trimmed before matching")
            << withLeftovers(plain, F::Location, 6, " Roma ") << criteria({{F::Location, "roma"}})
            << QStringList{"raw"};
        // The length byte says 2, so only "Ro" is searched and "roma" is not found.
        QTest::newRow("bytes after the length are not searched")
            << withLeftovers(plain, F::Location, 2, "RoMA") << criteria({{F::Location, "roma"}})
            << QStringList{};
        // A length of 200 is cut at the end of the Data field, and "89", the last bytes written
        // there, is still found.
        QTest::newRow("damaged length stops at the field's end")
            << withLeftovers(plain, F::Data, 200, "0123456789") << criteria({{F::Data, "89"}})
            << QStringList{"raw"};

        // Data's length byte claims 200 while Location holds "Roma"; finding nothing shows that
        // the Data criterion never reads Location's bytes.
        TScheda spill = plain;
        SearchFixtures::store(spill, F::Data, 200, "0123456789");
        SearchFixtures::store(spill, F::Location, 4, "Roma");
        QTest::newRow("damaged length never reaches the next field")
            << spill.bytes() << criteria({{F::Data, "roma"}}) << QStringList{};

        // The 100 trailing bytes do not make a whole record, so only the four cards are read.
        QTest::newRow("partial record is no card")
            << romaCards + QByteArray(100, 'R') << criteria({})
            << QStringList{"Roma", "roma", "a Roma", "Milano"};
    }
    void scores()
    {
        QFETCH(QByteArray, album);
        QFETCH(QStringList, criteria);
        QFETCH(QStringList, hits);
        // The album is written fresh for each row, init() having removed the previous one.
        QVERIFY(FileBytes::write(albumPath(), album));

        const AlbumSearch::Result result = AlbumSearch::run(albumPath(), texts(criteria));

        QCOMPARE(notes(result.lines), hits);
        // The count line follows the number of hits, with the same wording for any number.
        QCOMPARE(result.countLine,
                 QString("Il presente riepilogo contiene %1 schede.").arg(hits.size()));
        // The search only reads, so the album's bytes must be identical afterwards.
        QCOMPARE(FileBytes::read(albumPath()), album);
    }

    void countsCriteriaNotBlankAfterTrimming()
    {
        // Blank and tab-only texts do not count; " x " and "Ω" do, though "Ω" can never match.
        QCOMPARE(SearchCriteria::counted(texts(criteria({}))), 0);
        QCOMPARE(SearchCriteria::counted(texts(criteria(
                     {{F::Titolo, " "}, {F::Data, "\t"}, {F::Note, " x "}, {F::Abiti, "Ω"}}))),
                 2);
    }

    void hitsComeInListOrder()
    {
        QVERIFY(FileBytes::write(albumPath(), SearchFixtures::album({
                                                  card({{F::Titolo, "zeta"}}),
                                                  card({{F::Titolo, "Alfa"}}),
                                                  card({{F::Titolo, "beta"}}),
                                              })));
        // Empty criteria list every card. The first 50 characters of each line are the title
        // column, expected in order regardless of case.
        const AlbumSearch::Result result = AlbumSearch::run(albumPath(), {});
        QStringList titles;
        for (const QString& line : result.lines)
            titles += line.left(50).trimmed();
        QCOMPARE(titles, (QStringList{"Alfa", "beta", "zeta"}));
    }

    void missingAlbumIsCreatedEmpty()
    {
        // The album does not exist here because init() removed it; run creates it as an empty file
        // and reports no cards.
        const AlbumSearch::Result result = AlbumSearch::run(albumPath(), {});
        QVERIFY(result.lines.isEmpty());
        QCOMPARE(result.countLine, QString("Il presente riepilogo contiene 0 schede."));
        QVERIFY(QFile::exists(albumPath()));
        QCOMPARE(QFileInfo(albumPath()).size(), 0);
    }

    void albumThatCannotBeOpenedFails()
    {
        // A folder with the album's name cannot be opened as an album, so run throws IoError.
        QVERIFY(QDir(m_folder.path()).mkdir("Cartella.alb"));
        QVERIFY_THROWS_EXCEPTION(IoError, AlbumSearch::run(m_folder.filePath("Cartella.alb"), {}));
    }

    void searchesAnAlbumOpenForReading()
    {
        QVERIFY(FileBytes::write(albumPath(), SearchFixtures::album({card({{F::Titolo, "x"}})})));
        // The file is made owner-read-only, so the overload taking an already opened AlbumFile
        // must search without write access.
        QFile::setPermissions(albumPath(), QFile::ReadOwner);
        AlbumFile album = AlbumFile::openForReading(albumPath());
        QCOMPARE(AlbumSearch::run(album, {}).lines.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestAlbumSearch)
#include "tst_AlbumSearch.moc"
