/*
 * Tests the album input window through an Editor fixture: a photo loaded by the file dialog or
 * dropped on the picture fills the date and camera fields from its EXIF tags, keyboard shortcuts
 * must leave the same result as clicking their buttons, and hovering a control shows its hint with
 * its key. init builds a fresh Editor for each test and waits for its window. cleanup checks that
 * every scripted dialog answer was used and that no window is left visible. The shortcut test
 * builds two editors one after the other, prepares both alike, and compares an Aftermath snapshot
 * of each.
 */
#include "AlbumFixtures.h"
#include "EditorFixture.h"
#include "storage/AlbumFile.h"
#include "support/DragAndDrop.h"
#include "support/ExifJpeg.h"

#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QUrl>
#include <memory>

using Kind = ScriptedDialogs::Kind;
using namespace AlbumFixtures;
Q_DECLARE_METATYPE(ExifJpeg::Tags)

namespace {
// Status text expected whenever nothing was taken from the photo; several rows compare against it.
const QString ready = QStringLiteral("Pronto per archiviare una nuova scheda...");
// The rows expect the date 14/07/2024, which comes from the fourth value, not the third. They
// expect the camera to be the model alone, "Canon EOS R6", because it already begins with the
// make; longCameraIsCutToItsField shows make and model joined by a space otherwise.
const ExifJpeg::Tags canon{"Canon", "Canon EOS R6", "2024:08:01 09:00:00", "2024:07:14 18:30:05"};

// What a command left on screen and asked of the user: two ways of giving the same command
// must leave the same.
struct Aftermath
{
    // Kind and text of each dialog the command asked for, in the order they came.
    QList<std::pair<Kind, QString>> calls;
    // One "objectName=text" entry for every QLineEdit in the window, in findChildren order.
    QStringList fields;
    // The card position string as the editor reports it.
    QString position;
    bool placeholder;
    // Object name of the focused widget, or empty when no widget has focus.
    QString focus;

    // The defaulted comparison checks every member, so the order of calls and of fields must match
    // too.
    bool operator==(const Aftermath&) const = default;
};

// Used only to build the failure message; each call text is cut to 30 characters and its kind is
// shown as a number.
QString describe(const Aftermath& after)
{
    QStringList calls;
    for (const auto& [kind, text] : after.calls)
        calls << QString::number(int(kind)) + ':' + text.left(30);
    return QStringLiteral("calls [%1] fields [%2] position %3 placeholder %4 focus %5")
        .arg(calls.join(", "), after.fields.join("|"), after.position)
        .arg(after.placeholder)
        .arg(after.focus);
}
} // namespace

class TestTfrmAlbumInput : public QObject
{
    Q_OBJECT

private:
    // Rebuilt by init and reset by cleanup; shortcutDoesWhatItsButtonDoes resets it early, which
    // is why cleanup tests it for null.
    std::unique_ptr<Editor> e;

