/*
 * Tests SlideshowTimeline on its own, giving it a ScriptedAlbum in place of a file so that counts
 * and reads fail exactly when a test asks. The timeline reads the album only inside tick(album)
 * and returns a SlideshowStep; tickTrace turns that step and the position label after it into a
 * short token, and run joins several ticks into one string that each test compares whole. After an
 * AccessError, ticks do nothing until errorBoxClosed() is called.
 */
#include "outputs/SlideshowTimeline.h"
#include "storage/IoError.h"

#include <QSet>
#include <QTest>

namespace {

// An album whose count and reads fail on demand, and that records every visit.
class ScriptedAlbum : public SlideshowTimeline::Album
{
public:
    // Held as an int and widened to qint64 by count(), so a test can shrink the album between
    // ticks.
    explicit ScriptedAlbum(int cards) : cards(cards) {}

    // Every call adds to visits, failed or not; the first failingCounts calls throw instead of
    // returning.
    qint64 count() override
    {
        ++visits;
        if (failingCounts > 0) {
            --failingCounts;
            throw IoError("archivio bloccato");
        }
        return cards;
    }
    void read(qint64 index) override
    {
        // Indices are zero-based, so card k is read as k - 1; remove() drops a listed index as it
        // fails, so a second read of it succeeds.
        if (index >= cards || failingReads.remove(index))
            throw IoError("lettura non riuscita");
        // Only successful reads are recorded, in call order.
        reads << index;
    }

    int cards;
    int visits = 0;
    int failingCounts = 0;
    QSet<int> failingReads; // each fails once
    QList<int> reads;
};

// One tick in a few characters: "P2" the photo of card 2, "-" nothing changes, "E" the
// empty-album message, "X" the error box; then the position label after the tick.
QString tickTrace(SlideshowTimeline& timeline, ScriptedAlbum& album)
{
    // The label is read after the tick, so each token shows the state the tick left behind.
    const SlideshowStep step = timeline.tick(album);
    QString shown;
    switch (step.action) {
    case SlideshowStep::Action::None:
        shown = "-";
        break;
    case SlideshowStep::Action::ShowPhoto:
        shown = QString("P%1").arg(step.position);
        break;
    case SlideshowStep::Action::EmptyAlbum:
        shown = "E";
        break;
    case SlideshowStep::Action::AccessError:
        shown = "X";
        break;
    }
    return shown + "[" + timeline.positionLabel() + "]";
}

QString run(SlideshowTimeline& timeline, ScriptedAlbum& album, int ticks)
{
    QStringList trace;
    for (int tick = 0; tick < ticks; ++tick)
        trace << tickTrace(timeline, album);
    // Tokens are joined by one space, so a trace of n tokens holds n - 1 spaces.
    return trace.join(' ');
}

} // namespace

class TestSlideshowTimeline : public QObject
{
    Q_OBJECT

private slots:
    void beforeTheFirstTick()
    {
        const SlideshowTimeline timeline;
        // No label before the first tick, as opposed to "0" between rounds.
        QCOMPARE(timeline.positionLabel(), QString());
        QVERIFY(timeline.running());
        QCOMPARE(SlideshowTimeline::Interval, std::chrono::milliseconds(6000));
    }

