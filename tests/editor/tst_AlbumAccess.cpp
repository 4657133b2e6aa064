/*
 * Tests the album access layer in four parts. It plans a browse move from a position and a card
 * count, and reads the single record that move chose. It saves a card by appending it or
 * overwriting its slot while the album stays locked, writing the card's photo beside it. It
 * refuses stale positions and cards changed on disk since they were shown, and it checks the card
 * form's required fields and field round trip. Each test builds an album from the albumOf and card
 * fixtures in a temporary folder and compares the bytes on disk afterwards; tests that install
 * SystemCallFaults hooks clear them before asserting.
 */
#include "AlbumFixtures.h"
#include "editor/AlbumAccess.h"
#include "editor/CardForm.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "storage/Photo.h"
#include "storage/SystemCallFaults.h"
#include "storage/TScheda.h"
#include "support/ExifJpeg.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using AlbumAccess::Move;
using Outcome = AlbumAccess::MoveStep::Outcome;
using SaveOutcome = AlbumAccess::SaveStep::Outcome;

using namespace AlbumFixtures;

namespace {
// Turns a table's position into AlbumAccess::Position: a value above zero is kept, e.g. 3 gives
// Position(3), while 0 (or less) gives std::nullopt, the card not yet in the album.
AlbumAccess::Position positionOf(qint64 tableValue)
{
    return tableValue > 0 ? AlbumAccess::Position(tableValue) : std::nullopt;
}
} // namespace

class TestAlbumAccess : public QObject
{
    Q_OBJECT

private slots:
    // The rows expect a card at position 1 to give Stay on Previous even when the album is empty,
    // and Next with a count of 0 to give EmptyAlbum with clearPosition set. Previous from 9 with 3
    // cards still plans to show 8, since planning does not compare the position with the count;
    // reading that record is what fails, as positionPastTheEndIsAnAccessError shows.
    void planMove_data()
    {
        QTest::addColumn<Move>("move");
        QTest::addColumn<qint64>("position"); // 0: a card not yet in the album
        QTest::addColumn<int>("count");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("shown"); // the position read
        QTest::addColumn<bool>("clearPosition");

        QTest::newRow("first, empty album")
            << Move::First << qint64(0) << 0 << Outcome::EmptyAlbum << 0 << false;
        QTest::newRow("first from card 2")
            << Move::First << qint64(2) << 3 << Outcome::Show << 1 << false;
        QTest::newRow("last, empty album")
            << Move::Last << qint64(4) << 0 << Outcome::EmptyAlbum << 0 << false;
        QTest::newRow("last from new card")
            << Move::Last << qint64(0) << 5 << Outcome::Show << 5 << false;
        QTest::newRow("next, empty album")
            << Move::Next << qint64(0) << 0 << Outcome::EmptyAlbum << 0 << true;
        QTest::newRow("next, emptied album")
            << Move::Next << qint64(3) << 0 << Outcome::EmptyAlbum << 0 << true;
        QTest::newRow("next from new card")
            << Move::Next << qint64(0) << 3 << Outcome::Show << 1 << false;
        QTest::newRow("next from card 2")
            << Move::Next << qint64(2) << 3 << Outcome::Show << 3 << false;
        QTest::newRow("next at the last card")
            << Move::Next << qint64(3) << 3 << Outcome::Stay << 0 << false;
        QTest::newRow("previous at card 1")
            << Move::Previous << qint64(1) << 3 << Outcome::Stay << 0 << false;
        QTest::newRow("previous at card 1, empty album")
            << Move::Previous << qint64(1) << 0 << Outcome::Stay << 0 << false;
        QTest::newRow("previous, empty album")
            << Move::Previous << qint64(0) << 0 << Outcome::EmptyAlbum << 0 << false;
        QTest::newRow("previous from new card")
            << Move::Previous << qint64(0) << 3 << Outcome::Show << 1 << false;
        QTest::newRow("previous from card 2")
            << Move::Previous << qint64(2) << 3 << Outcome::Show << 1 << false;
        QTest::newRow("previous from card 3")
            << Move::Previous << qint64(3) << 3 << Outcome::Show << 2 << false;
        QTest::newRow("previous, past the end: the read fails")
            << Move::Previous << qint64(9) << 3 << Outcome::Show << 8 << false;
    }
    // planMove only plans and touches no file. The shown column is 0 and goes unchecked for every
    // outcome but Show, because only then does a planned position exist.
    void planMove()
    {
        QFETCH(Move, move);
        QFETCH(qint64, position);
        QFETCH(int, count);
        QFETCH(Outcome, outcome);
        QFETCH(int, shown);
        QFETCH(bool, clearPosition);

        const AlbumAccess::MoveStep step = AlbumAccess::planMove(move, positionOf(position), count);
        QCOMPARE(step.outcome, outcome);
        if (outcome == Outcome::Show)
            QCOMPARE(step.position, shown);
        QCOMPARE(step.clearPosition, clearPosition);
    }

