/*
 * Drives the contact-sheet overview window as a user would, with TestEnvironment supplying the
 * context, scripted dialog answers and a temporary program folder. open() builds TfrmProvini on an
 * album, registers the check script with onModal and returns whatever run() hands back. The script
 * runs while the window is shown modally, so every key, click and pointer move happens inside it,
 * most often ending with Esc. Albums come from albumOf, photos are written under Album_Fotografico
 * by position, and the grid lstProvini is inspected through its ProviniModel roles for pending
 * state and thumbnails.
 */
#include "../editor/AlbumFixtures.h"
#include "overview/ProviniModel.h"
#include "overview/ui/ProviniDelegate.h"
#include "overview/ui/TfrmProvini.h"
#include "support/ExifJpeg.h"
#include "support/FileBytes.h"
#include "support/PdfTools.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QTest>

using namespace AlbumFixtures;
using Kind = ScriptedDialogs::Kind;

namespace {

using Script = std::function<void(TfrmProvini&, QListView&)>;

// Finds the cell grid by its object name.
QListView* grid(const QWidget& window)
{
    return control<QListView>(window, "lstProvini");
}

int currentRow(const QWidget& window)
{
    return grid(window)->currentIndex().row();
}

// The cells wholly on screen.
QList<int> cellsInSight(const QListView& list)
{
    QList<int> rows;
    // A cell counts only if its whole rectangle lies inside the viewport, so a half-shown cell at
    // the bottom edge is left out.
    for (int row = 0; row < list.model()->rowCount(); ++row)
        if (list.viewport()->rect().contains(list.visualRect(list.model()->index(row, 0))))
            rows << row;
    return rows;
}

bool near(QColor seen, QColor meant)
{
    // Each channel may differ by up to 39, which leaves room for JPEG compression and scaling to
    // shift a solid colour.
    return qAbs(seen.red() - meant.red()) < 40 && qAbs(seen.green() - meant.green()) < 40 &&
           qAbs(seen.blue() - meant.blue()) < 40;
}

} // namespace

class TestTfrmProvini : public QObject
{
    Q_OBJECT

private:
    // Rebuilt for every test in init and dropped in cleanup, so folders, dialog answers and cache
    // never carry over between tests.
    std::unique_ptr<TestEnvironment> env;