    // At 6 s card 1, at 6·k s card k, card N also at 6·(N + 1) s, then card 1 again.
    void endlessRound_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<QString>("trace");
        // The "-[0]" tick between rounds changes no picture but resets the label to 0.
        QTest::newRow("one card") << 1 << "P1[1] -[0] P1[1] -[0] P1[1]";
        QTest::newRow("three cards") << 3 << "P1[1] P2[2] P3[3] -[0] P1[1] P2[2] P3[3] -[0]";
    }
    void endlessRound()
    {
        QFETCH(int, cards);
        QFETCH(QString, trace);
        SlideshowTimeline timeline;
        ScriptedAlbum album(cards);
        // One tick per token: a trace with 7 spaces runs 8 ticks.
        QCOMPARE(run(timeline, album, int(trace.count(' ')) + 1), trace);
        QVERIFY(timeline.running());
    }

    void emptyAlbumStopsTheShow()
    {
        SlideshowTimeline timeline;
        ScriptedAlbum album(0);
        const SlideshowStep step = timeline.tick(album);
        QCOMPARE(step.action, SlideshowStep::Action::EmptyAlbum);
        QCOMPARE(step.message, "L'archivio non contiene nessuna scheda.");
        QCOMPARE(timeline.positionLabel(), QString());
        QVERIFY(!timeline.running());
        // A tick already due when the timer stopped does nothing more.
        QCOMPARE(tickTrace(timeline, album), "-[]");
        // The second tick never counted the album again, so a stopped timeline stays away from the
        // file.
        QCOMPARE(album.visits, 1);
    }

    void failedStepShowsTheErrorAndGoesOn_data()
    {
        QTest::addColumn<int>("failingCounts");
        QTest::addColumn<int>("failingRead");
        QTest::addColumn<QString>("trace");
        // A locked album leaves the label empty; the following tick counts again and shows card 1.
        QTest::newRow("album locked at the first tick") << 1 << -1 << "X[] P1[1] P2[2]";
        // Index 1 is card 2: the label keeps 1 from the previous card, and the next tick retries
        // card 2 instead of skipping it.
        QTest::newRow("read of card 2 fails") << 0 << 1 << "P1[1] X[1] P2[2]";
        // A failed first read still leaves the label at "0", and the next tick shows card 1.
        QTest::newRow("first read fails") << 0 << 0 << "X[0] P1[1] P2[2]";
    }
    void failedStepShowsTheErrorAndGoesOn()
    {
        QFETCH(int, failingCounts);
        QFETCH(int, failingRead);
        QFETCH(QString, trace);
        SlideshowTimeline timeline;
        ScriptedAlbum album(2);
        album.failingCounts = failingCounts;
        if (failingRead >= 0)
            album.failingReads << failingRead;
        QStringList seen;
        for (int tick = 0; tick < 3; ++tick) {
            seen << tickTrace(timeline, album);
            // The box is closed as soon as it appears, so the next tick may read again.
            if (seen.constLast().startsWith(u'X'))
                timeline.errorBoxClosed();
        }
        QCOMPARE(seen.join(' '), trace);
        QVERIFY(timeline.running());
    }

    void ticksWhileTheErrorBoxIsOpenAreSkipped()
    {
        SlideshowTimeline timeline;
        ScriptedAlbum album(3);
        album.failingCounts = 1;
        const SlideshowStep failed = timeline.tick(album);
        QCOMPARE(failed.action, SlideshowStep::Action::AccessError);
        QCOMPARE(failed.message,
                 "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi "
                 "di possedere i privilegi di scrittura nella cartella di installazione del "
                 "programma.");
        // All three ticks are skipped without touching the album: visits stays at the 1 from the
        // failed count.
        QCOMPARE(run(timeline, album, 3), "-[] -[] -[]");
        QCOMPARE(album.visits, 1);
        QVERIFY(timeline.running());

        timeline.errorBoxClosed();
        QCOMPARE(run(timeline, album, 2), "P1[1] P2[2]");
        // Indices 0 and 1, zero-based, so after the box closes the show starts again from card 1.
        QCOMPARE(album.reads, QList<int>({0, 1}));
    }

    // An album made shorter by another program leaves the card on show as it is.
    void positionPastTheEnd()
    {
        SlideshowTimeline timeline;
        ScriptedAlbum album(3);
        QCOMPARE(run(timeline, album, 3), "P1[1] P2[2] P3[3]");
        album.cards = 2;
        // Position 3 past the end of 2 cards gives None ticks that keep the label at 3 rather than
        // wrapping to card 1.
        QCOMPARE(run(timeline, album, 2), "-[3] -[3]");
    }
};

QTEST_GUILESS_MAIN(TestSlideshowTimeline)
#include "tst_SlideshowTimeline.moc"
