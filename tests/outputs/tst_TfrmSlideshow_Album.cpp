/*
 * Tests the TfrmSlideshow_Album window with its clock replaced by ManualTimer, so each elapse()
 * stands for one interval and the test decides when ticks fall due. Show builds the window over an
 * album and photos in the environment's folder and tells cards apart by photo width: card k's JPEG
 * is 40 + k pixels wide, so shownCard is the width minus 40, or 0 when the hidden imgBianco
 * placeholder is on show. The scripted dialogs record every message box, and an onMessage callback
 * runs while a box is open, letting a test check the timer or fire ticks at that moment.
 */
#include "OutputFixtures.h"
#include "kit/PhotoView.h"
#include "outputs/SlideTimer.h"
#include "outputs/ui/TfrmSlideshow_Album.h"
#include "support/FileBytes.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <memory>

using namespace OutputFixtures;
using Kind = ScriptedDialogs::Kind;

namespace {
const QString emptyAlbum = "L'archivio non contiene nessuna scheda.";
const QString accessError =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
    "possedere i privilegi di scrittura nella cartella di installazione del programma.";

// A clock whose ticks the test makes fall due.
class ManualTimer : public SlideTimer
{
public:
    // The window must register its callback before the first elapse(); an empty std::function
    // would throw std::bad_function_call when called.
    void onTimeout(std::function<void()> callback) override { m_callback = std::move(callback); }
    void start(std::chrono::milliseconds interval) override
    {
        m_interval = interval;
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    std::chrono::milliseconds interval() const { return m_interval; }
    // One interval passes; nothing happens while the timer is stopped.
    void elapse() const
    {
        // A stopped timer drops the tick, as a real one would.
        if (m_active)
            m_callback();
    }

private:
    std::function<void()> m_callback;
    std::chrono::milliseconds m_interval{0};
    bool m_active = false;
};
} // namespace

// The slideshow of the album Viaggi in its own program folder. Card k's photo is
// (40 + k) x 30 pixels, so the picture on show tells which card it belongs to.
struct Show
{
    TestEnvironment env;
    // Owned by the window once moved into it, so it is valid only while window lives.
    ManualTimer* timer = nullptr;
    std::unique_ptr<TfrmSlideshow_Album> window;

    QString album() const { return env.path("Viaggi.alb"); }
    QString photoFolder() const { return env.path("Album_Fotografico"); }
    QString photoPath(int position) const
    {
        return photoFolder() + QString("/Viaggi_Foto_%1.jpg").arg(position);
    }

    void storePhotos(int count) const
    {
        QVERIFY(QDir().mkpath(photoFolder()));
        for (int position = 1; position <= count; ++position) {
            QImage image(40 + position, 30, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            QVERIFY(image.save(photoPath(position), "JPEG"));
        }
    }
    void open(const QString& albumPath)
    {
        auto clock = std::make_unique<ManualTimer>();
        // Kept before the move, since clock is empty afterwards.
        timer = clock.get();
        window = std::make_unique<TfrmSlideshow_Album>(nullptr, env.context, " Viaggi ",
                                                       " " + albumPath + " ", std::move(clock));
        window->show();
    }
    void open() { open(album()); }

    PhotoView* picture() const { return control<PhotoView>(*window, "imgFoto"); }
    bool showsPlaceholder() const
    {
        // Compared with the picture of the hidden imgBianco, so no knowledge of the placeholder's
        // pixels is needed.
        return picture()->photo().sameAs(control<PhotoView>(*window, "imgBianco")->photo());
    }
    // The card whose photo is on show; 0 for the placeholder.
    int shownCard() const
    {
        // A photo 43 pixels wide is card 3.
        return showsPlaceholder() ? 0 : picture()->photo().size().width() - 40;
    }
    QString position() const { return control<QLabel>(*window, "lblPosizione")->text(); }
};

class TestTfrmSlideshow_Album : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Show> s;

private slots:
    void init() { s = std::make_unique<Show>(); }

