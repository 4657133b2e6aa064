#include "AlbumFixtures.h"
#include "EditorFixture.h"
#include "storage/SystemCallFaults.h"
#include "support/DragAndDrop.h"
#include "support/ExifJpeg.h"

#include <QDir>
#include <QMimeData>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <cerrno>
#include <memory>

using Kind = ScriptedDialogs::Kind;
using namespace AlbumFixtures;

namespace {

// Expected title of the open-files dialog, checked against the first scripted dialog call.
const QString importTitle = QStringLiteral("Importa foto come nuove schede");

// Clicks "Annulla" of the import's progress dialog as soon as it shows the given count.
class CancelAt : public QObject
{
public:
    // Polls with a zero-interval timer until the progress dialog "dlgImporta" and its bar exist,
    // then stops polling and clicks the dialog's first push button once the bar reaches m_count;
    // the timer is a child of this object, so it dies with it.
    CancelAt(QWidget& editor, int count) : m_editor(editor), m_count(count)
    {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, poll] {
            auto* progress = m_editor.findChild<QProgressDialog*>(QStringLiteral("dlgImporta"));
            auto* bar = progress ? progress->findChild<QProgressBar*>() : nullptr;
            if (!bar)
                return;
            poll->stop();
            // The connection is made to the progress dialog, so it ends when the dialog is
            // destroyed.
            connect(bar, &QProgressBar::valueChanged, progress, [this, progress](int value) {
                if (value == m_count)
                    progress->findChild<QPushButton*>()->click();
            });
        });
        poll->start(0);
    }

private:
    // Held by reference: the editor window must outlive this object, as the stack instance in the
    // test does.
    QWidget& m_editor;
    int m_count;
};

} // namespace

class TestTfrmAlbumImport : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Editor> e;

    // A photo of the user's, taken on the given day of July 2024 (0: no date).
    QString shot(const QString& name, int day, QColor colour = Qt::darkCyan) const
    {
        // Day 3 gives "2024:07:03 10:00:00"; day 0 gives an empty array, a photo with no date
        // taken.
        const QByteArray taken =
            day == 0 ? QByteArray()
                     : QStringLiteral("2024:07:%1 10:00:00").arg(day, 2, 10, QChar('0')).toLatin1();
        const QString path = e->env.folder.filePath(QStringLiteral("Servizio/") + name);
        // Creates the subfolders too, so names such as "sotto/tre.jpg" can be written.
        QDir().mkpath(QFileInfo(path).path());
        FileBytes::write(
            path, ExifJpeg::jpeg({"NIKON CORPORATION", "NIKON Z 6", {}, taken}, {64, 48}, colour));
        return path;
    }
    // Counts cards as the album file size divided by the fixed record size.
    int cards() const { return int(FileBytes::read(e->albumPath()).size() / TScheda::Size); }
    QStringList photoFiles() const
    {
        return QDir(e->env.path("Album_Fotografico")).entryList(QDir::Files, QDir::Name);
    }
    void pressImportKey() const
    {
        QTest::keyClick(e->edit("txtTitolo"), Qt::Key_I, Qt::ControlModifier);
    }
    // The stored cards from position first on hold these titles, each with its photo.
    void newCardsAre(int first, const QStringList& titles, const QStringList& sources) const
    {
        // Expects exactly the new cards after the old ones, e.g. first 3 with one title means 3
        // cards in all.
        QCOMPARE(cards(), first - 1 + titles.size());
        for (int i = 0; i < titles.size(); ++i) {
            const TScheda card = e->storedCard(first + i);
            QCOMPARE(card.text(SchedaField::Titolo), titles[i]);
            QCOMPARE(card.text(SchedaField::Fotocamera), QStringLiteral("NIKON Z 6"));
            // The photo stored for the card must match the source file byte for byte.
            QCOMPARE(FileBytes::read(e->photoPath(first + i)), FileBytes::read(sources[i]));
        }
    }