    QString album() const { return env->path("Viaggi.alb"); }
    void writeAlbum(int cards) const { QVERIFY(FileBytes::write(album(), albumOf(cards))); }
    void storePhoto(int position, const QByteArray& bytes) const
    {
        QVERIFY(QDir().mkpath(env->path("Album_Fotografico")));
        QVERIFY(FileBytes::write(
            env->path(QStringLiteral("Album_Fotografico/Viaggi_Foto_%1.jpg").arg(position)),
            bytes));
    }
    // Opens the overview as the editor does and runs the script while it is shown.
    std::optional<qint64> open(std::optional<qint64> current, const Script& script) const
    {
        // current is the editor's card position, or none for a new card.
        TfrmProvini window(nullptr, env->context, album(), "Viaggi", current);
        // run() shows the window modally. The handler then fires, checks that it is this window,
        // and waits for it to be exposed before the script runs.
        env->dialogs.onModal([&](QDialog& shown) {
            QCOMPARE(&shown, &window);
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            script(window, *grid(window));
        });
        // Returns the position chosen with Enter or a double click, or nullopt when nothing was
        // chosen.
        return window.run();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // The pointer starts off screen so it cannot hover a control and change the information
        // bar before a test moves it.
        QCursor::setPos(-100, -100);
    }
    void cleanup()
    {
        // Every scripted modal answer must have been used, and no window may outlive the test.
        QVERIFY(env->dialogs.scriptDone());
        env.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    // It opens maximised on the editor's card, selected and in sight, and says how many
    // cards there are.
    void opensOnTheEditorsCard_data()
    {
        QTest::addColumn<std::optional<qint64>>("current");
        QTest::addColumn<int>("selected");
        QTest::newRow("first") << std::optional<qint64>(1) << 0;
        // Position 17 is row 16, because rows are positions less one.
        QTest::newRow("middle") << std::optional<qint64>(17) << 16;
        QTest::newRow("last") << std::optional<qint64>(30) << 29;
        // With no editor card, the first cell is selected.
        QTest::newRow("new card") << std::optional<qint64>() << 0;
        // The editor's card may be past an album another program shortened.
        QTest::newRow("past the end") << std::optional<qint64>(31) << 29;
    }
    void opensOnTheEditorsCard()
    {
        QFETCH(std::optional<qint64>, current);
        QFETCH(int, selected);
        writeAlbum(30);
        const auto chosen = open(current, [&](TfrmProvini& window, QListView& list) {
            QCOMPARE(window.windowTitle(), " Pellicora 5.0 - Provini album fotografico");
            QVERIFY(window.windowState() & Qt::WindowMaximized);
            QCOMPARE(list.model()->rowCount(), 30);
            QCOMPARE(currentRow(window), selected);
            QCOMPARE(list.selectionModel()->selectedIndexes().size(), 1);
            QVERIFY(cellsInSight(list).contains(selected));
            QCOMPARE(control<QLabel>(window, "panInfo")->text(), "L'archivio contiene 30 schede.");
            QCOMPARE(control<QLabel>(window, "lblNome")->text(), "Viaggi");
            // Focus starts on the grid, so key clicks reach it without a mouse click.
            QCOMPARE(window.focusWidget(), &list);
        });
        // Nothing is chosen, because the script never presses Enter or double-clicks.
        QCOMPARE(chosen, std::nullopt);
    }

    // The keys move the selection; Enter hands the selected card back.
    void keysMoveTheSelection_data()
    {
        QTest::addColumn<qint64>("current");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("rowsDown"); // whole rows of cells moved, besides
        QTest::addColumn<qint64>("chosen");
        QTest::newRow("end") << qint64(1) << QList<int>{Qt::Key_End} << 0 << qint64(30);
        QTest::newRow("home") << qint64(12) << QList<int>{Qt::Key_Home} << 0 << qint64(1);
        QTest::newRow("right") << qint64(12) << QList<int>{Qt::Key_Right} << 0 << qint64(13);
        QTest::newRow("left") << qint64(12) << QList<int>{Qt::Key_Left} << 0 << qint64(11);
        // At either end, Left and Right stop rather than wrap.
        QTest::newRow("left at the first")
            << qint64(1) << QList<int>{Qt::Key_Left} << 0 << qint64(1);
        QTest::newRow("right at the last")
            << qint64(30) << QList<int>{Qt::Key_Right} << 0 << qint64(30);
        QTest::newRow("down") << qint64(2) << QList<int>{Qt::Key_Down} << 1 << qint64(2);
        QTest::newRow("down and up")
            << qint64(2) << QList<int>{Qt::Key_Down, Qt::Key_Up} << 0 << qint64(2);
        QTest::newRow("page down, home")
            << qint64(3) << QList<int>{Qt::Key_PageDown, Qt::Key_Home} << 0 << qint64(1);
        // From the last cell, PageUp then PageDown comes back to it, so 30 is handed back.
        QTest::newRow("end, page up, page down")
            << qint64(1) << QList<int>{Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown} << 0
            << qint64(30);
    }
    void keysMoveTheSelection()
    {
        QFETCH(qint64, current);
        QFETCH(QList<int>, keys);
        QFETCH(int, rowsDown);
        QFETCH(qint64, chosen);
        writeAlbum(30);
        int columns = 0;
        const auto result = open(current, [&](TfrmProvini&, QListView& list) {
            // Columns are the whole cells that fit across the viewport, measured while the window
            // is shown, because they depend on its width.
            columns = list.viewport()->width() / ProviniDelegate::Cell.width();
            for (const int key : keys)
                QTest::keyClick(&list, Qt::Key(key));
            QVERIFY(cellsInSight(list).contains(list.currentIndex().row()));
            QTest::keyClick(&list, Qt::Key_Return);
        });
        // Each Down adds one row of cells to the position: with 6 cells across, Down from position
        // 2 hands back 8.
        QCOMPARE(result, chosen + rowsDown * columns);
    }

    void pageDownMovesAScreenful()
    {
        writeAlbum(200);
        open(1, [&](TfrmProvini&, QListView& list) {
            const int inSight = int(cellsInSight(list).size());
            QTest::keyClick(&list, Qt::Key_PageDown);
            // PageDown moves about a screenful, so from row 0 the selection passes at least half
            // the cells that were in sight.
            QVERIFY(list.currentIndex().row() >= inSight / 2);
            QVERIFY(cellsInSight(list).contains(list.currentIndex().row()));
            QTest::keyClick(&list, Qt::Key_Escape);
        });
    }

    void doubleClickOpensTheCard()
    {
        writeAlbum(30);
        // Row 4 is position 5.
        const auto chosen = open(1, [](TfrmProvini&, QListView& list) { doubleClickRow(list, 4); });
        QCOMPARE(chosen, 5);
    }

    // Esc and the exit command close the overview and hand nothing back, twice in a row.
    void closingChangesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("cmdEsci") << "cmdEsci";
    }
    void closingChangesNothing()
    {
        QFETCH(QString, how);
        writeAlbum(30);
        // Runs twice so that a second opening after a close is shown to behave the same way.
        for (int time = 0; time < 2; ++time) {
            const auto chosen = open(7, [&](TfrmProvini& window, QListView& list) {
                // The Right key moves the selection, yet closing still hands back nothing.
                QTest::keyClick(&list, Qt::Key_Right);
                if (how == "Esc")
                    QTest::keyClick(&list, Qt::Key_Escape);
                else
                    control<QAbstractButton>(window, how)->click();
                QVERIFY(!window.isVisible());
            });
            QCOMPARE(chosen, std::nullopt);
        }
        // The album file is byte for byte as written, so browsing never writes to it.
        QCOMPARE(FileBytes::read(album()), albumOf(30));
    }