    // Previous from card 4 of 4 must load card 3's record, whose title the albumOf fixture sets to
    // Scheda 3. The unchanged file bytes show that the move only reads.
    void moveReadsTheOneRecordPlanned()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Viaggi.alb"));
        QVERIFY(FileBytes::write(path, albumOf(4)));
        TScheda buffer;
        const AlbumAccess::MoveStep step = AlbumAccess::move(path, Move::Previous, 4, buffer);
        QCOMPARE(step.position, 3);
        QCOMPARE(buffer.text(SchedaField::Titolo), QStringLiteral("Scheda 3"));
        QCOMPARE(FileBytes::read(path), albumOf(4));
    }

    // A move on an album path that does not exist yet leaves an empty file behind and reports
    // EmptyAlbum rather than failing.
    void moveCreatesAMissingAlbum()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Nuovo.alb"));
        TScheda buffer;
        QCOMPARE(AlbumAccess::move(path, Move::First, std::nullopt, buffer).outcome,
                 Outcome::EmptyAlbum);
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    // savedAt is count + 1 for a new card (0 gives 1, 7 gives 8) and the card's own position when
    // it is saved again.
    void save_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("position"); // 0: a card not yet in the album
        QTest::addColumn<SaveOutcome>("outcome");
        QTest::addColumn<int>("savedAt");

        QTest::newRow("new card, empty album") << 0 << qint64(0) << SaveOutcome::Appended << 1;
        QTest::newRow("new card after 7") << 7 << qint64(0) << SaveOutcome::Appended << 8;
        QTest::newRow("card 3 again") << 7 << qint64(3) << SaveOutcome::Overwritten << 3;
        QTest::newRow("last card again") << 7 << qint64(7) << SaveOutcome::Overwritten << 7;
    }
    // The test also proves that the photo is written while the album is locked. The hook below
    // runs when a file under Album_Fotografico is written, and a second AlbumFile that waits zero
    // milliseconds must then fail to append.
    void save()
    {
        QFETCH(int, count);
        QFETCH(qint64, position);
        QFETCH(SaveOutcome, outcome);
        QFETCH(int, savedAt);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Viaggi.alb"));
        const QByteArray before = albumOf(count);
        QVERIFY(FileBytes::write(path, before));
        TScheda record;
        record.setText(SchedaField::Titolo, QStringLiteral("Nuova"));

        // What the editor read when it showed the card, as another program would see it.
        const TScheda shown = position > 0 ? card(int(position)) : TScheda();
        const Photo photo = Photo::fromJpegBytes(ExifJpeg::jpeg({}));
        QStringList photoWrites;
        SystemCallFaults::watch(folder.filePath("Album_Fotografico/"), [&](const QString& file) {
            // The album stays locked meanwhile: another program cannot write to it.
            AlbumFile other(path);
            other.setLockWait(std::chrono::milliseconds(0));
            QVERIFY_THROWS_EXCEPTION(IoError, other.append(record));
            photoWrites << QFileInfo(file).fileName();
        });
        const AlbumAccess::SaveStep step = AlbumAccess::save(
            path, positionOf(position), shown, record, photo, {folder.path() + '/', "Viaggi"});
        // The hooks are cleared before any assertion, because a failing QCOMPARE returns from the
        // slot and would otherwise leave them active for later tests.
        SystemCallFaults::clear();
        QCOMPARE(step.outcome, outcome);
        QCOMPARE(step.position, savedAt);
        QVERIFY(step.photoStored);
        QVERIFY(!photoWrites.isEmpty());
        const QString photoPath =
            folder.filePath(QStringLiteral("Album_Fotografico/Viaggi_Foto_%1.jpg").arg(savedAt));
        QCOMPARE(FileBytes::read(photoPath), photo.jpegBytes());

        // For an overwrite, the record replaces exactly its slot: savedAt 3 replaces bytes 2*Size
        // to 3*Size. For an append, savedAt exceeds count, and the expected file is simply the old
        // bytes followed by the record.
        QByteArray expected = before;
        expected.replace((savedAt - 1) * TScheda::Size, TScheda::Size, record.bytes());
        if (savedAt > count)
            expected = before + record.bytes();
        QCOMPARE(FileBytes::read(path), expected);
    }

    // The album may have changed on disk since the card was shown: nothing is written then.
    void positionPastTheEndIsAnAccessError()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Viaggi.alb"));
        QVERIFY(FileBytes::write(path, albumOf(3)));
        TScheda buffer;
        const Photo photo = Photo::fromJpegBytes(ExifJpeg::jpeg({}));
        QVERIFY_THROWS_EXCEPTION(IoError, AlbumAccess::save(path, 4, buffer, buffer, photo,
                                                            {folder.path() + '/', "Viaggi"}));
        QVERIFY(!QFileInfo::exists(folder.filePath("Album_Fotografico")));
        QVERIFY_THROWS_EXCEPTION(IoError, AlbumAccess::move(path, Move::Previous, 9, buffer));
        QCOMPARE(FileBytes::read(path), albumOf(3));
    }

    // Another program saved card 2 after the editor showed it: its save is not lost.
    void cardChangedSinceShownIsNotOverwritten()
    {
        // Card 2 on disk has a Note that the shown copy lacks, so save reports Changed and writes
        // neither the album nor a photo.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Viaggi.alb"));
        TScheda theirs = card(2);
        theirs.setText(SchedaField::Note, QStringLiteral("salvata da un altro"));
        const QByteArray stored = card(1).bytes() + theirs.bytes();
        QVERIFY(FileBytes::write(path, stored));
        TScheda mine = card(2);
        mine.setText(SchedaField::Titolo, QStringLiteral("mia"));

        const AlbumAccess::SaveStep step =
            AlbumAccess::save(path, 2, card(2), mine, Photo::fromJpegBytes(ExifJpeg::jpeg({})),
                              {folder.path() + '/', "Viaggi"});
        QCOMPARE(step.outcome, SaveOutcome::Changed);
        QCOMPARE(FileBytes::read(path), stored);
        QVERIFY(!QFileInfo::exists(folder.filePath("Album_Fotografico")));
    }

    // A photo that cannot be written keeps an imported card out, not a card the editor
    // saves; either way no photo, not even a temporary one, is left without its card.
    void photoThatCannotBeWritten_data()
    {
        QTest::addColumn<AlbumAccess::WithoutPhoto>("withoutPhoto");
        QTest::newRow("refused") << AlbumAccess::WithoutPhoto::Refused;
        QTest::newRow("saved") << AlbumAccess::WithoutPhoto::Saved;
    }
    // failWrites makes writes into the photo folder fail with ENOSPC. With Refused,
    // appendWithPhoto throws and the album keeps 2 cards; with Saved, the card is appended at 3
    // and photoStored is false. The empty listing, hidden files included, shows no temporary photo
    // is left either way.
    void photoThatCannotBeWritten()
    {
        QFETCH(AlbumAccess::WithoutPhoto, withoutPhoto);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Viaggi.alb"));
        QVERIFY(FileBytes::write(path, albumOf(2)));
        const QString photos = folder.filePath("Album_Fotografico");
        QVERIFY(QDir().mkpath(photos));
        SystemCallFaults::failWrites(photos, ENOSPC, 10);
        AlbumFile album(path);
        const bool refused = withoutPhoto == AlbumAccess::WithoutPhoto::Refused;
        // Each branch fails in the wrong case: returning normally under Refused trips
        // QVERIFY(!refused), and throwing under Saved trips QVERIFY2, which prints the error text.
        try {
            const AlbumAccess::NewCard made = AlbumAccess::appendWithPhoto(
                album, card(3), Photo::fromJpegBytes(ExifJpeg::jpeg({})),
                {folder.path() + '/', "Viaggi"}, withoutPhoto);
            QVERIFY(!refused);
            QCOMPARE(made.position, 3);
            QVERIFY(!made.photoStored);
        } catch (const IoError& error) {
            QVERIFY2(refused, error.what());
        }
        SystemCallFaults::clear();
        QCOMPARE(FileBytes::read(path), refused ? albumOf(2) : albumOf(3));
        QCOMPARE(QDir(photos).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The new card's photo replaces one left under its name (by a deleted album of the same
    // name, say), as a card's first save always did; the photos of other cards stay.
    void newCardTakesItsPhotoName()
    {
        // Each planted photo holds its own name as content, so only Viaggi_Foto_3.jpg may change.
        // A count of exactly 3 files shows that no temporary file is left behind.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Viaggi.alb"));
        QVERIFY(FileBytes::write(path, albumOf(2)));
        const QDir photos(folder.filePath("Album_Fotografico"));
        QVERIFY(photos.mkpath("."));
        for (const char* name : {"Viaggi_Foto_2.jpg", "Viaggi_Foto_3.jpg", "Viaggi_Foto_4.jpg"})
            QVERIFY(FileBytes::write(photos.filePath(name), name));
        const Photo photo = Photo::fromJpegBytes(ExifJpeg::jpeg({}));
        AlbumFile album(path);
        const AlbumAccess::NewCard made =
            AlbumAccess::appendWithPhoto(album, card(3), photo, {folder.path() + '/', "Viaggi"},
                                         AlbumAccess::WithoutPhoto::Refused);
        QCOMPARE(made.position, 3);
        QVERIFY(made.photoStored);
        QCOMPARE(FileBytes::read(path), albumOf(3));
        QCOMPARE(FileBytes::read(photos.filePath("Viaggi_Foto_3.jpg")), photo.jpegBytes());
        QCOMPARE(FileBytes::read(photos.filePath("Viaggi_Foto_2.jpg")), "Viaggi_Foto_2.jpg");
        QCOMPARE(FileBytes::read(photos.filePath("Viaggi_Foto_4.jpg")), "Viaggi_Foto_4.jpg");
        QCOMPARE(photos.entryList(QDir::Files | QDir::Hidden).size(), 3);
    }

    // Only the first missing field is warned about, in the order title, date, location, so a row
    // missing both date and location expects the date warning. A value of blanks and tabs counts
    // as missing, while the padded values in the complete row do not.
    void missingFields_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("warning");

        const QString title = QStringLiteral(
            "Attenzione: per salvare la scheda è necessario indicare il titolo della foto.");
        const QString date = QStringLiteral(
            "Attenzione: per salvare la scheda è necessario indicare la data della foto.");
        const QString location = QStringLiteral(
            "Attenzione: per salvare la scheda è necessario indicare la location della foto.");
        QTest::newRow("all three missing") << ""
                                           << ""
                                           << "" << title;
        QTest::newRow("blanks-only title") << " \t "
                                           << "01/02/2024"
                                           << "Roma" << title;
        QTest::newRow("date then location") << "Tramonto"
                                            << ""
                                            << "" << date;
        QTest::newRow("location") << "Tramonto"
                                  << "01/02/2024"
                                  << "  " << location;
        QTest::newRow("complete") << " Tramonto"
                                  << "01/02/2024"
                                  << "Roma " << QString();
    }
    void missingFields()
    {
        QFETCH(QString, title);
        QFETCH(QString, date);
        QFETCH(QString, location);
        QFETCH(QString, warning);

        CardTexts texts;
        CardFields::at(texts, SchedaField::Titolo) = title;
        CardFields::at(texts, SchedaField::Data) = date;
        CardFields::at(texts, SchedaField::Location) = location;
        // firstMissing gives nothing when all three fields are present; that case maps to an empty
        // QString so it matches the complete row.
        const auto missing = CardForm::firstMissing(texts);
        QCOMPARE(missing ? QString::fromUtf8(missing->warning) : QString(), warning);
    }

    // Every field is filled with its own layout name padded with spaces. Reading the record back
    // must give the bare name, so fill or texts trims the blanks and each name fits its field.
    void fillAndReadBackEveryField()
    {
        CardTexts texts;
        for (const SchedaFieldLayout& field : TScheda::layout())
            CardFields::at(texts, field.field) = QStringLiteral("  %1 ").arg(field.name);
        TScheda record;
        CardFields::fill(record, texts);
        const CardTexts back = CardFields::texts(record);
        for (const SchedaFieldLayout& field : TScheda::layout())
            QCOMPARE(CardFields::at(back, field.field), QString::fromLatin1(field.name));
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestAlbumAccess)
#include "tst_AlbumAccess.moc"