    void cleanup()
    {
        QVERIFY(s->env.dialogs.scriptDone());
        s.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    // Before the first tick: the placeholder at screen size and the timer running at 6 s.
    void opensOnThePlaceholder()
    {
        QVERIFY(FileBytes::write(s->album(), numberedAlbum(2)));
        s->open();
        TfrmSlideshow_Album& window = *s->window;
        QCOMPARE(window.windowTitle(), " Slide Show Album Fotografico");
        QVERIFY(window.windowState() & Qt::WindowMaximized);
        QVERIFY(window.windowFlags() & Qt::WindowMinMaxButtonsHint);
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(control<QWidget>(window, "panContainer")->size(), QSize(1860, 990));
        // The picture fills the whole 1860 by 990 panel.
        QCOMPARE(s->picture()->size(), QSize(1860, 990));
        QVERIFY(s->showsPlaceholder());
        QVERIFY(!s->picture()->photo().isNull());
        QVERIFY(!control<QWidget>(window, "imgBianco")->isVisible());
        QVERIFY(s->timer->isActive());
        QCOMPARE(s->timer->interval(), std::chrono::milliseconds(6000));
        QCOMPARE(s->position(), QString());
        QVERIFY(s->env.dialogs.calls().isEmpty());
    }

    // Each entry is the card on show and the position label after one more tick.
    void stepsThroughTheAlbum_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<QStringList>("ticks");
        // "1:0": between rounds the label goes to 0 while the last picture stays on show.
        QTest::newRow("one card") << 1 << QStringList{"1:1", "1:0", "1:1", "1:0", "1:1"};
        QTest::newRow("three cards")
            << 3 << QStringList{"1:1", "2:2", "3:3", "3:0", "1:1", "2:2", "3:3", "3:0"};
    }
    void stepsThroughTheAlbum()
    {
        QFETCH(int, cards);
        QFETCH(QStringList, ticks);
        QVERIFY(FileBytes::write(s->album(), numberedAlbum(cards)));
        s->storePhotos(cards);
        s->open();
        for (const QString& expected : ticks) {
            s->timer->elapse();
            QCOMPARE(QString("%1:%2").arg(s->shownCard()).arg(s->position()), expected);
        }
        QVERIFY(s->timer->isActive());
        QVERIFY(s->window->isVisible());
        QVERIFY(s->env.dialogs.calls().isEmpty());
        s->window->close();
    }

    // The timer is stopped before the message opens, and the window closes after it.
    void emptyAlbumShowsTheMessageAndCloses_data()
    {
        QTest::addColumn<bool>("existed");
        QTest::newRow("empty album") << true;
        QTest::newRow("missing album, created") << false;
    }
    void emptyAlbumShowsTheMessageAndCloses()
    {
        QFETCH(bool, existed);
        if (existed)
            QVERIFY(FileBytes::write(s->album(), {}));
        s->open();
        bool stoppedFirst = false;
        s->env.dialogs.onMessage([&](const ScriptedDialogs::Call&) {
            // Read at the moment the box opens, not after it returns.
            stoppedFirst = !s->timer->isActive() && s->window->isVisible();
        });
        s->timer->elapse();
        QCOMPARE(s->env.dialogs.messages(Kind::Information), QStringList{emptyAlbum});
        QCOMPARE(s->env.dialogs.calls().size(), 1);
        QVERIFY(stoppedFirst);
        // The window is hidden only after the message box has returned.
        QVERIFY(!s->window->isVisible());
        QCOMPARE(s->position(), QString());
        QVERIFY(QFileInfo(s->album()).isFile());
        QCOMPARE(QFileInfo(s->album()).size(), 0);
    }

    // A card without a usable photo shows the placeholder for its tick; the show goes on.
    void cardWithoutItsPhoto_data()
    {
        QTest::addColumn<QByteArray>("stored"); // empty: no file
        QTest::newRow("missing") << QByteArray();
        // Bytes that are not a JPEG at the photo's path.
        QTest::newRow("not a picture") << QByteArray("testo, non una foto");
    }
    void cardWithoutItsPhoto()
    {
        QFETCH(QByteArray, stored);
        QVERIFY(FileBytes::write(s->album(), numberedAlbum(3)));
        s->storePhotos(3);
        QVERIFY(QFile::remove(s->photoPath(2)));
        // An empty row leaves the photo missing.
        if (!stored.isEmpty())
            QVERIFY(FileBytes::write(s->photoPath(2), stored));
        s->open();
        QStringList shown;
        for (int tick = 0; tick < 3; ++tick) {
            s->timer->elapse();
            shown << QString("%1:%2").arg(s->shownCard()).arg(s->position());
        }
        // "0:2": card 2 gets the placeholder with its label, and card 3 follows on the next tick.
        QCOMPARE(shown, QStringList({"1:1", "0:2", "3:3"}));
        QVERIFY(s->env.dialogs.calls().isEmpty());
        s->window->close();
    }