    // A picture file of the user's, outside the program folder.
    QString userFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = e->env.folder.filePath(name);
        // QVERIFY returns from the enclosing function and so only works where it returns void;
        // this helper returns a path, so a failed write aborts the whole run with qFatal instead.
        if (!FileBytes::write(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Album of three cards, card 2 on screen with an unsaved note, the focus in the edit.
    static void prepare(Editor& editor, const char* focus)
    {
        // The album must be on disk before showCard can bring card 2 up. A failing QVERIFY here
        // returns from prepare only, but QTest still records the failure.
        QVERIFY(FileBytes::write(editor.albumPath(), albumOf(3)));
        editor.showCard(QStringLiteral("2"));
        editor.edit("txtNote")->setText(QStringLiteral("modificata"));
        editor.edit(focus)->setFocus(Qt::OtherFocusReason);
        // Whatever window a command opens is closed again at once.
        editor.env.dialogs.onModal([](QDialog&) {});
        // Drops the calls made while preparing, so the Aftermath holds only what the command
        // itself asked.
        editor.env.dialogs.clear();
    }

    static Aftermath aftermath(const Editor& editor)
    {
        Aftermath after;
        // Only kind and text are kept, which are the parts both ways of giving a command must
        // match.
        for (const ScriptedDialogs::Call& call : editor.env.dialogs.calls())
            after.calls.append({call.kind, call.text});
        for (QLineEdit* edit : editor.window.findChildren<QLineEdit*>())
            after.fields << edit->objectName() + '=' + edit->text();
        after.position = editor.position();
        after.placeholder = editor.showsPlaceholder();
        after.focus =
            editor.window.focusWidget() ? editor.window.focusWidget()->objectName() : QString();
        return after;
    }

private slots:
    void init()
    {
        e = std::make_unique<Editor>();
        // Focus and key events only reach an active window, so every test waits for it first.
        QVERIFY(QTest::qWaitForWindowActive(&e->window));
    }

    void cleanup()
    {
        // e is null after the shortcut test, which manages its own editors.
        if (e)
            QVERIFY(e->env.dialogs.scriptDone());
        e.reset();
        // Checked after the editor is destroyed, so a window left open by any test fails that
        // test.
        QCOMPARE(visibleWindows(), QStringList());
    }

    // "Carica foto" fills the date and the camera from the photo's EXIF block, only where the
    // field is empty, and says so in the status line; nothing is stored.
    void loadedPhotoFillsEmptyFields_data()
    {
        // Set before loading because only empty fields are filled.
        QTest::addColumn<QString>("date");   // chosen before loading
        QTest::addColumn<QString>("camera"); // typed before loading
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("dateAfter");
        QTest::addColumn<QString>("cameraAfter");
        QTest::addColumn<QString>("status");

        // The same photo bytes serve the first four rows; only the fields typed beforehand change.
        const QByteArray camera = ExifJpeg::jpeg(canon);
        QTest::newRow("empty fields") << ""
                                      << "" << camera << "14/07/2024"
                                      << "Canon EOS R6"
                                      << "Dalla foto: Data scatto e Fotocamera.";
        QTest::newRow("camera typed") << ""
                                      << "La mia reflex" << camera << "14/07/2024"
                                      << "La mia reflex"
                                      << "Dalla foto: Data scatto.";
        QTest::newRow("date chosen") << "02/03/2021"
                                     << "" << camera << "02/03/2021"
                                     << "Canon EOS R6"
                                     << "Dalla foto: Fotocamera.";
        QTest::newRow("both given") << "02/03/2021"
                                    << "La mia reflex" << camera << "02/03/2021"
                                    << "La mia reflex" << ready;
        // A JPEG without tags: nothing to take, so the status stays at ready.
        QTest::newRow("no EXIF") << ""
                                 << "" << ExifJpeg::jpeg({}) << ""
                                 << "" << ready;
        // 2023:02:30 is no real day. The row also expects the camera to stay empty even though
        // make and model are present, and the status to stay at ready.
        QTest::newRow("date of no real day")
            << ""
            << "" << ExifJpeg::jpeg({"Canon", "EOS", {}, "2023:02:30 10:00:00"}) << ""
            << "" << ready;
        // The block is there, the picture is not: the placeholder shows and nothing is taken.
        QTest::newRow("not a picture")
            << ""
            << "" << QByteArray("\xFF\xD8", 2) + ExifJpeg::segment(canon) + "rotto"
            << ""
            << "" << ready;
    }
    void loadedPhotoFillsEmptyFields()
    {
        QFETCH(QString, date);
        QFETCH(QString, camera);
        QFETCH(QByteArray, file);
        e->edit("txtData")->setText(date);
        e->edit("txtFotocamera")->setText(camera);
        // The picture is written outside the program folder, as a user's own file would be.
        e->loadPicture(userFile("scatto.jpg", file));
        QTEST(e->edit("txtData")->text(), "dateAfter");
        QTEST(e->edit("txtFotocamera")->text(), "cameraAfter");
        QTEST(e->status(), "status");
        // Only the "not a picture" row expects the placeholder to stay.
        QCOMPARE(e->showsPlaceholder(), QTest::currentDataTag() == QLatin1String("not a picture"));
        // Loading a photo must not create the album file; storing waits for Save.
        QVERIFY(!QFile::exists(e->albumPath()));
        // The one call is the file dialog that loadPicture answers.
        QCOMPARE(e->env.dialogs.calls().size(), 1); // the file dialog only
    }

    // The card saved after loading holds the photo's date and camera and the photo's bytes.
    void loadedPhotoIsStoredBySave()
    {
        // A 640x480 picture, so the stored bytes are not those of the fixtures' other photos.
        const QByteArray photo = ExifJpeg::jpeg(canon, {640, 480});
        e->loadPicture(userFile("IMG_0001.JPG", photo));
        e->edit("txtTitolo")->setText(QStringLiteral("Tramonto"));
        e->edit("txtLocation")->setText(QStringLiteral("Polignano a Mare"));
        e->click("cmdSalva");
        // The first card saved to an empty album is card 1.
        QCOMPARE(e->position(), QStringLiteral("1"));
        const TScheda stored = e->storedCard(1);
        QCOMPARE(stored.text(SchedaField::Data), QStringLiteral("14/07/2024"));
        QCOMPARE(stored.text(SchedaField::Fotocamera), QStringLiteral("Canon EOS R6"));
        // Byte-for-byte equal: the photo is stored as loaded, not re-encoded.
        QCOMPARE(FileBytes::read(e->photoPath(1)), photo);
    }

    // A camera name longer than its field is cut to the field's 50 characters.
    void longCameraIsCutToItsField()
    {
        // "Modello " plus 60 X's is 68 characters; with "Marca " in front the name is 74, and only
        // the first 50 survive.
        const QByteArray model = "Modello " + QByteArray(60, 'X');
        e->loadPicture(userFile("lunga.jpg", ExifJpeg::jpeg({"Marca", model, {}, {}})));
        QCOMPARE(e->edit("txtFotocamera")->text(), QString("Marca " + model).left(50));
        // There is no date in these tags, so the status names only the camera.
        QCOMPARE(e->status(), QStringLiteral("Dalla foto: Fotocamera."));
    }

    // A JPEG or Bitmap file dropped on the photo is loaded as "Carica foto" loads it.
    void droppedPhotoIsLoaded_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("date");
        QTest::newRow("JPEG") << "scatto.jpg" << ExifJpeg::jpeg(canon) << "14/07/2024";
        // The file has no extension but the row still expects its EXIF date to be read.
        QTest::newRow("JPEG without extension")
            << "scatto" << ExifJpeg::jpeg(canon) << "14/07/2024";
        // A Bitmap carries no EXIF, so the date stays empty.
        QTest::newRow("Bitmap") << "scansione.bmp" << pictureFile("BMP", Qt::darkGreen) << "";
    }
    void droppedPhotoIsLoaded()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        const QString path = userFile(name, file);
        const std::unique_ptr<QMimeData> data(DragAndDrop::files({path}));
        const DragAndDrop::Outcome outcome =
            DragAndDrop::drop(*control<QWidget>(e->window, "imgFoto"), *data);
        QVERIFY(outcome.entered);
        QVERIFY(outcome.dropped);
        QVERIFY(!e->showsPlaceholder());
        QCOMPARE(e->shownPhoto().size(), QSize(64, 48));
        QTEST(e->edit("txtData")->text(), "date");
        // The source file still holds its bytes after the drop.
        QCOMPARE(FileBytes::read(path), file); // copied from, never moved
        // A drop loads the picture without opening any dialog.
        QVERIFY(e->env.dialogs.calls().isEmpty());
    }