    void emptyAlbumSaysSoAndOpensNothing()
    {
        writeAlbum(0);
        // Built directly instead of through open(). The only dialog call expected is the
        // information message, so no modal script is registered.
        TfrmProvini window(nullptr, env->context, album(), "Viaggi", std::nullopt);
        QCOMPARE(window.run(), std::nullopt);
        QCOMPARE(env->dialogs.messages(Kind::Information),
                 QStringList{"L'archivio non contiene nessuna scheda."});
        QCOMPARE(env->dialogs.calls().size(), 1);
    }

    // On a 1280 x 1024 screen, maximised (the title bar and the desktop's panel taken off),
    // at least 24 cells are wholly in sight.
    void firstScreenHoldsAtLeast24Cells()
    {
        writeAlbum(100);
        open(1, [&](TfrmProvini& window, QListView& list) {
            // Leaving the maximised state first lets resize set the size; QTRY_COMPARE waits for
            // the window system to apply 1280 x 964.
            window.setWindowState(Qt::WindowNoState);
            window.resize(1280, 1024 - 60);
            QTRY_COMPARE(window.size(), QSize(1280, 964));
            // The count goes into the failure message.
            QVERIFY2(cellsInSight(list).size() >= 24,
                     qPrintable(QString::number(cellsInSight(list).size())));
            QTest::keyClick(&list, Qt::Key_Escape);
        });
    }