    void missingPhotoFolderIsCreated()
    {
        QVERIFY(FileBytes::write(s->album(), numberedAlbum(1)));
        s->open();
        // Opening alone creates no folder; the first tick does.
        QVERIFY(!QFileInfo::exists(s->photoFolder()));
        s->timer->elapse();
        QVERIFY(QFileInfo(s->photoFolder()).isDir());
        QVERIFY(s->showsPlaceholder());
        QCOMPARE(s->position(), "1");
        s->window->close();
    }

    // An album that cannot be opened: one error box at a time, ticks that fall due while it is
    // open are skipped, and the show keeps trying after it.
    void accessErrorKeepsTheShowGoing()
    {
        // A directory at the album's path, so it cannot be opened as a file.
        QVERIFY(QDir().mkpath(s->album()));
        s->open();
        int boxes = 0;
        s->env.dialogs.onMessage([&](const ScriptedDialogs::Call& call) {
            QCOMPARE(call.text, accessError);
            ++boxes;
            // Three ticks fall due while the box is open; boxes staying at 1 shows they are
            // skipped rather than queued.
            for (int due = 0; due < 3; ++due)
                s->timer->elapse();
        });
        s->timer->elapse();
        QCOMPARE(boxes, 1);
        s->timer->elapse();
        // The box counts as closed when the message returns, so the next tick tries the album
        // again.
        QCOMPARE(boxes, 2);
        QCOMPARE(s->env.dialogs.messages(Kind::Error), QStringList({accessError, accessError}));
        QCOMPARE(s->env.dialogs.calls().size(), 2);
        QVERIFY(s->timer->isActive());
        QVERIFY(s->window->isVisible());
        QVERIFY(s->showsPlaceholder());

        // Once the album can be read, the show starts from its first card.
        s->env.dialogs.onMessage({});
        // The directory is replaced by a real album of 2 cards.
        QVERIFY(QDir(s->album()).removeRecursively());
        QVERIFY(FileBytes::write(s->album(), numberedAlbum(2)));
        s->storePhotos(2);
        s->timer->elapse();
        QCOMPARE(s->shownCard(), 1);
        s->window->close();
    }

    void clickCloses_data()
    {
        QTest::addColumn<QString>("clicked"); // empty: the gradient around the panel
        QTest::addColumn<bool>("closes");
        QTest::newRow("picture") << "imgFoto" << true;
        QTest::newRow("panel") << "panContainer" << true;
        QTest::newRow("gradient around the panel") << "" << false;
    }
    void clickCloses()
    {
        QFETCH(QString, clicked);
        QFETCH(bool, closes);
        // A screen smaller than the window leaves the gradient border within reach.
        s->env.screen.screenSize = {400, 300};
        QVERIFY(FileBytes::write(s->album(), numberedAlbum(2)));
        s->storePhotos(2);
        s->open();
        QVERIFY(QTest::qWaitForWindowExposed(s->window.get()));
        s->timer->elapse();
        QWidget* panel = control<QWidget>(*s->window, "panContainer");
        QWidget* target =
            clicked.isEmpty() ? panel->parentWidget() : control<QWidget>(*s->window, clicked);
        // The gradient row is only meaningful when (5, 5) really misses the panel.
        QVERIFY(!clicked.isEmpty() || !panel->geometry().contains(5, 5));
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(!s->window->isVisible(), closes);
        // Closing by click also stops the timer; a click on the gradient leaves both running.
        QCOMPARE(s->timer->isActive(), !closes);
        QVERIFY(s->env.dialogs.calls().isEmpty());
        s->window->close();
        // close() stops the timer in every row, whatever the click did.
        QVERIFY(!s->timer->isActive());
    }
};

QTEST_MAIN(TestTfrmSlideshow_Album)
#include "tst_TfrmSlideshow_Album.moc"