    // Anything but one JPEG or Bitmap file, several files or a folder is refused as it
    // enters; dropped anyway, it changes nothing.
    void dropsOfAnythingElseAreRefused_data()
    {
        QTest::addColumn<QString>("drag");
        QTest::newRow("a PNG picture") << "png";
        QTest::newRow("a text file named .jpg") << "text";
        QTest::newRow("a web address") << "web";
        QTest::newRow("several, one on the web") << "mixed";
        QTest::newRow("plain text") << "plain";
    }
    void dropsOfAnythingElseAreRefused()
    {
        QFETCH(QString, drag);
        const QString photo = userFile("scatto.jpg", ExifJpeg::jpeg(canon));
        QMimeData data;
        // Each row builds one kind of drag. "text" is a local file named .jpg that holds text, so
        // only its content gives it away. "mixed" adds a web address to a valid local JPEG. The
        // last branch carries only the path as plain text, with no URL.
        if (drag == "png")
            data.setUrls({QUrl::fromLocalFile(userFile("a.png", pictureFile("PNG", Qt::red)))});
        else if (drag == "text")
            data.setUrls({QUrl::fromLocalFile(userFile("nota.jpg", "una nota"))});
        else if (drag == "web")
            data.setUrls({QUrl("https://example.com/scatto.jpg")});
        else if (drag == "mixed")
            data.setUrls({QUrl::fromLocalFile(photo), QUrl("https://example.com/scatto.jpg")});
        else
            data.setText(photo);

        const DragAndDrop::Outcome outcome =
            DragAndDrop::drop(*control<QWidget>(e->window, "imgFoto"), data);
        // Refused as it enters: the control never accepts the drag, so no drop follows.
        QVERIFY(!outcome.entered);
        QVERIFY(!outcome.dropped);
        QVERIFY(e->showsPlaceholder());
        QVERIFY(e->edit("txtData")->text().isEmpty());
        QCOMPARE(e->status(), ready);
    }