    // The cells fill with thumbnails in the background; a missing photo keeps the
    // placeholder and a broken one shows the broken photo.
    void cellsFillWithThumbnails()
    {
        writeAlbum(30);
        // Photo 2 is never stored, and position 3 is written below with bytes that are not a JPEG.
        for (int position = 1; position <= 30; ++position)
            if (position != 2 && position != 3)
                storePhoto(position, ExifJpeg::jpeg({}, {900, 600}, Qt::red));
        storePhoto(3, "rotta");
        open(1, [&](TfrmProvini& window, QListView& list) {
            const auto* model = list.model();
            const auto kind = [model](int row) {
                return model->index(row, 0)
                    .data(ProviniModel::ThumbnailRole)
                    .value<Thumbnail>()
                    .kind;
            };
            // Waits for the first three cells to stop pending before reading their kinds.
            QTRY_VERIFY(!model->index(0, 0).data(ProviniModel::PendingRole).toBool() &&
                        !model->index(1, 0).data(ProviniModel::PendingRole).toBool() &&
                        !model->index(2, 0).data(ProviniModel::PendingRole).toBool());
            QCOMPARE(kind(0), Thumbnail::Kind::Photo);
            QCOMPARE(kind(1), Thumbnail::Kind::Missing);
            QCOMPARE(kind(2), Thumbnail::Kind::Broken);
            // Every fully shown cell must also finish, so the grab below sees drawn thumbnails.
            for (const int row : cellsInSight(list))
                QTRY_VERIFY(!model->index(row, 0).data(ProviniModel::PendingRole).toBool());

            // Drawn: the photo in the first cell's picture, the placeholder in the second's.
            const QImage shown = list.viewport()->grab().toImage();
            // The middle of the picture box, taken 8 pixels in from each cell's top-left corner;
            // red there means the photo was drawn, not the placeholder.
            const QPoint middle = QRect({8, 8}, ProviniDelegate::PictureBox).center();
            QVERIFY(near(shown.pixelColor(list.visualRect(model->index(0, 0)).topLeft() + middle),
                         Qt::red));
            QVERIFY(!near(shown.pixelColor(list.visualRect(model->index(1, 0)).topLeft() + middle),
                          Qt::red));
            QTest::keyClick(&list, Qt::Key_Escape);
            // The window is not otherwise used in this script.
            Q_UNUSED(window);
        });
    }