private slots:
    void init()
    {
        e = std::make_unique<Editor>();
        QVERIFY(QTest::qWaitForWindowActive(&e->window));
        // Two cards, so every import in these tests starts at position 3.
        QVERIFY(FileBytes::write(e->albumPath(), albumOf(2)));
    }
    void cleanup()
    {
        // Fault injection is global state, so it is cleared first so that it cannot reach the
        // teardown or the next test.
        SystemCallFaults::clear();
        QVERIFY(e->env.dialogs.scriptDone());
        e.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    // Ctrl+I: the photos chosen become cards after the last, in the order they were taken,
    // and the editor goes to the first of them as browsing would, unsaved edits and all.
    void importKeyMakesCardsInDateOrder()
    {
        const QStringList files{shot("a.jpg", 3), shot("b.jpg", 1), shot("c.jpg", 2)};
        e->showCard("1");
        e->edit("txtNote")->setText("non salvata");
        e->env.dialogs.answerFiles(files);
        pressImportKey();

        // Taken on days 3, 1, 2, so date order is b, c, a; each title is the file's base name.
        newCardsAre(3, {"b", "c", "a"}, {files[1], files[2], files[0]});
        QCOMPARE(e->storedCard(3).text(SchedaField::Data), QStringLiteral("01/07/2024"));
        const auto& calls = e->env.dialogs.calls();
        // The file dialog and the closing information box, and nothing else.
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[0].kind, Kind::OpenFiles);
        QCOMPARE(calls[0].text, importTitle);
        QCOMPARE(calls[0].request.filters.size(), 2);
        QVERIFY(calls[0].request.filters[0].contains("*.jpg"));
        QCOMPARE(calls[0].request.filters[1], QStringLiteral("Tutti i file (*.*)"));
        QCOMPARE(e->env.dialogs.messages(Kind::Information),
                 QStringList("Sono state aggiunte 3 schede, dalla posizione 3."));
        QCOMPARE(e->position(), QStringLiteral("3"));
        QCOMPARE(e->edit("txtTitolo")->text(), QStringLiteral("b"));
        // The unsaved note typed on card 1 is not shown on card 3.
        QCOMPARE(e->edit("txtNote")->text(), QString());
        QVERIFY(!e->showsPlaceholder());

        // Twice in a row: the second import goes after the first.
        const QStringList more{shot("d.jpg", 0)};
        e->env.dialogs.answerFiles(more);
        pressImportKey();
        newCardsAre(6, {"d"}, more);
        QCOMPARE(e->env.dialogs.messages(Kind::Information).last(),
                 QStringLiteral("È stata aggiunta 1 scheda, nella posizione 6."));
        QCOMPARE(e->position(), QStringLiteral("6"));
    }

    void cancelledFileDialogImportsNothing()
    {
        e->env.dialogs.answerFiles({});
        pressImportKey();
        QCOMPARE(cards(), 2);
        // Only the file dialog was shown, with no message box, and no card is displayed.
        QCOMPARE(e->env.dialogs.calls().size(), 1);
        QCOMPARE(e->position(), QString());
    }

    // Several files, or a folder, dropped on the photo are imported; a folder gives the
    // pictures directly in it.
    void dropsImport_data()
    {
        QTest::addColumn<QString>("drag");
        QTest::newRow("several files") << "files";
        QTest::newRow("a folder") << "folder";
    }
    void dropsImport()
    {
        QFETCH(QString, drag);
        // Taken on days 9 and 8, so "due" comes first; the upper-case ".JPG" extension is
        // accepted.
        const QStringList files{shot("uno.jpg", 9), shot("due.JPG", 8)};
        // A text file and a picture in a subfolder: the exact message shows the folder drop
        // ignores both without listing them.
        FileBytes::write(e->env.folder.filePath("Servizio/nota.txt"), "appunti");
        shot("sotto/tre.jpg", 1);
        const std::unique_ptr<QMimeData> data(DragAndDrop::files(
            drag == "files" ? files : QStringList{e->env.folder.filePath("Servizio")}));
        const DragAndDrop::Outcome outcome =
            DragAndDrop::drop(*control<QWidget>(e->window, "imgFoto"), *data);
        QVERIFY(outcome.entered);
        QVERIFY(outcome.dropped);
        newCardsAre(3, {"due", "uno"}, {files[1], files[0]});
        QCOMPARE(e->position(), QStringLiteral("3"));
        QCOMPARE(e->env.dialogs.messages(Kind::Information),
                 QStringList("Sono state aggiunte 2 schede, dalla posizione 3."));
    }

    // What is not a picture is skipped and reported; the rest go on.
    void nonPicturesAreSkippedAndReported()
    {
        const QString note = e->env.folder.filePath("nota.jpg");
        QVERIFY(FileBytes::write(note, "non una foto"));
        // A text file named .jpg and a path that does not exist sit between two real photos.
        const QStringList files{shot("a.jpg", 1), note, e->env.folder.filePath("manca.jpg"),
                                shot("b.jpg", 2)};
        e->env.dialogs.answerFiles(files);
        pressImportKey();
        newCardsAre(3, {"a", "b"}, {files[0], files[3]});
        QCOMPARE(e->env.dialogs.messages(Kind::Information),
                 QStringList("Sono state aggiunte 2 schede, dalla posizione 3.\n\r\n\r"
                             "File non importati:\n\rmanca.jpg: non esiste\n\r"
                             "nota.jpg: non è un'immagine"));
        // Photo files are named after the album position of their card, and skipped files leave no
        // gap.
        QCOMPARE(photoFiles(), QStringList({"Viaggi_Foto_3.jpg", "Viaggi_Foto_4.jpg"}));
    }

    // "Annulla" stops after the card in progress: the cards made stay whole, with photos.
    void cancelStopsAfterTheCardInProgress()
    {
        const QStringList files{shot("a.jpg", 1), shot("b.jpg", 2), shot("c.jpg", 3)};
        e->env.dialogs.answerFiles(files);
        // Cancels as soon as the bar shows one finished card.
        CancelAt cancel(e->window, 1);
        pressImportKey();
        newCardsAre(3, {"a"}, {files[0]});
        QCOMPARE(photoFiles(), QStringList("Viaggi_Foto_3.jpg"));
        QCOMPARE(e->env.dialogs.messages(Kind::Information),
                 QStringList("È stata aggiunta 1 scheda, nella posizione 3."));
        QCOMPARE(e->position(), QStringLiteral("3"));
    }

    // A failing write stops the import with the error box: the cards made before stay, and
    // no card is left without its photo nor a photo without its card.
    void failingWriteStopsTheImport_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("made");
        QTest::newRow("album full after the first card") << "album" << 1;
        QTest::newRow("second photo cannot be written") << "photo" << 1;
        QTest::newRow("first photo cannot be written") << "first photo" << 0;
    }
    void failingWriteStopsTheImport()
    {
        QFETCH(QString, fault);
        QFETCH(int, made);
        const QStringList files{shot("a.jpg", 1), shot("b.jpg", 2), shot("c.jpg", 3)};
        // The album write limit equals three card records, so card 3 fits and card 4 fails.
        if (fault == "album")
            SystemCallFaults::failWrites(e->albumPath(), ENOSPC, 3 * TScheda::Size);
        else
            SystemCallFaults::failWrites(e->photoPath(fault == "photo" ? 4 : 3) + '.', ENOSPC, 10);
        e->env.dialogs.answerFiles(files);
        pressImportKey();
        // Cleared before the checks, so reading the files back is not affected.
        SystemCallFaults::clear();

        // mid(0, made) gives empty lists when no card was made.
        newCardsAre(3, QStringList{"a"}.mid(0, made), files.mid(0, made));
        QStringList photos;
        for (int position = 3; position < 3 + made; ++position)
            photos << QStringLiteral("Viaggi_Foto_%1.jpg").arg(position);
        QCOMPARE(photoFiles(), photos);
        const QStringList errors = e->env.dialogs.messages(Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].startsWith("Attenzione: l'importazione delle foto si è interrotta."),
                 qPrintable(errors[0]));
        // With no card made, the editor shows no position.
        QCOMPARE(e->position(), made ? QStringLiteral("3") : QString());
    }
};

// QTEST_MAIN supplies main; the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestTfrmAlbumImport)
#include "tst_TfrmAlbumImport.moc"
