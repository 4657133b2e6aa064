/*
 * Drives the album editor window (TfrmAlbum) through the Editor fixture, and checks what lands on
 * screen, in the album file and in the photo folder. The album file is a run of fixed-size TScheda
 * records, and the editor's position number is the 1-based index of the card shown, or empty for a
 * new card. Each test starts from a fresh Editor whose dialogs are scripted. An answer given with
 * onModal or answerFile must be queued before the click or key that opens that dialog, because the
 * dialog runs while that call is still in progress. The test then reads the recorded dialog calls
 * and messages back to compare what was shown.
 */
#include "AlbumFixtures.h"
#include "EditorFixture.h"
#include "app/WindowSet.h"
#include "common/FormatSettings.h"
#include "editor/ui/TfrmAlbum.h"
#include "kit/PhotoView.h"
#include "shell/ui/TfrmAvvio.h"
#include "storage/AlbumFile.h"
#include "storage/TScheda.h"
#include "support/FileBytes.h"
#include "support/HostileJpeg.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTableView>
#include <QTest>
#include <memory>

using Kind = ScriptedDialogs::Kind;
using namespace AlbumFixtures;

namespace {
// The error message expected, exactly once, when the album file cannot be opened or the card to
// overwrite is past its end. The unreachable-album tests use it.
const QString accessError = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
    "possedere i privilegi di scrittura nella cartella di installazione del programma.");
// The information message expected when a browsing command or the overview finds no cards in the
// album.
const QString emptyAlbumMessage = QStringLiteral("L'archivio non contiene nessuna scheda.");
// The information message after Save appends a new card to the album. The updated message below
// follows a Save that overwrote a stored card in place. saveAgainAfterASave tells the two apart by
// these texts.
const QString inserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// The information message expected after Save overwrites the card at its current position.
const QString updated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
} // namespace

// A Qt Test class: each private slot is one test, and a slot with the _data suffix supplies the
// rows its namesake is run with. The init and cleanup slots bracket every test and every data row.
class TestTfrmAlbum : public QObject
{
    Q_OBJECT

private:
    // The editor under test together with its environment: album path, temporary folder, scripted
    // dialogs and window set. It is rebuilt for every test row.
    std::unique_ptr<Editor> e;

private slots:
    // Waiting until the window is active matters, because the focus, Tab and key-click tests need
    // keyboard input to reach the editor.
    void init()
    {
        e = std::make_unique<Editor>();
        QVERIFY(QTest::qWaitForWindowActive(&e->window));
    }

    void cleanup()
    {
        // Fails when a test queued a dialog answer that no dialog consumed, so an unopened dialog
        // cannot pass unnoticed.
        QVERIFY(e->env.dialogs.scriptDone());
        // The fixture is destroyed before the window check, so any window it leaves visible counts
        // against the test that just ran.
        e.reset();
        // After teardown no window may be visible. Tests that bring up the start window hide it
        // themselves for this reason.
        QCOMPARE(visibleWindows(), QStringList());
    }