    // The thumbnails are kept in the desktop's cache, never in the program folder.
    void thumbnailsGoToTheDesktopsCache()
    {
        writeAlbum(3);
        for (int position = 1; position <= 3; ++position)
            storePhoto(position, ExifJpeg::jpeg({}, {900, 600}, Qt::blue));
        // Lists the program folder's contents before opening, to show afterwards that nothing was
        // added there.
        const QStringList programFiles =
            QDir(env->folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        open(1, [&](TfrmProvini&, QListView& list) {
            // Three photos give three files in the large subfolder of the desktop thumbnail cache.
            QTRY_COMPARE(QDir(env->thumbnails() + "/large").entryList(QDir::Files).size(), 3);
            QTest::keyClick(&list, Qt::Key_Escape);
        });
        QCOMPARE(QDir(env->folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 programFiles);
        // The photo folder still holds only the three photos.
        QCOMPARE(QDir(env->path("Album_Fotografico")).entryList(QDir::Files).size(), 3);
    }

    // A photo replaced while the overview is open keeps its thumbnail there, and shows the
    // new one the next time it opens; a card appended meanwhile appears then too.
    void nextOpeningShowsWhatChanged()
    {
        writeAlbum(2);
        storePhoto(1, ExifJpeg::jpeg({}, {900, 600}, Qt::red));
        const auto shownColour = [](const QListView& list) {
            const auto* model = list.model();
            const QModelIndex first = model->index(0, 0);
            const QImage image = first.data(ProviniModel::ThumbnailRole).value<Thumbnail>().image;
            // Before the thumbnail arrives, a null image gives an unset colour, so the near checks
            // fail and keep retrying.
            return image.isNull() ? QColor() : image.pixelColor(image.rect().center());
        };
        open(1, [&](TfrmProvini&, QListView& list) {
            QTRY_VERIFY(near(shownColour(list), Qt::red));
            // Replacing the photo and appending a card while the window is open must change
            // neither the shown thumbnail nor the row count.
            storePhoto(1, ExifJpeg::jpeg({}, {500, 900}, Qt::blue));
            writeAlbum(3);
            // The short wait gives any background reload a chance to happen before checking that
            // none did.
            QTest::qWait(50);
            QVERIFY(near(shownColour(list), Qt::red));
            QCOMPARE(list.model()->rowCount(), 2);
            QTest::keyClick(&list, Qt::Key_Escape);
        });
        // The cache tells the versions apart by modification time and size.
        open(1, [&](TfrmProvini&, QListView& list) {
            // Reopening reads the album and photo afresh, so the blue thumbnail and the third card
            // appear.
            QTRY_VERIFY(near(shownColour(list), Qt::blue));
            QCOMPARE(list.model()->rowCount(), 3);
            QTest::keyClick(&list, Qt::Key_Escape);
        });
    }

    void helpOpensTheOverviewsHelp()
    {
        writeAlbum(3);
        open(1, [&](TfrmProvini& window, QListView&) {
            QString title;
            // A second handler catches the help dialog opened by cmdGuida, checks that it belongs
            // to this window, and keeps its title for the check after the click.
            env->dialogs.onModal([&](QDialog& help) {
                QCOMPARE(help.parentWidget(), &window);
                title = control<QLabel>(help, "lblTitolo")->text();
            });
            control<QAbstractButton>(window, "cmdGuida")->click();
            QCOMPARE(title, "Provini album fotografico.");
            // cmdEsci closes the overview, which ends run().
            control<QAbstractButton>(window, "cmdEsci")->click();
        });
    }

    // The information bar describes the control under the pointer and empties over the
    // background.
    void informationBarDescribesTheControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("print") << "cmdStampa"
                               << "Stampa i provini di tutte le schede dell'album.";
        QTest::newRow("help") << "cmdGuida"
                              << "Visualizza la pagina della guida sensibile al contesto.";
        QTest::newRow("exit") << "cmdEsci"
                              << "Esci dai provini senza cambiare la scheda (Esc).";
        QTest::newRow("grid") << "lstProvini"
                              << "Fai doppio clic su un provino, oppure selezionalo e premi "
                                 "Invio, per visualizzare la sua scheda.";
        // An empty bar over the head proves something only if the bar held text before; the hovers
        // below make sure it did.
        QTest::newRow("head") << "shpTestata"
                              << "";
    }
    void informationBarDescribesTheControls()
    {
        QFETCH(QString, control);
        writeAlbum(3);
        open(1, [&](TfrmProvini& window, QListView& list) {
            // Near the corner: the head's middle is the album's name, a label, which leaves
            // the bar as it is.
            const auto hover = [&window](const QWidget* target) {
                // Moves the pointer to 3 pixels in from the control's top-left corner, mapped into
                // window coordinates.
                QTest::mouseMove(window.windowHandle(), target->mapTo(&window, QPoint(3, 3)));
            };
            // Hovering shpTestata and then cmdGuida leaves the help text in the bar, so a control
            // that blanks it shows the change.
            hover(::control<QWidget>(window, "shpTestata"));
            hover(::control<QWidget>(window, "cmdGuida"));
            // The leading :: reaches the free lookup function, since the fetched column named
            // control hides it here.
            const QWidget* target = ::control<QWidget>(window, control);
            // For the grid, the pointer goes to its viewport, where the view's mouse events
            // arrive.
            hover(target == &list ? list.viewport() : target);
            QTEST(::control<QLabel>(window, "panInfo")->text(), "text");
            QTest::keyClick(&list, Qt::Key_Escape);
        });
    }

    // Stampa prints the album's contact sheet through the printer dialog, which also
    // writes PDF files.
    void printsTheContactSheet()
    {
        if (!PdfTools::installed("pdftotext"))
            QSKIP("pdftotext (poppler-utils) is not installed");
        writeAlbum(21);
        storePhoto(1, ExifJpeg::jpeg({}, {900, 600}, Qt::red));
        const QString pdf = env->path("provini.pdf");
        // The printer dialog is answered with the PDF path, so printing writes the sheet there.
        env->dialogs.answerPrinter(pdf);
        open(5, [&](TfrmProvini& window, QListView& list) {
            control<QAbstractButton>(window, "cmdStampa")->click();
            // Printing leaves the overview open.
            QVERIFY(window.isVisible());
            QTest::keyClick(&list, Qt::Key_Escape);
        });
        // The second recorded dialog call is the printer dialog, titled with the window's name.
        QCOMPARE(env->dialogs.calls().at(1).kind, Kind::Printer);
        QCOMPARE(env->dialogs.calls().at(1).text, "Provini album fotografico");
        const QString text = PdfTools::text(pdf);
        // 21 cards print on two pages; the extracted text goes into the failure message.
        QVERIFY2(text.contains("Pagina 1 di 2") && text.contains("Pagina 2 di 2"),
                 qPrintable(text));
        QVERIFY(text.contains("1 Scheda 1") && text.contains("21 Scheda 21"));
        // The album's name appears once in each page's head.
        QCOMPARE(text.count("Viaggi"), 2);
    }
};

QTEST_MAIN(TestTfrmProvini)
#include "tst_TfrmProvini.moc"
