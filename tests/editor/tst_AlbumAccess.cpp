#include "AlbumFixtures.h"
#include "editor/AlbumAccess.h"
#include "editor/CardForm.h"
#include "storage/AlbumFile.h"
#include "storage/TScheda.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using AlbumAccess::Move;
using Outcome = AlbumAccess::MoveStep::Outcome;
using SaveOutcome = AlbumAccess::SaveStep::Outcome;

using namespace AlbumFixtures;

class TestAlbumAccess : public QObject
{
    Q_OBJECT

private slots:
    void planMove_data()
    {
        QTest::addColumn<Move>("move");
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("count");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("clearPosition");

        QTest::newRow("first, empty album")
            << Move::First << "" << 0 << Outcome::EmptyAlbum << -1 << false;
        QTest::newRow("first from card 2")
            << Move::First << "2" << 3 << Outcome::Show << 0 << false;
        QTest::newRow("last, empty album")
            << Move::Last << "4" << 0 << Outcome::EmptyAlbum << -1 << false;
        QTest::newRow("last from new card") << Move::Last << "" << 5 << Outcome::Show << 4 << false;
        QTest::newRow("next, empty album")
            << Move::Next << "" << 0 << Outcome::EmptyAlbum << -1 << true;
        QTest::newRow("next, emptied album")
            << Move::Next << "3" << 0 << Outcome::EmptyAlbum << -1 << true;
        QTest::newRow("next from new card") << Move::Next << "" << 3 << Outcome::Show << 0 << false;
        QTest::newRow("next from card 2") << Move::Next << "2" << 3 << Outcome::Show << 2 << false;
        QTest::newRow("next, blanks trimmed")
            << Move::Next << " 2\t" << 3 << Outcome::Show << 2 << false;
        QTest::newRow("next at the last card")
            << Move::Next << "3" << 3 << Outcome::Stay << -1 << false;
        QTest::newRow("next, not a number")
            << Move::Next << "x" << 3 << Outcome::BadPosition << -1 << false;
        QTest::newRow("previous at card 1")
            << Move::Previous << "1" << 3 << Outcome::Stay << -1 << false;
        QTest::newRow("previous at card 1, empty album")
            << Move::Previous << "1" << 0 << Outcome::Stay << -1 << false;
        QTest::newRow("previous, empty album")
            << Move::Previous << "" << 0 << Outcome::EmptyAlbum << -1 << false;
        QTest::newRow("previous from new card")
            << Move::Previous << "" << 3 << Outcome::Show << 0 << false;
        QTest::newRow("previous from card 2")
            << Move::Previous << "2" << 3 << Outcome::Show << 0 << false;
        QTest::newRow("previous from card 3")
            << Move::Previous << "3" << 3 << Outcome::Show << 1 << false;
        QTest::newRow("previous, not a number")
            << Move::Previous << "3a" << 3 << Outcome::BadPosition << -1 << false;
        QTest::newRow("previous, past the end")
            << Move::Previous << "9" << 3 << Outcome::BadPosition << -1 << false;
        QTest::newRow("previous from position 0")
            << Move::Previous << "0" << 3 << Outcome::BadPosition << -1 << false;
    }
    void planMove()
    {
        QFETCH(Move, move);
        QFETCH(QString, position);
        QFETCH(int, count);
        QFETCH(Outcome, outcome);
        QFETCH(int, index);
        QFETCH(bool, clearPosition);

        const AlbumAccess::MoveStep step = AlbumAccess::planMove(move, position, count);
        QCOMPARE(step.outcome, outcome);
        if (outcome == Outcome::Show)
            QCOMPARE(step.index, index);
        QCOMPARE(step.clearPosition, clearPosition);
    }

    void moveReadsTheOneRecordPlanned()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Viaggi.alb"));
        QVERIFY(writeFile(path, albumOf(4)));
        TScheda buffer;
        const AlbumAccess::MoveStep step = AlbumAccess::move(path, Move::Previous, u"4", buffer);
        QCOMPARE(step.position(), 3);
        QCOMPARE(buffer.text(SchedaField::Titolo), QStringLiteral("Scheda 3"));
        QCOMPARE(readFile(path), albumOf(4));
    }

    void moveCreatesAMissingAlbum()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Nuovo.alb"));
        TScheda buffer;
        QCOMPARE(AlbumAccess::move(path, Move::First, u"", buffer).outcome, Outcome::EmptyAlbum);
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    void save_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("position");
        QTest::addColumn<SaveOutcome>("outcome");
        QTest::addColumn<int>("savedAt");

        QTest::newRow("new card, empty album") << 0 << "" << SaveOutcome::Appended << 1;
        QTest::newRow("new card after 7") << 7 << "" << SaveOutcome::Appended << 8;
        QTest::newRow("card 3 again") << 7 << "3" << SaveOutcome::Overwritten << 3;
        QTest::newRow("last card again") << 7 << " 7 " << SaveOutcome::Overwritten << 7;
        QTest::newRow("not a number") << 7 << "tre" << SaveOutcome::BadPosition << 0;
        QTest::newRow("position 0") << 7 << "0" << SaveOutcome::BadPosition << 0;
        QTest::newRow("past the end") << 7 << "8" << SaveOutcome::BadPosition << 0;
    }
    void save()
    {
        QFETCH(int, count);
        QFETCH(QString, position);
        QFETCH(SaveOutcome, outcome);
        QFETCH(int, savedAt);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Viaggi.alb"));
        const QByteArray before = albumOf(count);
        QVERIFY(writeFile(path, before));
        TScheda record;
        record.setText(SchedaField::Titolo, QStringLiteral("Nuova"));

        const AlbumAccess::SaveStep step = AlbumAccess::save(path, position, record);
        QCOMPARE(step.outcome, outcome);

        QByteArray expected = before;
        if (outcome != SaveOutcome::BadPosition) {
            QCOMPARE(step.position, savedAt);
            expected.replace((savedAt - 1) * TScheda::Size, TScheda::Size, record.bytes());
            if (savedAt > count)
                expected = before + record.bytes();
        }
        QCOMPARE(readFile(path), expected);
    }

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
        CardForm::at(texts, SchedaField::Titolo) = title;
        CardForm::at(texts, SchedaField::Data) = date;
        CardForm::at(texts, SchedaField::Location) = location;
        const auto missing = CardForm::firstMissing(texts);
        QCOMPARE(missing ? QString::fromUtf8(missing->warning) : QString(), warning);
    }

    void fillAndReadBackEveryField()
    {
        CardTexts texts;
        for (const SchedaFieldLayout& field : TScheda::layout())
            CardForm::at(texts, field.field) = QStringLiteral("  %1 ").arg(field.name);
        TScheda record;
        CardForm::fill(record, texts);
        const CardTexts back = CardForm::texts(record);
        for (const SchedaFieldLayout& field : TScheda::layout())
            QCOMPARE(CardForm::at(back, field.field), QString::fromLatin1(field.name));
    }
};

QTEST_GUILESS_MAIN(TestAlbumAccess)
#include "tst_AlbumAccess.moc"