    // The message about the photo outlives the pointer coming back onto the control it is
    // over (the button once the file dialog closes, the photo after a drop), and gives way
    // when the pointer reaches another control.
    void photoMessageStaysWhileThePointerStays_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("Carica foto") << false;
        QTest::newRow("dropped") << true;
    }
    void photoMessageStaysWhileThePointerStays()
    {
        QFETCH(bool, dropped);
        // Leaves the maximised state for a fixed size so the controls sit where the hover and
        // cursor positions expect.
        e->window.setWindowState(Qt::WindowNoState);
        e->window.resize(1100, 800);
        QWidget* over = control<QWidget>(e->window, dropped ? "imgFoto" : "btnCaricaFoto");
        // The real cursor is put over the control so the window sees the pointer there while the
        // photo loads.
        QCursor::setPos(over->mapToGlobal(over->rect().center()));
        // Hovering the container first makes the next hover a real move onto the control.
        e->hover("shpContainer");
        e->hover(dropped ? "imgFoto" : "btnCaricaFoto");
        const QString path = userFile("scatto.jpg", ExifJpeg::jpeg(canon));
        if (dropped) {
            const std::unique_ptr<QMimeData> data(DragAndDrop::files({path}));
            QVERIFY(DragAndDrop::drop(*over, *data).dropped);
        } else {
            e->loadPicture(path);
        }
        const QString message = QStringLiteral("Dalla foto: Data scatto e Fotocamera.");
        QCOMPARE(e->status(), message);

        // Coming back onto the control enters every piece under it, from the window down.
        QWidgetList chain;
        // Walks up from the control to the window and prepends each parent, so the list runs from
        // the window down.
        for (QWidget* piece = over; piece; piece = piece->parentWidget())
            chain.prepend(piece);
        for (QWidget* piece : chain) {
            // Every piece gets its enter event at the same screen point, (5, 5) inside the
            // control, expressed in its own coordinates.
            const QPointF local = piece->mapFromGlobal(over->mapToGlobal(QPointF(5, 5)));
            QEnterEvent enter(local, piece->mapTo(&e->window, local), piece->mapToGlobal(local));
            QApplication::sendEvent(piece, &enter);
        }
        // After the enters comes an ordinary move inside the control; the message must outlive
        // both.
        QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), over->mapToGlobal(QPointF(6, 6)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(over, &move);
        QCOMPARE(e->status(), message);

        e->hover("cmdSalva");
        // Reaching another control replaces the photo message with that control's hint.
        QCOMPARE(e->status(), QStringLiteral("Salva la scheda in archivio. (Ctrl+S)"));
    }

    // A shortcut presses its command's button: whatever the button does follows, messages
    // and windows included, also from the date field, which then opens no calendar.
    void shortcutDoesWhatItsButtonDoes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<QString>("focus");
        // Eleven commands, each tried from two focused fields, make 22 rows.
        const std::pair<const char*, QKeyCombination> shortcuts[] = {
            {"cmdIndietro", Qt::Key_PageUp},       {"cmdAvanti", Qt::Key_PageDown},
            {"cmdPrimo", Qt::CTRL | Qt::Key_Home}, {"cmdUltimo", Qt::CTRL | Qt::Key_End},
            {"cmdNuovo", Qt::CTRL | Qt::Key_N},    {"cmdDuplica", Qt::CTRL | Qt::Key_D},
            {"cmdSalva", Qt::CTRL | Qt::Key_S},    {"cmdTrova", Qt::CTRL | Qt::Key_F},
            {"cmdStampa", Qt::CTRL | Qt::Key_P},   {"cmdGuida", Qt::Key_F1},
            {"cmdProvini", Qt::CTRL | Qt::Key_G},
        };
        for (const auto& [command, keys] : shortcuts)
            for (const char* focus : {"txtTitolo", "txtData"})
                QTest::addRow("%s from %s", command, focus) << command << keys << focus;
    }
    void shortcutDoesWhatItsButtonDoes()
    {
        QFETCH(QString, command);
        QFETCH(QKeyCombination, keys);
        QFETCH(QString, focus);
        // With e reset, cleanup skips its own checks; each editor below is destroyed at the end of
        // its block before the next one is built.
        e.reset(); // the two editors below each have the screen to themselves

        Aftermath byButton;
        {
            Editor editor;
            QVERIFY(QTest::qWaitForWindowActive(&editor.window));
            // qPrintable's buffer lives only until the end of this statement, which is long enough
            // for prepare.
            prepare(editor, qPrintable(focus));
            editor.click(qPrintable(command));
            byButton = aftermath(editor);
        }
        Aftermath byKey;
        {
            Editor editor;
            QVERIFY(QTest::qWaitForWindowActive(&editor.window));
            prepare(editor, qPrintable(focus));
            // Proves that the key pressed the button exactly once rather than acting beside it.
            QSignalSpy clicked(control<QAbstractButton>(editor.window, command),
                               &QAbstractButton::clicked);
            // The key goes to the focused edit, as the user would type it.
            QTest::keyClick(editor.edit(qPrintable(focus)), keys.key(), keys.keyboardModifiers());
            QCOMPARE(clicked.size(), 1);
            byKey = aftermath(editor);
        }
        // On failure both snapshots are printed so the difference can be read.
        QVERIFY2(byKey == byButton,
                 qPrintable("key: " + describe(byKey) + "\nbutton: " + describe(byButton)));
    }

    // Keys the editor gives no meaning keep theirs: the date field still opens the calendar,
    // Return still moves along the fields.
    void otherKeysKeepTheirMeaning()
    {
        e->edit("txtTitolo")->setFocus(Qt::OtherFocusReason);
        // Return in the title field moves focus on to the description.
        QTest::keyClick(e->edit("txtTitolo"), Qt::Key_Return);
        QCOMPARE(e->window.focusWidget(), e->edit("txtDescrizione"));
        // The one window expected here must be the calendar.
        e->env.dialogs.onModal([](QDialog& calendar) {
            QCOMPARE(calendar.objectName(), QStringLiteral("TfrmCalendario"));
        });
        e->edit("txtData")->setFocus(Qt::OtherFocusReason);
        // Ctrl+Shift+S is not the Save key Ctrl+S, so it stays with the date field, which opens
        // the calendar; exactly one dialog call follows.
        QTest::keyClick(e->edit("txtData"), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(e->env.dialogs.calls().size(), 1);
    }

    // The status line names each command's key after what the command does.
    void statusLineNamesTheKeys_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("status");
        QTest::newRow("new") << "cmdNuovo"
                             << "Prepara la schermata per l'inserimento di una nuova scheda. "
                                "(Ctrl+N)";
        QTest::newRow("duplicate") << "cmdDuplica"
                                   << "Prepara la schermata per l'inserimento di una nuova "
                                      "scheda duplicando i dati correnti. (Ctrl+D)";
        QTest::newRow("save") << "cmdSalva"
                              << "Salva la scheda in archivio. (Ctrl+S)";
        QTest::newRow("find") << "cmdTrova"
                              << "Trova una scheda in archivio. (Ctrl+F)";
        QTest::newRow("print") << "cmdStampa"
                               << "Stampa la scheda. (Ctrl+P)";
        QTest::newRow("first") << "cmdPrimo"
                               << "Visualizza la prima scheda in archivio. (Ctrl+Home)";
        QTest::newRow("previous") << "cmdIndietro"
                                  << "Visualizza la scheda precedente in archivio. (PagSu)";
        QTest::newRow("next") << "cmdAvanti"
                              << "Visualizza la scheda successiva in archivio. (PagGiù)";
        QTest::newRow("last") << "cmdUltimo"
                              << "Visualizza l'ultima scheda in archivio. (Ctrl+Fine)";
        QTest::newRow("help") << "cmdGuida"
                              << "Visualizza la pagina della guida sensibile al contesto. (F1)";
        // The position label stands for the overview command and carries its Ctrl+G hint.
        QTest::newRow("overview") << "lblPosizione"
                                  << "Visualizza i provini di tutte le schede dell'album. "
                                     "(Ctrl+G)";
        // A command with no key gets no bracketed key after its text.
        QTest::newRow("no key") << "cmdEsporta"
                                << "Esporta le schede in archivio in un file di Microsoft Excel.";
    }
    void statusLineNamesTheKeys()
    {
        QFETCH(QString, command);
        e->window.setWindowState(Qt::WindowNoState);
        e->window.resize(1100, 800);
        // Hovering the container first makes the hover onto the command a real change of control.
        e->hover("shpContainer");
        e->hover(qPrintable(command));
        QTEST(e->status(), "status");
    }
};

// QTEST_MAIN provides main with a QApplication; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestTfrmAlbumInput)
#include "tst_TfrmAlbumInput.moc"