    // Reopening the editor after it was closed must give a blank new card with the focus on the
    // title. This holds even though the previous session showed a stored card, edited it and
    // cancelled a picture load.
    void showingStartsOnAnEmptyCard()
    {
        QCOMPARE(e->window.windowTitle(),
                 QStringLiteral(" Pellicora 5.0 - Gestione album fotografico"));
        QVERIFY(e->window.windowState() & Qt::WindowMaximized);
        QCOMPARE(e->status(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        QCOMPARE(e->label("lblNome")->text(), QStringLiteral("Viaggi"));

        // The last card carries an attachment in File02. This lets the final Save prove that
        // nothing of it leaks into the new card.
        TScheda withAttachment = card(2);
        withAttachment.setText(SchedaField::File02, QStringLiteral("contratto.pdf"));
        // Two cards side by side in the file, so cmdUltimo shows position 2.
        QVERIFY(FileBytes::write(e->albumPath(), card(1).bytes() + withAttachment.bytes()));
        e->click("cmdUltimo");
        e->edit("txtNote")->setText(QStringLiteral("modificata"));
        e->loadPicture(QString()); // cancelled
        // Closing the editor brings up the start window in its place.
        e->window.close();
        QVERIFY(e->windows.avvio().isVisible());
        QVERIFY(!e->window.isVisible());
        e->windows.avvio().hide();

        // Every QLineEdit on the reopened editor is checked for empty text, not only the fields
        // typed into.
        e->window.present();
        for (QLineEdit* edit : e->window.findChildren<QLineEdit*>())
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
        QVERIFY(e->position().isEmpty());
        QVERIFY(e->showsPlaceholder());
        QCOMPARE(e->window.focusWidget(), e->edit("txtTitolo"));
        // Nothing of the last card's attachments comes along into the new one.
        e->typeCard(QStringLiteral("Nuova"), QStringLiteral("01/01/2024"), QStringLiteral("Roma"));
        e->click("cmdSalva");
        // The new card is appended as the third record after the two stored ones, and its File02
        // is empty.
        QCOMPARE(e->storedCard(3).text(SchedaField::File02), QString());
    }

    // Exit with an unsaved title asks nothing and writes nothing. No dialog call is recorded and
    // the album file is not even created.
    void exitShowsTheStartWindow()
    {
        // The unsaved text that Exit is expected to drop without asking.
        e->edit("txtTitolo")->setText(QStringLiteral("non salvata"));
        e->click("cmdEsci");
        QVERIFY(e->windows.avvio().isVisible());
        QVERIFY(!e->window.isVisible());
        QVERIFY(e->env.dialogs.calls().isEmpty());
        QVERIFY(!QFile::exists(e->albumPath()));
        e->windows.avvio().hide();
    }

    // The character limit of each length-checked edit. With the title at 120, typing 121
    // characters keeps exactly 120.
    void editsRefuseTextBeyondTheirField_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("max");
        QTest::newRow("title") << "txtTitolo" << 120;
        QTest::newRow("location") << "txtLocation" << 50;
        QTest::newRow("camera") << "txtFotocamera" << 50;
        QTest::newRow("notes") << "txtNote" << 250;
    }
    // Typing is done as key events, so the edit's limit cuts the input the way it would for
    // someone at the keyboard.
    void editsRefuseTextBeyondTheirField()
    {
        QFETCH(QString, name);
        QFETCH(int, max);
        QLineEdit* edit = e->edit(qPrintable(name));
        edit->setFocus();
        QTest::keyClicks(edit, QString(max + 1, QLatin1Char('a')));
        QCOMPARE(edit->text(), QString(max, QLatin1Char('a')));
    }

    // Pairs of edits where Return in the first moves the focus to the second. The last row wraps
    // from the notes back to the title.
    void returnMovesAlongTheChain_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("title") << "txtTitolo"
                               << "txtDescrizione";
        QTest::newRow("description") << "txtDescrizione"
                                     << "txtData";
        QTest::newRow("camera") << "txtFotocamera"
                                << "txtLocation";
        QTest::newRow("recipients") << "txtAccessori"
                                    << "txtFotoritocco";
        QTest::newRow("genre") << "txtAbiti"
                               << "txtTrucco";
        QTest::newRow("publications") << "txtTrucco"
                                      << "txtGiudizio";
        QTest::newRow("rating") << "txtGiudizio"
                                << "txtNote";
        QTest::newRow("notes back to title") << "txtNote"
                                             << "txtTitolo";
    }
    // Checks only the pairs listed; the date field is left out because Return there opens the
    // calendar instead.
    void returnMovesAlongTheChain()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QLineEdit* edit = e->edit(qPrintable(from));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), e->edit(qPrintable(to)));
    }

    // The thirteen names are the twelve edits in Tab order plus the title again. Ending on the
    // title shows that the chain wraps around.
    void tabVisitsTheFieldsInOrder()
    {
        const QStringList order{"txtTitolo",   "txtDescrizione", "txtData",      "txtFotocamera",
                                "txtLocation", "txtFotografo",   "txtAccessori", "txtFotoritocco",
                                "txtAbiti",    "txtTrucco",      "txtGiudizio",  "txtNote",
                                "txtTitolo"};
        // The walk starts from the edit that has the focus when the editor is shown, which must be
        // txtTitolo for the lists to match.
        QStringList visited{QApplication::focusWidget()->objectName()};
        // One Tab per pass until thirteen names are collected, so the loop stops right after the
        // wrap.
        while (visited.size() < order.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, order);
    }

    // The date field accepts no typing. Delete and Backspace clear it, a digit or Return opens the
    // TfrmCalendario window, and a lone Shift does nothing.
    void dateFieldKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("calendar"); // the key opens the date-import window
        QTest::newRow("delete empties") << int(Qt::Key_Delete) << "" << false;
        QTest::newRow("backspace empties") << int(Qt::Key_Backspace) << "" << false;
        QTest::newRow("a digit opens the calendar") << int(Qt::Key_5) << "05/03/2024" << true;
        QTest::newRow("return opens the calendar") << int(Qt::Key_Return) << "05/03/2024" << true;
        QTest::newRow("a lone modifier does not") << int(Qt::Key_Shift) << "05/03/2024" << false;
    }
    // Each row starts from the same date, so the after column tells whether the key cleared it or
    // left it.
    void dateFieldKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, after);
        QFETCH(bool, calendar);
        QLineEdit* date = e->edit("txtData");
        // Read-only keeps the typed key from entering the field, so the key can only clear it or
        // open the calendar.
        QVERIFY(date->isReadOnly());
        QCOMPARE(date->alignment(), Qt::AlignCenter);
        date->setText(QStringLiteral("05/03/2024"));
        date->setFocus();
        // The Annulla answer is queued only for keys that open the calendar. For the other rows,
        // cleanup would fail on an answer left unused.
        if (calendar) // "Annulla" leaves the field as it was
            e->env.dialogs.onModal(
                [](QDialog& window) { control<QAbstractButton>(window, "btnAnnulla")->click(); });
        QTest::keyClick(date, Qt::Key(key));
        // The modal log names each window that was opened modally, so it holds TfrmCalendario once
        // or is empty.
        QCOMPARE(e->env.dialogs.messages(Kind::Modal),
                 calendar ? QStringList{"TfrmCalendario"} : QStringList());
        QCOMPARE(date->text(), after);
        // The focus returns to the date field after the calendar closes.
        QCOMPARE(QApplication::focusWidget(), date);
    }

    // Rows for the date the calendar hands back. The expected text is the short date format, as
    // with 5 March 2021 giving 05/03/2021.
    void dateComesFromTheCalendarAndIsSaved_data()
    {
        QTest::addColumn<QDate>("chosen"); // invalid: the calendar is left on today
        QTest::addColumn<QString>("written");
        // For today's row the expected text is built with the same FormatSettings::shortDate the
        // editor is compared against.
        QTest::newRow("today") << QDate() << FormatSettings::shortDate(QDate::currentDate());
        QTest::newRow("5 March 2021") << QDate(2021, 3, 5) << "05/03/2021";
    }
    void dateComesFromTheCalendarAndIsSaved()
    {
        QFETCH(QDate, chosen);
        QFETCH(QString, written);
        e->edit("txtTitolo")->setText(QStringLiteral("Carnevale"));
        e->edit("txtLocation")->setText(QStringLiteral("Venezia"));
        // Inside the calendar window the handler checks that today is preselected and that the
        // window sits centred on the editor, then imports the date.
        e->env.dialogs.onModal([&](QDialog& window) {
            auto* calendar = control<QCalendarWidget>(window, "calAppuntamenti");
            QCOMPARE(calendar->selectedDate(), QDate::currentDate());
            // Centred over the editor.
            QCOMPARE(QRect(window.pos(), window.size()).center(), e->window.geometry().center());
            if (chosen.isValid())
                calendar->setSelectedDate(chosen);
            control<QAbstractButton>(window, "btnImportaData")->click();
        });
        QLineEdit* date = e->edit("txtData");
        date->setFocus();
        // A letter also opens the calendar: any non-modifier key does, not only digits.
        QTest::keyClick(date, Qt::Key_A);
        QCOMPARE(date->text(), written);

        // Title and location were filled in beforehand, so Save passes the mandatory-field check
        // and the date reaches the album.
        e->click("cmdSalva");
        QCOMPARE(e->storedCard(1).text(SchedaField::Data), written);
    }

    // What the attach-files window hands back is what Save stores; its Annulla changes nothing.
    void attachmentsComeFromTheAttachWindowAndAreSaved()
    {
        // The stored card has a file and description in slot 2 and, in slot 3, a description with
        // no file.
        TScheda stored = card(1);
        stored.setText(SchedaField::File02, QStringLiteral("preventivo.pdf"));
        stored.setText(SchedaField::Desc02, QStringLiteral("Preventivo"));
        stored.setText(SchedaField::Desc03, QStringLiteral("Nota senza file"));
        QVERIFY(FileBytes::write(e->albumPath(), stored.bytes()));
        // The card is shown from the album, so the attach window opens filled from it.
        e->showCard(QStringLiteral("1"));

        // The first visit types a description and then cancels. The second visit finds txtDesc01
        // empty, which proves the cancelled text was thrown away.
        e->env.dialogs.onModal([](QDialog& window) {
            control<QLineEdit>(window, "txtDesc01")->setText(QStringLiteral("da non tenere"));
            control<QAbstractButton>(window, "btnAnnulla")->click();
        });
        e->click("cmdFile");

        // The chosen file lives in the test folder. Its name has a blank in it, so the copy keeps
        // the full name.
        const QString chosen = e->env.folder.filePath(QStringLiteral("Contratto firmato.pdf"));
        QVERIFY(FileBytes::write(chosen, "%PDF contratto"));
        e->env.dialogs.onModal([&](QDialog& window) {
            QCOMPARE(window.windowTitle(), QStringLiteral(" Allega file"));
            QCOMPARE(control<QLineEdit>(window, "txtFile02")->text(),
                     QStringLiteral("preventivo.pdf"));
            QCOMPARE(control<QLineEdit>(window, "txtDesc01")->text(), QString());
            // An open button is enabled only where the slot has a file name. That is slot 2 here;
            // slot 1 is empty, and slot 3 has only a description.
            QVERIFY(!control<QAbstractButton>(window, "btnApri01")->isEnabled());
            QVERIFY(control<QAbstractButton>(window, "btnApri02")->isEnabled());
            QVERIFY(!control<QAbstractButton>(window, "btnApri03")->isEnabled());
            // The file dialog answer is queued before clicking btnSfoglia01, which opens that
            // dialog.
            e->env.dialogs.answerFile(chosen);
            control<QAbstractButton>(window, "btnSfoglia01")->click();
            control<QLineEdit>(window, "txtDesc01")->setText(QStringLiteral("Contratto"));
            // Clearing slot 2 removes its file name, but, as the saved card shows, its description
            // stays.
            control<QAbstractButton>(window, "imgCancella02")->click();
            control<QAbstractButton>(window, "btnApplica")->click();
        });
        // Applying the attach window changes only the card on screen.
        e->click("cmdFile");
        // Nothing reaches the album before Save.
        QCOMPARE(e->storedCard(1).text(SchedaField::File02), QStringLiteral("preventivo.pdf"));

        e->click("cmdSalva");
        const TScheda saved = e->storedCard(1);
        // The card stores the bare file name. The file itself is copied by Save into
        // Documenti_Allegati under that name, as the byte check below confirms.
        QCOMPARE(saved.text(SchedaField::File01), QStringLiteral("Contratto firmato.pdf"));
        QCOMPARE(saved.text(SchedaField::Desc01), QStringLiteral("Contratto"));
        QCOMPARE(saved.text(SchedaField::File02), QString());
        QCOMPARE(saved.text(SchedaField::Desc02), QStringLiteral("Preventivo"));
        QCOMPARE(saved.text(SchedaField::File03), QString());
        QCOMPARE(saved.text(SchedaField::Desc03), QStringLiteral("Nota senza file"));
        QCOMPARE(FileBytes::read(
                     e->env.path(QStringLiteral("Documenti_Allegati/Contratto firmato.pdf"))),
                 QByteArray("%PDF contratto"));
    }

    // Each row hovers first, then hovers then, and checks the status line. Commands write their
    // hint, while background pieces clear it and the other widgets leave the earlier text in
    // place.
    void statusLine_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QPoint>("at"); // relative to `then`; its centre when null
        QTest::addColumn<QString>("status");
        const QString save = QStringLiteral("Salva la scheda in archivio. (Ctrl+S)");
        // Two pixels in from the top-left corner of the widget, where none of its child controls
        // lie.
        const QPoint corner(2, 2); // clear of the controls on top
        QTest::newRow("command") << "cmdNuovo"
                                 << "cmdSalva" << QPoint() << save;
        QTest::newRow("photo command")
            << "cmdSalva"
            << "btnZoomFoto" << QPoint() << "Visualizza la foto nelle sue dimensioni reali.";
        QTest::newRow("picture view empties") << "cmdSalva"
                                              << "imgFoto" << QPoint() << "";
        QTest::newRow("group rectangle empties") << "cmdSalva"
                                                 << "shpRecord" << corner << "";
        QTest::newRow("panel edge empties") << "cmdSalva"
                                            << "panContainer" << corner << "";
        // A point 20 pixels above and left of the panel falls on the window around it.
        QTest::newRow("window background empties") << "cmdNuovo"
                                                   << "panContainer" << QPoint(-20, -20) << "";
        // The first hover sets the zoom button's hint, so an empty result shows that the photo bar
        // cleared it.
        QTest::newRow("photo bar empties") << "btnZoomFoto"
                                           << "bkgPulsantiFoto" << corner << "";
        QTest::newRow("edit leaves it") << "cmdSalva"
                                        << "txtTitolo" << QPoint() << save;
        QTest::newRow("album name leaves it") << "cmdSalva"
                                              << "lblNome" << QPoint() << save;
        // The status bar keeps the earlier hint, so the text under the pointer is not wiped out
        // when the pointer moves onto it.
        QTest::newRow("status bar leaves it") << "cmdSalva"
                                              << "shpInfo" << corner << save;
        QTest::newRow("date field") << "cmdSalva"
                                    << "txtData" << QPoint()
                                    << "Fai clic su questo campo e premi un tasto qualsiasi per "
                                       "importare una data dal calendario.";
    }
    // Hovering cmdSalva before an edit or label shows that those widgets keep the previous status
    // rather than clearing it.
    void statusLine()
    {
        QFETCH(QString, first);
        QFETCH(QString, then);
        QFETCH(QPoint, at);
        QFETCH(QString, status);
        // The test screen is smaller than the editor's panel: room for the pointer to reach it.
        e->window.setWindowState(Qt::WindowNoState);
        // 1100 by 800 leaves room for every hovered widget, including the negative offset from the
        // panel.
        e->window.resize(1100, 800);
        e->hover("shpContainer"); // the first movement only brings the pointer into the window
        e->hover(qPrintable(first));
        e->hover(qPrintable(then), at);
        QCOMPARE(e->status(), status);
    }

    // Rows for each browsing command on an empty album. An empty position means a new card and no
    // album file yet. A number means that card was shown and then the file was emptied.
    void emptyAlbum_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("position");
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("positionAfter");
        QTest::newRow("first") << "cmdPrimo"
                               << "" << true << "";
        QTest::newRow("last") << "cmdUltimo"
                              << "" << true << "";
        QTest::newRow("next") << "cmdAvanti"
                              << "" << true << "";
        // Card 4 was shown before the album was emptied. The message appears and the position is
        // cleared, since that card no longer exists.
        QTest::newRow("next empties the position") << "cmdAvanti"
                                                   << "4" << true << "";
        QTest::newRow("previous") << "cmdIndietro"
                                  << "" << true << "";
        // Going back from card 1 does nothing at all: no message, and the position stays 1 even
        // though the file is now empty.
        QTest::newRow("previous from card 1") << "cmdIndietro"
                                              << "1" << false << "1";
    }
    void emptyAlbum()
    {
        QFETCH(QString, command);
        QFETCH(QString, position);
        QFETCH(bool, message);
        QFETCH(QString, positionAfter);
        // Without a position the album file does not exist yet and the command creates it
        // empty; with one, the album was emptied since the card was shown.
        if (!position.isEmpty()) {
            // albumOf(n) gives n records; the card named by the position is shown while it still
            // exists.
            QVERIFY(FileBytes::write(e->albumPath(), albumOf(position.toInt())));
            e->showCard(position);
            // An empty byte array truncates the file to zero records behind the editor's back.
            QVERIFY(FileBytes::write(e->albumPath(), {}));
        }
        e->click(qPrintable(command));
        QCOMPARE(e->env.dialogs.messages(Kind::Information),
                 message ? QStringList(emptyAlbumMessage) : QStringList());
        // The message is the only dialog call, so no file dialog or error comes with it.
        QCOMPARE(e->env.dialogs.calls().size(), message ? 1 : 0);
        QCOMPARE(e->position(), positionAfter);
        QVERIFY(QFile::exists(e->albumPath()));
        // The file exists but stays at zero bytes. The command may create it, yet it writes no
        // card into it.
        QCOMPARE(QFileInfo(e->albumPath()).size(), 0);
    }

    // Rows give the card shown, the command, and the card expected afterwards, or empty when
    // nothing should change. From a new card, both next and previous go to card 1.
    void browsing_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first") << "3"
                               << "cmdPrimo"
                               << "1";
        QTest::newRow("last") << ""
                              << "cmdUltimo"
                              << "4";
        QTest::newRow("next from a new card") << ""
                                              << "cmdAvanti"
                                              << "1";
        QTest::newRow("previous from a new card") << ""
                                                  << "cmdIndietro"
                                                  << "1";
        QTest::newRow("next") << "2"
                              << "cmdAvanti"
                              << "3";
        QTest::newRow("previous") << "3"
                                  << "cmdIndietro"
                                  << "2";
        // At the last card next changes nothing, and at the first card previous changes nothing.
        QTest::newRow("next at the last card stays") << "4"
                                                     << "cmdAvanti"
                                                     << "";
        QTest::newRow("previous at the first card stays") << "1"
                                                          << "cmdIndietro"
                                                          << "";
    }
    void browsing()
    {
        QFETCH(QString, position);
        QFETCH(QString, command);
        QFETCH(QString, shown);
        // Four records, so the end cases are card 1 and card 4.
        QVERIFY(FileBytes::write(e->albumPath(), albumOf(4)));
        e->showCard(position);
        // An unsaved edit made before each command, to show that moving drops it and staying keeps
        // it.
        e->edit("txtTitolo")->setText(QStringLiteral("modifica"));

        e->click(qPrintable(command));
        QVERIFY(e->env.dialogs.calls().isEmpty());
        if (shown.isEmpty()) {
            // At an end of the album nothing happens, not even to unsaved edits.
            QCOMPARE(e->position(), position);
            QCOMPARE(e->edit("txtTitolo")->text(), QStringLiteral("modifica"));
        } else {
            QCOMPARE(e->position(), shown);
            // Card n from albumOf has title "Scheda n" and location "Luogo n". The expected texts
            // are built from the number shown.
            QCOMPARE(e->edit("txtTitolo")->text(), QStringLiteral("Scheda ") + shown);
            QCOMPARE(e->edit("txtLocation")->text(), QStringLiteral("Luogo ") + shown);
        }
    }

    // Any position up to 9,999,999 fits the designed 50 pixels beside the arrows; short
    // ones keep the designed font.
    void positionNumberFitsItsLabel_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::newRow("1") << qint64(1);
        QTest::newRow("99,999") << qint64(99'999);
        QTest::newRow("100,000") << qint64(100'000);
        QTest::newRow("9,999,999") << qint64(9'999'999);
    }
    void positionNumberFitsItsLabel()
    {
        QFETCH(qint64, count);
        QFile album(e->albumPath());
        QVERIFY(album.open(QIODevice::WriteOnly));
        // count records of TScheda::Size bytes each. cmdUltimo therefore shows the number count
        // itself.
        QVERIFY(album.resize(count * TScheda::Size)); // sparse: empty cards
        album.close();
        e->click("cmdUltimo");
        const QLabel* label = e->label("lblPosizione");
        QCOMPARE(label->text(), QString::number(count));
        // The label keeps its 50-pixel width for every count, so a long number can only fit by a
        // smaller font.
        QCOMPARE(label->width(), 50);
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
                     label->contentsRect().width(),
                 qPrintable(QString::number(label->font().pointSizeF())));
        if (count < 10'000)
            QCOMPARE(label->font().pointSizeF(), 10.0);
        // New clears the number and must restore the 10-point font. Otherwise a size shrunk for a
        // long number would stay on the next one.
        e->click("cmdNuovo");
        QCOMPARE(label->text(), QString());
        QCOMPARE(label->font().pointSizeF(), 10.0);
    }

    // Every layout field is written with a length byte and the text " name  ", with one blank
    // before and two after. Titolo therefore gets a length of 9. The editor is expected to show
    // each name trimmed.
    void showingACardFillsEveryField()
    {
        // A blank record; only the bytes written in the loop below carry text.
        TScheda record;
        for (const SchedaFieldLayout& field : TScheda::layout()) {
            const QByteArray text = QByteArray(" ") + field.name + "  ";
            record.data()[field.offset] = char(text.size()); // blanks as another program wrote them
            memcpy(record.data() + field.offset + 1, text.data(), size_t(text.size()));
        }
        // The crafted record goes second, so cmdUltimo shows it at position 2.
        QVERIFY(FileBytes::write(e->albumPath(), card(1).bytes() + record.bytes()));
        e->click("cmdUltimo");

        // The twelve on-screen fields; attachment fields are checked only after Save, through the
        // layout loop below.
        for (const char* name :
             {"Titolo", "Descrizione", "Data", "Location", "Fotografo", "Fotocamera", "Fotoritocco",
              "Abiti", "Accessori", "Trucco", "Giudizio", "Note"}) {
            const QLineEdit* field =
                e->edit(qPrintable(QStringLiteral("txt") + QLatin1String(name)));
            QCOMPARE(field->text(), QString::fromLatin1(name));
            QCOMPARE(field->cursorPosition(), 0); // a long text shows its beginning
        }
        QCOMPARE(e->position(), QStringLiteral("2"));
        QVERIFY(e->showsPlaceholder()); // its photo file is missing
        // The photo folder exists once the card has been shown, even though this card has no photo
        // file.
        QVERIFY(QDir(e->env.path(QStringLiteral("Album_Fotografico"))).exists());
        // The attachments came with the card: saving it keeps them.
        e->click("cmdSalva");
        const TScheda stored = e->storedCard(2);
        // Every field in the layout comes back as its trimmed name, attachment fields included, so
        // none is lost on Save.
        for (const SchedaFieldLayout& field : TScheda::layout())
            QCOMPARE(stored.text(field.field), QString::fromLatin1(field.name));
    }

    // Rows for the mandatory fields, checked in the order title, date, location. Only the first
    // one missing is named in the warning and given the focus. Text made only of blanks or tabs
    // counts as missing.
    void mandatoryFieldsInOrder_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("focused");
        QTest::newRow("all three missing") << ""
                                           << ""
                                           << ""
                                           << "il titolo"
                                           << "txtTitolo";
        QTest::newRow("title of blanks") << "   "
                                         << "05/03/2024"
                                         << "Roma"
                                         << "il titolo"
                                         << "txtTitolo";
        // Both date and location are empty here, but only the date is reported, because it comes
        // first.
        QTest::newRow("date") << "Tramonto"
                              << ""
                              << ""
                              << "la data"
                              << "txtData";
        QTest::newRow("location of blanks") << "Tramonto"
                                            << "05/03/2024"
                                            << " \t"
                                            << "la location"
                                            << "txtLocation";
    }
    void mandatoryFieldsInOrder()
    {
        QFETCH(QString, title);
        QFETCH(QString, date);
        QFETCH(QString, location);
        QFETCH(QString, what);
        QFETCH(QString, focused);
        // typeCard fills the title, date and location edits in that order.
        e->typeCard(title, date, location);
        e->click("cmdSalva");
        QCOMPARE(e->env.dialogs.messages(Kind::Warning),
                 QStringList{QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                            "indicare %1 della foto.")
                                 .arg(what)});
        QCOMPARE(e->env.dialogs.calls().size(), 1);
        QCOMPARE(QApplication::focusWidget(), e->edit(qPrintable(focused)));
        // A refused Save creates no album file and gives the card no position.
        QVERIFY(!QFile::exists(e->albumPath()));
        QVERIFY(e->position().isEmpty());
    }

    // A new card saved into an album with no file: it becomes card 1 and gets the inserted
    // message.
    void saveNewCardIntoEmptyAlbum()
    {
        // What an album reader gets back is what was typed, trimmed; the edits keep the blanks.
        e->edit("txtTitolo")->setFocus();
        // Typing the title key by key keeps the outer blanks in the edit. typeCard then sets the
        // same title again along with the other two fields.
        QTest::keyClicks(e->edit("txtTitolo"), QStringLiteral(" Tramonto a Nizza "));
        e->typeCard(e->edit("txtTitolo")->text(), QStringLiteral("05/03/2024"),
                    QStringLiteral("  Nizza  "));
        // Non-ASCII characters, an accented letter and typographic quotes, must come back
        // unchanged from the album.
        e->edit("txtNote")->setText(QStringLiteral("caffè \u201cforte\u201d"));
        e->click("cmdSalva");

        QCOMPARE(e->env.dialogs.messages(Kind::Information), QStringList{inserted});
        QCOMPARE(e->position(), QStringLiteral("1"));
        // The focus was parked off the edits while the card was read.
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(e->window, "btnFocus"));
        // One card makes the file exactly one record long.
        QCOMPARE(QFileInfo(e->albumPath()).size(), TScheda::Size);
        // The on-screen edits still hold the blanks after Save; only the stored copy is trimmed.
        QCOMPARE(e->edit("txtLocation")->text(), QStringLiteral("  Nizza  "));
        QCOMPARE(e->edit("txtTitolo")->text(), QStringLiteral(" Tramonto a Nizza "));

        // Reading goes through AlbumFile rather than the fixture's storedCard, so the check does
        // not depend on the editor's own reading.
        AlbumFile album = AlbumFile::openForReading(e->albumPath());
        TScheda stored;
        album.read(stored);
        QCOMPARE(stored.text(SchedaField::Titolo), QStringLiteral("Tramonto a Nizza"));
        QCOMPARE(stored.text(SchedaField::Data), QStringLiteral("05/03/2024"));
        QCOMPARE(stored.text(SchedaField::Location), QStringLiteral("Nizza"));
        QCOMPARE(stored.text(SchedaField::Note), QStringLiteral("caffè \u201cforte\u201d"));
        // A field left blank is stored as empty text.
        QCOMPARE(stored.text(SchedaField::Fotografo), QString());

        // A card saved without a photo stores the placeholder picture.
        QCOMPARE(FileBytes::read(e->photoPath(1)), e->placeholder().jpegBytes());
        QVERIFY(e->showsPlaceholder());
    }

    // With seven stored cards, a new card is appended as card 8. The first seven records stay byte
    // for byte, and the photo is written for position 8.
    void saveNewCardAfterSeven()
    {
        const QByteArray seven = albumOf(7);
        QVERIFY(FileBytes::write(e->albumPath(), seven));
        e->typeCard(QStringLiteral("Ottava"), QStringLiteral("08/08/2024"), QStringLiteral("Bari"));
        e->click("cmdSalva");
        QCOMPARE(e->position(), QStringLiteral("8"));
        const QByteArray after = FileBytes::read(e->albumPath());
        // Eight records of TScheda::Size bytes each.
        QCOMPARE(after.size(), 8 * TScheda::Size);
        QCOMPARE(after.left(seven.size()), seven);
        QCOMPARE(e->storedCard(8).text(SchedaField::Titolo), QStringLiteral("Ottava"));
        QVERIFY(QFile::exists(e->photoPath(8)));
    }

    // Saving card 3 rewrites only its own record. Of seven cards, the bytes before 2 × Size and
    // from 3 × Size on must stay as they were.
    void saveStoredCardOverwritesItInPlace()
    {
        const QByteArray seven = albumOf(7);
        QVERIFY(FileBytes::write(e->albumPath(), seven));
        e->showCard(QStringLiteral("3"));
        e->edit("txtTitolo")->setText(QStringLiteral("Terza, rivista"));
        e->click("cmdSalva");

        QCOMPARE(e->env.dialogs.messages(Kind::Information), QStringList{updated});
        QCOMPARE(e->position(), QStringLiteral("3"));
        const QByteArray after = FileBytes::read(e->albumPath());
        QCOMPARE(after.size(), seven.size());
        // Records 1 and 2: everything before card 3's record.
        QCOMPARE(after.left(2 * TScheda::Size), seven.left(2 * TScheda::Size));
        // Records 4 to 7: everything after card 3's record.
        QCOMPARE(after.mid(3 * TScheda::Size), seven.mid(3 * TScheda::Size));
        QCOMPARE(e->storedCard(3).text(SchedaField::Titolo), QStringLiteral("Terza, rivista"));
        // Fields not edited keep their stored values.
        QCOMPARE(e->storedCard(3).text(SchedaField::Location), QStringLiteral("Luogo 3"));
    }

    // The saved card is what a later save is checked against: saving again, edited or not,
    // overwrites it in place.
    void saveAgainAfterASave_data()
    {
        // Rows for saving three times in a row. An empty value means the card was new, so its
        // first Save reports inserted; a stored card gets updated every time.
        QTest::addColumn<QString>("shown"); // empty: a new card
        QTest::addColumn<QString>("firstMessage");
        QTest::addColumn<int>("position");
        // A new card is appended after the three stored ones, giving position 4 and a 4-record
        // file.
        QTest::newRow("new card") << "" << inserted << 4;
        // Stored card 2 stays at position 2, and the file keeps its three records.
        QTest::newRow("stored card") << "2" << updated << 2;
    }
    void saveAgainAfterASave()
    {
        QFETCH(QString, shown);
        QFETCH(QString, firstMessage);
        QFETCH(int, position);
        QVERIFY(FileBytes::write(e->albumPath(), albumOf(3)));
        e->showCard(shown);
        e->typeCard(QStringLiteral("Alba"), QStringLiteral("01/01/2024"), QStringLiteral("Bari"));
        e->click("cmdSalva");
        e->edit("txtNote")->setText(QStringLiteral("modificata"));
        e->click("cmdSalva");
        // A third Save without any change is still reported as an update, not refused.
        e->click("cmdSalva");

        QCOMPARE(e->env.dialogs.messages(Kind::Warning), QStringList());
        QCOMPARE(e->env.dialogs.messages(Kind::Information),
                 QStringList({firstMessage, updated, updated}));
        QCOMPARE(e->position(), QString::number(position));
        // With max(position, 3), the new-card row gives 4 × Size and the stored-card row 3 × Size.
        QCOMPARE(QFileInfo(e->albumPath()).size(), std::max(position, 3) * TScheda::Size);
        QCOMPARE(e->storedCard(position).text(SchedaField::Titolo), QStringLiteral("Alba"));
        QCOMPARE(e->storedCard(position).text(SchedaField::Note), QStringLiteral("modificata"));
    }

    // Two editors on one card: the later save says so instead of undoing the other's.
    void saveOverACardChangedElsewhereWarnsAndKeepsIt()
    {
        QVERIFY(FileBytes::write(e->albumPath(), albumOf(3)));
        e->showCard(QStringLiteral("2"));
        TScheda theirs = card(2);
        theirs.setText(SchedaField::Note, QStringLiteral("dall'altro editor"));
        // Only card 2's note differs from what the editor read.
        const QByteArray stored = card(1).bytes() + theirs.bytes() + card(3).bytes();
        QVERIFY(FileBytes::write(e->albumPath(), stored));
        e->edit("txtTitolo")->setText(QStringLiteral("mia"));
        e->click("cmdSalva");
        QCOMPARE(e->env.dialogs.messages(Kind::Warning),
                 QStringList{QStringLiteral(
                     "Attenzione: dopo la sua visualizzazione la scheda è stata modificata da "
                     "un altro programma, quindi le modifiche non sono state salvate.\n\r\n\r"
                     "Per vedere la scheda aggiornata utilizzare i pulsanti di scorrimento delle "
                     "schede.")});
        QCOMPARE(FileBytes::read(e->albumPath()), stored);
        // Not even the photo is written when the card is refused.
        QVERIFY(!QFile::exists(e->photoPath(2)));
        QCOMPARE(e->position(), QStringLiteral("2"));
        // Shown again, the card saves as usual.
        e->showCard(QStringLiteral("2"));
        e->click("cmdSalva");
        QCOMPARE(e->env.dialogs.messages(Kind::Information), QStringList{updated});
    }

    // A shorter text written into the record overwrites only as many bytes as it has. The rest of
    // the earlier text stays behind its length byte.
    void cardBufferKeepsEarlierBytesAfterAShorterText()
    {
        QVERIFY(FileBytes::write(e->albumPath(), card(1).bytes()));
        e->click("cmdPrimo"); // the buffer now holds "Scheda 1"
        // The new card reuses the record buffer left over from showing card 1.
        e->click("cmdNuovo");
        e->typeCard(QStringLiteral("Sole"), QStringLiteral("01/01/2024"), QStringLiteral("Bari"));
        e->click("cmdSalva");
        const TScheda stored = e->storedCard(2);
        QCOMPARE(stored.text(SchedaField::Titolo), QStringLiteral("Sole"));
        // Eight bytes after the length byte: "Sole" covers the first four of "Scheda 1", and "da
        // 1" survives. The title still reads "Sole" through its length.
        QCOMPARE(QByteArray(stored.data() + 1, 8), QByteArray("Soleda 1"));
    }

    // Clicking btnFocus trims the title edit itself, so "  Alba  " becomes "Alba" on screen.
    void focusButtonTrimsTheTitle()
    {
        e->edit("txtTitolo")->setText(QStringLiteral("  Alba  "));
        e->click("btnFocus");
        QCOMPARE(e->edit("txtTitolo")->text(), QStringLiteral("Alba"));
    }

    // Duplicating a card that was never saved gives a single warning. The text stays and no album
    // file is created.
    void duplicateANewCardOnlyWarns()
    {
        e->typeCard(QStringLiteral("Alba"), QString(), QString());
        e->click("cmdDuplica");
        QCOMPARE(e->env.dialogs.messages(Kind::Warning),
                 QStringList{QStringLiteral("Attenzione: la duplicazione di una scheda può "
                                            "avvenire soltanto dopo che questa è stata inserita "
                                            "in archivio.")});
        QCOMPARE(e->env.dialogs.calls().size(), 1);
        QCOMPARE(e->edit("txtTitolo")->text(), QStringLiteral("Alba"));
        QVERIFY(!QFile::exists(e->albumPath()));
    }

    // Duplicating stored card 1 turns it into a new card with no position. It keeps every
    // on-screen text, including an unsaved note, but drops the attachments and the photo. The
    // original card's photo file is untouched.
    void duplicateKeepsTextsAndDropsPhotoAndAttachments()
    {
        TScheda first = card(1);
        first.setText(SchedaField::File01, QStringLiteral("contratto.pdf"));
        first.setText(SchedaField::Desc01, QStringLiteral("Contratto"));
        QVERIFY(FileBytes::write(e->albumPath(), first.bytes()));
        // Card 1 gets a red photo file, so the placeholder after duplicating is a real change.
        e->storePhoto(1, pictureFile("JPEG", Qt::red));
        e->click("cmdPrimo");
        QVERIFY(!e->showsPlaceholder());
        e->edit("txtNote")->setText(QStringLiteral("non ancora salvata"));

        e->click("cmdDuplica");
        QCOMPARE(e->env.dialogs.messages(Kind::Information),
                 QStringList{QStringLiteral("E' ora possibile apportare le proprie modifiche alla "
                                            "scheda corrente.\n\r\n\rAl termine premere Salva per "
                                            "inserire la scheda in archivio.")});
        QVERIFY(e->position().isEmpty());
        QVERIFY(e->showsPlaceholder());
        QCOMPARE(e->edit("txtTitolo")->text(), QStringLiteral("Scheda 1"));
        QCOMPARE(e->edit("txtNote")->text(), QStringLiteral("non ancora salvata"));
        // The focus goes to the title, ready for the edits the message invites.
        QCOMPARE(QApplication::focusWidget(), e->edit("txtTitolo"));

        e->click("cmdSalva");
        QCOMPARE(e->position(), QStringLiteral("2"));
        QCOMPARE(e->storedCard(2).text(SchedaField::File01), QString());
        QCOMPARE(e->storedCard(2).text(SchedaField::Desc01), QString());
        QCOMPARE(e->storedCard(2).text(SchedaField::Note), QStringLiteral("non ancora salvata"));
        // The copy is saved as card 2 with the placeholder picture. Card 1's red picture file is
        // unchanged.
        QCOMPARE(FileBytes::read(e->photoPath(2)), e->placeholder().jpegBytes());
        QCOMPARE(FileBytes::read(e->photoPath(1)), pictureFile("JPEG", Qt::red));
    }

    // New throws away unsaved edits without asking. The new card saved afterwards carries nothing
    // of the shown card's description in slot 3.
    void newDiscardsEditsWithoutAQuestion()
    {
        TScheda withNote = card(2);
        withNote.setText(SchedaField::Desc03, QStringLiteral("nota"));
        QVERIFY(FileBytes::write(e->albumPath(), card(1).bytes() + withNote.bytes()));
        e->click("cmdUltimo");
        e->edit("txtNote")->setText(QStringLiteral("non salvata"));
        e->click("cmdNuovo");
        QVERIFY(e->env.dialogs.calls().isEmpty());
        QVERIFY(e->edit("txtTitolo")->text().isEmpty());
        QVERIFY(e->edit("txtNote")->text().isEmpty());
        QVERIFY(e->position().isEmpty());
        QCOMPARE(QApplication::focusWidget(), e->edit("txtTitolo"));
        e->typeCard(QStringLiteral("Nuova"), QStringLiteral("01/01/2024"), QStringLiteral("Roma"));
        e->click("cmdSalva");
        // Saved as the third record, after the two stored cards.
        QCOMPARE(e->storedCard(3).text(SchedaField::Desc03), QString());
    }

    // Rows of picture formats the load dialog offers. A loaded picture is always stored as JPEG,
    // and a JPEG one keeps its own bytes.
    void loadedPictureIsStoredAsJpeg_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("bitmap") << QByteArray("BMP");
        QTest::newRow("jpeg") << QByteArray("JPEG");
    }
    void loadedPictureIsStoredAsJpeg()
    {
        QFETCH(QByteArray, format);
        const QByteArray original = pictureFile(format.constData(), QColor(20, 120, 200));
        e->loadNewPicture(QStringLiteral("scelta.") + QString::fromLatin1(format).toLower(),
                          original);
        // The last recorded dialog call is the file dialog that loadNewPicture answered, so its
        // title and filters can be checked.
        const FileDialogRequest request = e->env.dialogs.calls().constLast().request;
        QCOMPARE(request.title,
                 QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."));
        QCOMPARE(request.filters, QStringList({QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"),
                                               QStringLiteral("Immagine Bitmap (*.bmp)")}));
        QVERIFY(!e->showsPlaceholder());
        // The shown photo keeps the loaded picture's pixel size of 64 by 48.
        QCOMPARE(e->shownPhoto().size(), QSize(64, 48));

        e->typeCard(QStringLiteral("Mare"), QStringLiteral("01/07/2024"), QStringLiteral("Bari"));
        e->click("cmdSalva");
        const QByteArray stored = FileBytes::read(e->photoPath(1));
        // FF D8 is the JPEG start-of-image marker, so even a bitmap is stored as JPEG.
        QVERIFY(stored.startsWith("\xFF\xD8"));
        if (format == "JPEG")
            QCOMPARE(stored, original); // the photographer's bytes, untouched

        // Read back and saved again: the same bytes once more.
        e->click("cmdNuovo");
        e->click("cmdPrimo");
        QVERIFY(!e->showsPlaceholder());
        e->click("cmdSalva");
        QCOMPARE(FileBytes::read(e->photoPath(1)), stored);
    }

    // Rows for a picture load that yields nothing: a cancelled dialog, or a file that is not a
    // picture.
    void loadCancelledOrUnreadable_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("not a picture") << false;
    }
    // Cancelling keeps the picture already shown, while an unreadable file replaces it with the
    // placeholder. Neither case shows an information message.
    void loadCancelledOrUnreadable()
    {
        QFETCH(bool, cancel);
        // A good picture is loaded first, so there is something for the second load to keep or
        // lose.
        e->loadNewPicture(QStringLiteral("buona.jpg"), pictureFile("JPEG", Qt::green));
        const Photo loaded = e->shownPhoto();

        if (cancel)
            e->loadPicture(QString());
        else
            e->loadNewPicture(QStringLiteral("testo.jpg"), "non sono una foto");
        // sameAs compares the photo objects themselves, so a kept photo must be the very one
        // loaded before.
        QCOMPARE(e->shownPhoto().sameAs(loaded), cancel);
        QCOMPARE(e->showsPlaceholder(), !cancel);
        QCOMPARE(e->env.dialogs.messages(Kind::Information).size(), 0);
    }

    // Removing the photo only changes the screen. Once card 1 is read again, its stored red
    // picture comes back.
    void removeShowsThePlaceholderUntilTheCardIsReadAgain()
    {
        QVERIFY(FileBytes::write(e->albumPath(), albumOf(1)));
        e->storePhoto(1, pictureFile("JPEG", Qt::red));
        e->click("cmdPrimo");
        e->click("btnCancFoto");
        QVERIFY(e->showsPlaceholder());
        // New and then next reads card 1 from the album again, rather than keeping what was on
        // screen.
        e->click("cmdNuovo");
        e->click("cmdAvanti");
        QVERIFY(!e->showsPlaceholder());
        QCOMPARE(e->shownPhoto().jpegBytes(), pictureFile("JPEG", Qt::red));
    }

    // A picture the program cannot show: the file may still be shown by another program, so
    // the card's Save leaves it as it is.
    void unshownStoredPhotoShowsThePlaceholderAndStays_data()
    {
        QTest::addColumn<QByteArray>("broken");
        QTest::newRow("header reads, picture does not decode")
            << HostileJpeg::withoutQuantisationTables(pictureFile("JPEG", Qt::red));
        QTest::newRow("larger than a camera's") << HostileJpeg::claimingSize({40000, 40000});
    }
    // A stored photo that cannot be shown puts up the placeholder. Save still reports an update
    // and leaves the photo file's bytes as they were.
    void unshownStoredPhotoShowsThePlaceholderAndStays()
    {
        QFETCH(QByteArray, broken);
        QVERIFY(FileBytes::write(e->albumPath(), albumOf(1)));
        e->storePhoto(1, broken);
        e->click("cmdPrimo");
        QVERIFY(e->showsPlaceholder());
        e->click("cmdSalva");
        QCOMPARE(e->env.dialogs.messages(Kind::Information), QStringList{updated});
        QCOMPARE(FileBytes::read(e->photoPath(1)), broken);
    }

    // Rows for copying the shown picture: the placeholder, or a JPEG loaded into the card.
    void saveACopy_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::newRow("placeholder") << false;
        QTest::newRow("loaded photo") << true;
    }
    // The copy holds the loaded JPEG's own bytes, or the placeholder's JPEG bytes. A second,
    // cancelled copy leaves the picture on screen as it was.
    void saveACopy()
    {
        QFETCH(bool, loaded);
        const QByteArray original = pictureFile("JPEG", Qt::blue);
        if (loaded) {
            e->loadNewPicture(QStringLiteral("blu.jpg"), original);
        }
        const QString copy = e->env.path(QStringLiteral("Copia.jpg"));
        e->env.dialogs.answerFile(copy);
        e->click("btnSalvaFoto");
        const FileDialogRequest request = e->env.dialogs.calls().constLast().request;
        QCOMPARE(request.title, QStringLiteral("Selezionare la cartella in cui si desidera "
                                               "salvare il file Jpeg."));
        QCOMPARE(request.filters, QStringList{QStringLiteral("File Jpeg (*.jpg)")});
        // The save dialog suggests Foto.jpg with a jpg suffix whatever photo is shown.
        QCOMPARE(request.fileName, QStringLiteral("Foto.jpg"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("jpg"));
        QCOMPARE(FileBytes::read(copy), loaded ? original : e->placeholder().jpegBytes());

        // An empty answer cancels the save dialog; nothing is written and the display keeps its
        // picture.
        e->env.dialogs.answerFile(QString());
        e->click("btnSalvaFoto");
        QCOMPARE(e->showsPlaceholder(), !loaded);
    }

    // A copy into a folder that does not exist fails silently: no error message, and the
    // placeholder replaces the loaded picture on screen.
    void failedCopyShowsThePlaceholder()
    {
        e->loadNewPicture(QStringLiteral("blu.jpg"), pictureFile("JPEG", Qt::blue));
        e->env.dialogs.answerFile(e->env.path(QStringLiteral("manca/Copia.jpg")));
        e->click("btnSalvaFoto");
        QVERIFY(e->showsPlaceholder());
        QVERIFY(e->env.dialogs.messages(Kind::Error).isEmpty());
    }

    void failedPhotoWriteStillSavesTheCard()
    {
        // A file where the photo folder should be: no photo can be written.
        QVERIFY(FileBytes::write(e->env.path(QStringLiteral("Album_Fotografico")), "x"));
        // The album file is in the test folder, while Album_Fotografico is now a file, so only the
        // photo write can fail.
        e->loadNewPicture(QStringLiteral("blu.jpg"), pictureFile("JPEG", Qt::blue));
        e->typeCard(QStringLiteral("Mare"), QStringLiteral("01/07/2024"), QStringLiteral("Bari"));
        e->click("cmdSalva");
        // The card is still inserted as card 1, and the screen falls back to the placeholder.
        QCOMPARE(e->env.dialogs.messages(Kind::Information), QStringList{inserted});
        QCOMPARE(e->position(), QStringLiteral("1"));
        QVERIFY(e->showsPlaceholder());
    }

    // Rows for where to click inside the zoom window; both the picture and its panel close it.
    void zoomFillsTheScreenAndClosesOnAClick_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::newRow("picture") << "imgFoto";
        QTest::newRow("panel") << "panContainer";
    }
    // The zoom window opens maximised on the placeholder. Its panel and picture fill 1860 by 990
    // on the test screen, and a click at (5, 5) closes it as accepted.
    void zoomFillsTheScreenAndClosesOnAClick()
    {
        QFETCH(QString, clicked);
        // Set inside the handler while the modal is still running; the QVERIFY after the click
        // reads it.
        bool closed = false;
        e->env.dialogs.onModal([&](QDialog& zoom) {
            QCOMPARE(zoom.windowTitle(),
                     QStringLiteral(" Fai clic sulla foto per chiudere questa finestra"));
            QVERIFY(zoom.windowState() & Qt::WindowMaximized);
            QCOMPARE(control<QWidget>(zoom, "panContainer")->size(), QSize(1860, 990));
            auto* picture = control<PhotoView>(zoom, "imgFoto");
            QCOMPARE(picture->size(), QSize(1860, 990));
            QVERIFY(picture->photo().sameAs(e->placeholder()));
            auto* target = control<QWidget>(zoom, qPrintable(clicked));
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
            closed = !zoom.isVisible() && zoom.result() == QDialog::Accepted;
        });
        e->click("btnZoomFoto");
        // The last recorded modal is the zoom window, named TfrmZoom.
        QCOMPARE(e->env.dialogs.calls().constLast().text, QStringLiteral("TfrmZoom"));
        QVERIFY(closed);
    }

    void foundCardComesBackIntoTheEditor_data()
    {
        QTest::addColumn<bool>("withPhoto");
        QTest::newRow("with its photo") << true;
        QTest::newRow("photo missing: the placeholder") << false;
    }
    // Cards 1 and 3 give the same hit line: the last of them comes back, with its
    // attachments and its photo, and Save writes over it in place.
    void foundCardComesBackIntoTheEditor()
    {
        // Runs once with a red photo stored for card 3 and once with none.
        QFETCH(bool, withPhoto);
        TScheda first = card(1);
        first.setText(SchedaField::Titolo, QStringLiteral("Gemelle"));
        first.setText(SchedaField::Descrizione, QStringLiteral("la prima"));
        first.setText(SchedaField::File01, QStringLiteral("prima.pdf"));
        TScheda last = first;
        last.setText(SchedaField::Descrizione, QStringLiteral("l'ultima"));
        last.setText(SchedaField::File01, QString());
        last.setText(SchedaField::File02, QStringLiteral("contratto.pdf"));
        last.setText(SchedaField::Desc02, QStringLiteral("Contratto"));
        // Cards 1 and 3 share the title and card 1's location. They differ in description and
        // attachments: card 1 has prima.pdf in slot 1, card 3 contract files in slot 2.
        QVERIFY(FileBytes::write(e->albumPath(), first.bytes() + card(2).bytes() + last.bytes()));
        if (withPhoto)
            e->storePhoto(3, pictureFile("JPEG", Qt::red));
        // Card 2 on screen with an unsaved note; the find must replace both.
        e->showCard(QStringLiteral("2"));
        e->edit("txtNote")->setText(QStringLiteral("non salvata"));

        e->env.dialogs.onModal([&](QDialog& window) {
            QCOMPARE(window.parentWidget(), &e->window);
            // The lower-case search text still finds "Luogo 1", and the test expects two hits.
            control<QLineEdit>(window, "txtLocation")->setText(QStringLiteral("luogo 1"));
            control<QAbstractButton>(window, "btnCerca")->click();
            auto* list = control<QListView>(window, "lstRecords");
            QCOMPARE(list->model()->rowCount(), 2);
            // Double-clicking row 0 brings back card 3, as the position check below shows.
            doubleClickRow(*list, 0);
        });
        e->click("cmdTrova");
        QCOMPARE(e->env.dialogs.calls().constLast().text, QStringLiteral("TfrmTrovaAlbum"));

        QCOMPARE(e->position(), QStringLiteral("3"));
        QCOMPARE(e->edit("txtTitolo")->text(), QStringLiteral("Gemelle"));
        QCOMPARE(e->edit("txtDescrizione")->text(), QStringLiteral("l'ultima"));
        QCOMPARE(e->edit("txtLocation")->text(), QStringLiteral("Luogo 1"));
        // The unsaved note typed on card 2 is gone.
        QCOMPARE(e->edit("txtNote")->text(), QString());
        QCOMPARE(e->showsPlaceholder(), !withPhoto);
        if (withPhoto)
            QCOMPARE(e->shownPhoto().jpegBytes(), pictureFile("JPEG", Qt::red));

        e->edit("txtTitolo")->setText(QStringLiteral("Gemelle ritoccata"));
        e->click("cmdSalva");
        QCOMPARE(e->env.dialogs.messages(Kind::Information), QStringList{updated});
        QCOMPARE(QFileInfo(e->albumPath()).size(), 3 * TScheda::Size);
        // Card 1 stays byte for byte. Card 3 is overwritten in place and keeps its own
        // attachments: none in slot 1, the contract in slot 2.
        QCOMPARE(e->storedCard(1).bytes(), first.bytes());
        const TScheda saved = e->storedCard(3);
        QCOMPARE(saved.text(SchedaField::Titolo), QStringLiteral("Gemelle ritoccata"));
        QCOMPARE(saved.text(SchedaField::Descrizione), QStringLiteral("l'ultima"));
        QCOMPARE(saved.text(SchedaField::File01), QString());
        QCOMPARE(saved.text(SchedaField::File02), QStringLiteral("contratto.pdf"));
        QCOMPARE(saved.text(SchedaField::Desc02), QStringLiteral("Contratto"));
    }

    // Closing the find window without opening a hit leaves the card on screen alone.
    void closingTheFindWindowKeepsTheCard()
    {
        QVERIFY(FileBytes::write(e->albumPath(), albumOf(2)));
        e->showCard(QStringLiteral("2"));
        e->edit("txtNote")->setText(QStringLiteral("non salvata"));
        // The search runs, but the window is closed without picking a hit.
        e->env.dialogs.onModal([](QDialog& window) {
            control<QAbstractButton>(window, "btnCerca")->click();
            control<QAbstractButton>(window, "btnChiudi")->click();
        });
        e->click("cmdTrova");
        QCOMPARE(e->position(), QStringLiteral("2"));
        QCOMPARE(e->edit("txtNote")->text(), QStringLiteral("non salvata"));
    }

    // The export window opens as a child of the editor and lists one grid row per stored card, two
    // here. Closing it leaves the album file unchanged.
    void exportOpensOverTheEditorsAlbum()
    {
        QVERIFY(FileBytes::write(e->albumPath(), albumOf(2)));
        int rows = 0;
        e->env.dialogs.onModal([&](QDialog& window) {
            QCOMPARE(window.parentWidget(), &e->window);
            rows = control<QTableView>(window, "grdRecords")->model()->rowCount();
            control<QAbstractButton>(window, "cmdEsci")->click();
            QVERIFY(!window.isVisible());
        });
        e->click("cmdEsporta");
        QCOMPARE(e->env.dialogs.calls().constLast().text, QStringLiteral("TfrmExpAlbum"));
        QCOMPARE(rows, 2);
        // Exporting alone does not change the album's bytes.
        QCOMPARE(FileBytes::read(e->albumPath()), albumOf(2));
    }

    // The slideshow opens as a child of the editor, showing the imgBianco picture and an empty
    // position. One click on the picture closes it, and the editor stays on card 2.
    void slideshowOpensOnThePlaceholderAndClosesOnAClick()
    {
        QVERIFY(FileBytes::write(e->albumPath(), albumOf(2)));
        // Card 2 is shown, so the position checked after the slideshow can only come from the
        // editor.
        e->click("cmdUltimo");
        bool closed = false;
        e->env.dialogs.onModal([&](QDialog& show) {
            QCOMPARE(show.parentWidget(), &e->window);
            auto* picture = control<PhotoView>(show, "imgFoto");
            QVERIFY(picture->photo().sameAs(control<PhotoView>(show, "imgBianco")->photo()));
            QVERIFY(control<QLabel>(show, "lblPosizione")->text().isEmpty());
            QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 5));
            closed = !show.isVisible();
        });
        e->click("cmdSlideshow");
        QCOMPARE(e->env.dialogs.calls().constLast().text, QStringLiteral("TfrmSlideshow_Album"));
        QVERIFY(closed);
        // The editor's card stays as it was.
        QCOMPARE(e->position(), QStringLiteral("2"));
    }

    // Commands that open the album file; each must report the access error once.
    void unreachableAlbumReportsTheAccessError_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("first") << "cmdPrimo";
        QTest::newRow("previous") << "cmdIndietro";
        QTest::newRow("next") << "cmdAvanti";
        QTest::newRow("last") << "cmdUltimo";
        QTest::newRow("save") << "cmdSalva";
    }
    // The album path points into a folder that does not exist. Each command reports the access
    // error once and leaves the typed card on screen without a position. No photo is written.
    void unreachableAlbumReportsTheAccessError()
    {
        QFETCH(QString, command);
        // setAlbum moves the editor to a path that cannot be opened, keeping the album name shown.
        e->window.setAlbum(e->env.path(QStringLiteral("manca/Viaggi.alb")),
                           QStringLiteral("Viaggi"));
        e->typeCard(QStringLiteral("Mare"), QStringLiteral("01/07/2024"), QStringLiteral("Bari"));
        e->click(qPrintable(command));
        QCOMPARE(e->env.dialogs.messages(Kind::Error), QStringList{accessError});
        QCOMPARE(e->env.dialogs.calls().size(), 1);
        QVERIFY(e->position().isEmpty());
        QCOMPARE(e->edit("txtTitolo")->text(), QStringLiteral("Mare"));
        QVERIFY(!QFile::exists(e->photoPath(1)));
    }

    // Another program shortened the album since the card was shown: nothing is written.
    void savingACardNoLongerInTheAlbumReportsTheAccessError()
    {
        QVERIFY(FileBytes::write(e->albumPath(), albumOf(3)));
        // Card 3 is shown from three records, then the file is cut to two behind the editor's
        // back.
        e->showCard(QStringLiteral("3"));
        QVERIFY(FileBytes::write(e->albumPath(), albumOf(2)));
        e->click("cmdSalva");
        QCOMPARE(e->env.dialogs.messages(Kind::Error), QStringList{accessError});
        // The card keeps position 3 on screen, though the file and the photo folder are left as
        // they were.
        QCOMPARE(e->position(), QStringLiteral("3"));
        QCOMPARE(FileBytes::read(e->albumPath()), albumOf(2));
        QVERIFY(!QFile::exists(e->photoPath(3)));
    }

    // A click on the position number opens the overview on the card on screen; the card
    // chosen there is shown as browsing shows it, the edits on screen dropped.
    void overviewHandsBackTheChosenCard_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("position");
        QTest::newRow("last") << "2" << 1 << int(Qt::Key_End) << "3";
        QTest::newRow("first") << "2" << 1 << int(Qt::Key_Home) << "1";
        QTest::newRow("next") << "2" << 1 << int(Qt::Key_Right) << "3";
        // From a new card, row 0 is current, and Right moves to card 2.
        QTest::newRow("from a new card") << "" << 0 << int(Qt::Key_Right) << "2";
    }
    void overviewHandsBackTheChosenCard()
    {
        QFETCH(QString, shown);
        QFETCH(int, selected);
        QFETCH(int, key);
        QVERIFY(FileBytes::write(e->albumPath(), albumOf(3)));
        // Only card 3 has a photo, so the placeholder check below tells which card came back.
        e->storePhoto(3, pictureFile("JPEG", Qt::red));
        e->showCard(shown);
        e->edit("txtNote")->setText(QStringLiteral("non salvata"));
        e->env.dialogs.onModal([&](QDialog& window) {
            QCOMPARE(window.objectName(), QStringLiteral("TfrmProvini"));
            QCOMPARE(window.parentWidget(), &e->window);
            auto* grid = control<QListView>(window, "lstProvini");
            QCOMPARE(grid->currentIndex().row(), selected);
            QTest::keyClick(grid, Qt::Key(key));
            QTest::keyClick(grid, Qt::Key_Return);
        });
        // Clicked where the user clicks, on the window at the number.
        const QLabel* number = e->label("lblPosizione");
        // The click goes to the window at the label's centre, mapped into window coordinates, so
        // it reaches the widget that sits over the number.
        QTest::mouseClick(e->window.windowHandle(), Qt::LeftButton, {},
                          number->mapTo(&e->window, number->rect().center()));
        // The overview is the only dialog call; choosing a card asks nothing about the unsaved
        // note.
        QCOMPARE(e->env.dialogs.calls().size(), 1);
        // QTEST compares against this row's position column.
        QTEST(e->position(), "position");
        QCOMPARE(e->edit("txtTitolo")->text(), "Scheda " + e->position());
        QCOMPARE(e->edit("txtNote")->text(), QString());
        QCOMPARE(e->showsPlaceholder(), e->position() != "3");
        // Choosing a card in the overview writes nothing to the album.
        QCOMPARE(FileBytes::read(e->albumPath()), albumOf(3));
    }

    // Leaving the overview with Esc keeps the card on screen, edits included.
    void overviewClosedKeepsTheCard()
    {
        QVERIFY(FileBytes::write(e->albumPath(), albumOf(3)));
        e->showCard(QStringLiteral("2"));
        e->edit("txtNote")->setText(QStringLiteral("non salvata"));
        // The overview is opened twice, and both times End followed by Esc leaves the position and
        // the unsaved note alone.
        for (int time = 0; time < 2; ++time) {
            e->env.dialogs.onModal([](QDialog& window) {
                auto* grid = control<QListView>(window, "lstProvini");
                QTest::keyClick(grid, Qt::Key_End);
                QTest::keyClick(grid, Qt::Key_Escape);
            });
            e->click("cmdProvini");
            QCOMPARE(e->position(), QStringLiteral("2"));
            QCOMPARE(e->edit("txtNote")->text(), QStringLiteral("non salvata"));
        }
    }

    // With no album file, the overview command reports the empty-album message once and opens
    // nothing.
    void overviewOfAnEmptyAlbumSaysSo()
    {
        e->click("cmdProvini");
        QCOMPARE(e->env.dialogs.messages(Kind::Information), QStringList{emptyAlbumMessage});
        QCOMPARE(e->env.dialogs.calls().size(), 1);
        QVERIFY(e->position().isEmpty());
    }

    // The position number shows the hand over it, as every command does.
    void positionNumberIsACommand()
    {
        QVERIFY(FileBytes::write(e->albumPath(), albumOf(3)));
        e->click("cmdUltimo");
        const QLabel* position = e->label("lblPosizione");
        QCOMPARE(position->text(), QStringLiteral("3"));
        const QWidget* spot = control<QWidget>(e->window, "cmdProvini");
        QCOMPARE(spot->parentWidget(), position);
        QCOMPARE(spot->geometry(), position->rect());
        QCOMPARE(spot->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(position->childAt(position->rect().center()), spot);
    }

    void helpOpensTheEditorsHelp()
    {
        QString title;
        // The handler only records the title; the test checks nothing else about the help window.
        e->env.dialogs.onModal([&](QDialog& help) { title = help.windowTitle(); });
        e->click("cmdGuida");
        QCOMPARE(title, QStringLiteral(" Guida all'utilizzo del software"));
    }
};

// QTEST_MAIN supplies main, builds the QApplication and runs every slot. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestTfrmAlbum)
#include "tst_TfrmAlbum.moc"
