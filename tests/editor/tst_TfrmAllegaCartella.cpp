/*
 * Tests the attachment window, which edits three slots, each a file name and a description, and
 * copies chosen files into the Documenti_Allegati folder under the test environment. Every test
 * shows the window through Attach::run, whose script runs while the window is modal; run hands
 * back the slots on Apply and nothing on Cancel. File-dialog and confirm answers are queued in
 * env.dialogs before the control that asks for them is pressed, and cleanup checks that all of
 * them were used. The tests cover layout and tab order, copying by "Sfoglia..." or by drop, the
 * overwrite question, failed copies, and which path "Apri" hands to the shell.
 */
#include "editor/ui/TfrmAllegaCartella.h"
#include "support/DragAndDrop.h"
#include "support/FileBytes.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>

using Kind = ScriptedDialogs::Kind;
using Attachments = CardForm::Attachments;
// Needed for QTest::addColumn<Attachments> and QFETCH in slotsComeFromTheEditor.
Q_DECLARE_METATYPE(CardForm::Attachments)

namespace {
// Compared verbatim, carriage returns included, against the text of every confirm call.
const QString overwriteQuestion = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso "
    "nome.\r\n\r\nSi vuole sovrascrivere il file esistente?");

// Appends the slot as two zero-padded digits: slotName("txtFile", 3) gives "txtFile03", the
// window's object name for that control.
QString slotName(const char* prefix, int slot)
{
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(slot, 2, 10, QLatin1Char('0'));
}
} // namespace

// One showing of the window, driven by a script while it is on screen.
struct Attach
{
    // Holds the dialog script, the shell record and the folder that every helper and every window
    // in a test share.
    TestEnvironment env;

    // The script is installed before the window is built, so it runs once the window goes modal.
    // An empty optional means nothing was handed back. The default opener is the album editor, the
    // only opener that receives the slots.
    std::optional<Attachments> run(const Attachments& given,
                                   const std::function<void(QDialog&)>& script,
                                   Opener opener = Opener::Album)
    {
        env.dialogs.onModal(script);
        TfrmAllegaCartella window(nullptr, env.context, opener, given);
        return window.run();
    }

    QString attached(const QString& name) const
    {
        // Where a slot's file lands once attached.
        return env.path(QStringLiteral("Documenti_Allegati/") + name);
    }
    // A file already in the attachment folder.
    void store(const QString& name, const QByteArray& bytes) const
    {
        // The folder is made first because the write does not create it.
        QVERIFY(QDir().mkpath(env.path(QStringLiteral("Documenti_Allegati"))));
        QVERIFY(FileBytes::write(attached(name), bytes));
    }
    // A document of the user's, outside the program folder.
    QString document(const QString& name, const QByteArray& bytes) const
    {
        // Unlike store, neither the folder nor the write is checked here.
        const QString folder = env.folder.filePath(QStringLiteral("Documenti"));
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        FileBytes::write(path, bytes);
        return path;
    }
    // Answers the file dialog with path (empty: cancelled) and presses the slot's "Sfoglia...".
    void browse(QDialog& window, int slot, const QString& path)
    {
        // Queued before the click so the file dialog that "Sfoglia..." opens finds its answer; an
        // empty path stands for Cancel.
        env.dialogs.answerFile(path);
        button(window, "btnSfoglia", slot)->click();
    }

    static QLineEdit* edit(QDialog& window, const char* prefix, int slot)
    {
        return control<QLineEdit>(window, slotName(prefix, slot));
    }
    static QAbstractButton* button(QDialog& window, const char* prefix, int slot)
    {
        return control<QAbstractButton>(window, slotName(prefix, slot));
    }
    static void click(QDialog& window, const char* name)
    {
        control<QAbstractButton>(window, QLatin1String(name))->click();
    }
};

class TestTfrmAllegaCartella : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Attach> a;

private slots:
    void init() { a = std::make_unique<Attach>(); }

    void cleanup()
    {
        // Every queued answer must have been used by the window.
        QVERIFY(a->env.dialogs.scriptDone());
        a.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    void windowAsDesigned()
    {
        a->run({}, [](QDialog& window) {
            QCOMPARE(window.windowTitle(), QStringLiteral(" Allega file"));
            QCOMPARE(window.size(), QSize(634, 534));
            // Equal minimum and maximum sizes keep the window from being resized.
            QCOMPARE(window.minimumSize(), window.maximumSize());
            QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
            // Centred on a 1920x1080 screen: x is (1920-634)/2 = 643 and y is (1080-534)/2 = 273.
            QCOMPARE(window.pos(), QPoint((1920 - 634) / 2, (1080 - 534) / 2));
            const QWidget* panel = control<QWidget>(window, "panContainer");
            QCOMPARE(panel->size(), QSize(609, 503));
            const std::pair<const char*, QRect> places[] = {
                {"imgLogo", {20, 20, 543, 49}},        {"txtFile01", {28, 108, 338, 22}},
                {"imgCancella01", {370, 108, 22, 22}}, {"btnSfoglia01", {400, 104, 86, 28}},
                {"btnApri01", {494, 104, 86, 28}},     {"txtDesc01", {28, 158, 552, 22}},
                {"txtFile03", {28, 348, 338, 22}},     {"btnApri03", {494, 344, 86, 28}},
                {"txtDesc03", {28, 398, 552, 22}},     {"btnAnnulla", {312, 456, 126, 32}},
                {"btnApplica", {447, 456, 154, 32}},
            };
            // Geometries are relative to each control's parent, as QWidget::geometry reports them.
            for (const auto& [name, geometry] : places)
                QCOMPARE(control<QWidget>(window, name)->geometry(), geometry);
            QCOMPARE(control<QLabel>(window, "lblNomeFile02")->text(),
                     QStringLiteral("Nome 2° file allegato:"));
            QCOMPARE(control<QLabel>(window, "lblDescFile03")->text(),
                     QStringLiteral("Descrizione 3° file allegato:"));
            QCOMPARE(Attach::button(window, "btnSfoglia", 1)->text(), QStringLiteral("Sfoglia..."));
            for (int slot = 1; slot <= 3; ++slot) {
                QVERIFY(Attach::edit(window, "txtFile", slot)->isReadOnly());
                QVERIFY(!Attach::edit(window, "txtDesc", slot)->isReadOnly());
                // Every "Apri" starts disabled because no slot holds a file.
                QVERIFY(!Attach::button(window, "btnApri", slot)->isEnabled());
                QCOMPARE(Attach::button(window, "imgCancella", slot)->cursor().shape(),
                         Qt::PointingHandCursor);
            }
            Attach::click(window, "btnAnnulla");
        });
    }

    void tabOrder()
    {
        // All three slots hold a name so every "Apri" is enabled and takes part in the chain.
        a->run({Attachments{{{"a.pdf", ""}, {"b.pdf", ""}, {"c.pdf", ""}}}}, [](QDialog& window) {
            QStringList order;
            for (int slot = 1; slot <= 3; ++slot)
                order << slotName("txtFile", slot) << slotName("btnSfoglia", slot)
                      << slotName("btnApri", slot) << slotName("txtDesc", slot);
            order << "btnApplica"
                  << "btnAnnulla";
            QWidget* at = Attach::edit(window, "txtFile", 1);
            QStringList visited;
            // Starting at txtFile01, follows nextInFocusChain and skips widgets that take no focus
            // or are disabled, collecting exactly as many names as the expected order. The
            // read-only file edits still take focus.
            for (int i = 0; i < order.size(); ++i) {
                visited << at->objectName();
                at = at->nextInFocusChain();
                while (at->focusPolicy() == Qt::NoFocus || !at->isEnabled())
                    at = at->nextInFocusChain();
            }
            QCOMPARE(visited, order);
            Attach::click(window, "btnAnnulla");
        });
    }

    // Enter in an edit neither browses, nor applies, nor closes: the window stays as it was.
    void enterInAnEditDoesNothing()
    {
        // Slot 2 is empty so both filled and empty slots are pressed.
        const Attachments given{{{"a.pdf", "uno"}, {"", ""}, {"c.pdf", "tre"}}};
        const auto handed = a->run(given, [](QDialog& window) {
            for (int slot = 1; slot <= 3; ++slot) {
                for (const char* prefix : {"txtFile", "txtDesc"}) {
                    QLineEdit* edit = Attach::edit(window, prefix, slot);
                    edit->setFocus();
                    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
                        QTest::keyClick(edit, key);
                    QVERIFY2(window.isVisible(), qPrintable(edit->objectName()));
                    QCOMPARE(window.focusWidget(), edit);
                }
            }
            Attach::click(window, "btnApplica");
        });
        QVERIFY(handed);
        // Handed back exactly as given: none of the keys changed a slot.
        QCOMPARE(*handed, given);
    }

    void slotsComeFromTheEditor_data()
    {
        QTest::addColumn<Attachments>("given");
        QTest::addColumn<QList<bool>>("openable");
        QTest::newRow("none") << Attachments{} << QList<bool>{false, false, false};
        // A description without a file leaves "Apri" disabled.
        QTest::newRow("only slot 2") << Attachments{{{"", "senza file"}, {"b.pdf", ""}, {"", ""}}}
                                     << QList<bool>{false, true, false};
        // A name of only blanks counts as no file: "Apri" stays disabled and the name comes back
        // as empty.
        QTest::newRow("blank name") << Attachments{{{" \t", ""}, {"", ""}, {"c.pdf", "terzo"}}}
                                    << QList<bool>{false, false, true};
    }
    void slotsComeFromTheEditor()
    {
        QFETCH(Attachments, given);
        QFETCH(QList<bool>, openable);
        const auto result = a->run(given, [&](QDialog& window) {
            for (int slot = 1; slot <= 3; ++slot) {
                QCOMPARE(Attach::button(window, "btnApri", slot)->isEnabled(), openable[slot - 1]);
                QCOMPARE(Attach::edit(window, "txtDesc", slot)->text(),
                         given[slot - 1].description);
            }
            Attach::click(window, "btnApplica");
        });
        QVERIFY(result);
        for (int slot = 0; slot < 3; ++slot)
            QCOMPARE((*result)[slot].file, given[slot].file.trimmed());
    }

    // The name goes, the description stays, the stored file stays.
    void clearedNameIsHandedBackWithItsDescription()
    {
        // Stored first so the test can show that clearing a name does not delete its file.
        a->store("contratto.pdf", "%PDF");
        const auto result = a->run(
            {Attachments{{{"contratto.pdf", "Contratto"}, {"", ""}, {"foto.jpg", "Ritratto"}}}},
            [](QDialog& window) {
                Attach::button(window, "imgCancella", 1)->click();
                QVERIFY(Attach::edit(window, "txtFile", 1)->text().isEmpty());
                QVERIFY(!Attach::button(window, "btnApri", 1)->isEnabled());
                QCOMPARE(Attach::edit(window, "txtDesc", 1)->text(), QStringLiteral("Contratto"));
                // Descriptions come back trimmed: "  scritta a mano\t" becomes "scritta a mano".
                Attach::edit(window, "txtDesc", 2)->setText("  scritta a mano\t");
                Attach::click(window, "btnApplica");
                QVERIFY(!window.isVisible());
            });
        QCOMPARE(
            result,
            (Attachments{{{"", "Contratto"}, {"", "scritta a mano"}, {"foto.jpg", "Ritratto"}}}));
        QCOMPARE(FileBytes::read(a->attached("contratto.pdf")), QByteArray("%PDF"));
    }

    // Files already copied stay in the folder; the editor gets nothing back.
    void cancelHandsNothingBack()
    {
        // The copy happens when "Sfoglia..." picks the file, before Apply, so Cancel does not undo
        // it.
        const QString chosen = a->document("nota.txt", "nota");
        const auto result = a->run({}, [&](QDialog& window) {
            a->browse(window, 1, chosen);
            QCOMPARE(Attach::edit(window, "txtFile", 1)->text(), QStringLiteral("nota.txt"));
            Attach::click(window, "btnAnnulla");
        });
        QVERIFY(!result);
        QCOMPARE(FileBytes::read(a->attached("nota.txt")), QByteArray("nota"));
    }

    void onlyTheEditorGetsTheSlots()
    {
        const auto result = a->run(
            {Attachments{{{"a.pdf", "uno"}, {}, {}}}},
            [](QDialog& window) {
                Attach::click(window, "btnApplica");
                QVERIFY(window.isVisible());
                Attach::click(window, "btnAnnulla");
            },
            Opener::DataAlbum);
        QVERIFY(!result);
    }

    void browseCopiesIntoTheAttachmentFolder()
    {
        const QString chosen = a->document("Preventivo 2024.pdf", "%PDF preventivo");
        // The folder does not exist yet; the first attach must create it.
        QVERIFY(!QFileInfo::exists(a->env.path("Documenti_Allegati")));
        const auto result =
            a->run({Attachments{{{"vecchio.pdf", "Preventivo"}, {}, {}}}}, [&](QDialog& window) {
                a->browse(window, 1, chosen);
                Attach::click(window, "btnApplica");
            });
        // Call 0 is the window itself, so the file dialog is call 1.
        const FileDialogRequest request = a->env.dialogs.calls().at(1).request;
        QCOMPARE(a->env.dialogs.calls().at(1).kind, Kind::OpenFile);
        QCOMPARE(request.title, QStringLiteral("Selezionare il file da allegare:"));
        QCOMPARE(request.filters, QStringList{"Tutti i file (*.*)"});
        QCOMPARE(FileBytes::read(a->attached("Preventivo 2024.pdf")),
                 QByteArray("%PDF preventivo"));
        // The description stays; only the name is replaced by the chosen file's name.
        QCOMPARE(result, (Attachments{{{"Preventivo 2024.pdf", "Preventivo"}, {}, {}}}));
        // No clash with a stored file, so no question is asked.
        QCOMPARE(a->env.dialogs.messages(Kind::Confirm), QStringList());
    }

    void cancelledFileDialogChangesNothing()
    {
        const auto result = a->run({Attachments{{{}, {"b.pdf", "due"}, {}}}}, [&](QDialog& window) {
            // The empty answer cancels the file dialog, so slot 2 keeps b.pdf and no folder is
            // made.
            a->browse(window, 2, QString());
            QCOMPARE(Attach::edit(window, "txtFile", 2)->text(), QStringLiteral("b.pdf"));
            Attach::click(window, "btnApplica");
        });
        QCOMPARE(result, (Attachments{{{}, {"b.pdf", "due"}, {}}}));
        QCOMPARE(a->env.dialogs.calls().size(), 2); // the file dialog and the window itself
        QVERIFY(!QFileInfo::exists(a->env.path("Documenti_Allegati")));
    }

    // Slot 3 chooses a file named as slot 1's: the question decides which bytes stay.
    void sameNameAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes replaces") << true;
        QTest::newRow("no keeps the stored file") << false;
    }
    void sameNameAsksBeforeReplacing()
    {
        QFETCH(bool, yes);
        // Slot 1 already names a stored ricevuta.pdf; slot 3 chooses another file with the same
        // name.
        a->store("ricevuta.pdf", "ricevuta di slot 1");
        const QString chosen = a->document("ricevuta.pdf", "ricevuta nuova");
        // Queued before run so the question raised inside the window finds its answer.
        a->env.dialogs.answerConfirm(yes);
        const auto result =
            a->run({Attachments{{{"ricevuta.pdf", "prima"}, {}, {}}}}, [&](QDialog& window) {
                a->browse(window, 3, chosen);
                Attach::click(window, "btnApplica");
            });
        QCOMPARE(a->env.dialogs.messages(Kind::Confirm), QStringList{overwriteQuestion});
        QCOMPARE(FileBytes::read(a->attached("ricevuta.pdf")),
                 yes ? QByteArray("ricevuta nuova") : QByteArray("ricevuta di slot 1"));
        // Either way the slot names the file in the folder.
        QCOMPARE(result, (Attachments{{{"ricevuta.pdf", "prima"}, {}, {"ricevuta.pdf", ""}}}));
        // Whatever the answer, no renamed second copy is made.
        QCOMPARE(QDir(a->env.path("Documenti_Allegati")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"ricevuta.pdf"});
    }

    // A failed attach is said, and the slot keeps what it held.
    void failedAttachWarnsAndKeepsTheSlot_data()
    {
        QTest::addColumn<QString>("source"); // empty: a readable document named mem
        QTest::addColumn<bool>("folderBlocked");
        QTest::addColumn<bool>("stored"); // a file of that name is in the folder already
        // In the first row a plain file sits where the folder should be, so the folder cannot be
        // made. The other rows copy from /proc/self/mem, which they expect to fail. The last row
        // also stores a "mem" and answers yes, so the failure strikes while replacing it.
        QTest::newRow("folder cannot be made") << QString() << true << false;
        QTest::newRow("copy fails") << "/proc/self/mem" << false << false;
        QTest::newRow("replacing copy fails") << "/proc/self/mem" << false << true;
    }
    void failedAttachWarnsAndKeepsTheSlot()
    {
        QFETCH(QString, source);
        QFETCH(bool, folderBlocked);
        QFETCH(bool, stored);
        if (folderBlocked)
            QVERIFY(FileBytes::write(a->env.path("Documenti_Allegati"), "non una cartella"));
        else
            QVERIFY(QDir().mkpath(a->env.path("Documenti_Allegati")));
        if (stored) {
            a->store("mem", "documento precedente");
            a->env.dialogs.answerConfirm(true);
        }
        // Only the blocked-folder row needs a real document, named mem so every row warns about
        // the same name.
        const QString chosen = source.isEmpty() ? a->document("mem", "nuovo") : source;

        const auto result =
            a->run({Attachments{{{"vecchio.pdf", "Vecchio"}, {}, {}}}}, [&](QDialog& window) {
                a->browse(window, 1, chosen);
                // The slot keeps its old name while and after the copy fails.
                QCOMPARE(Attach::edit(window, "txtFile", 1)->text(), QStringLiteral("vecchio.pdf"));
                Attach::click(window, "btnApplica");
            });
        const QStringList warnings = a->env.dialogs.messages(Kind::Warning);
        QCOMPARE(warnings.size(), 1);
        // Only the start of the warning is fixed; what follows the line breaks is not compared.
        QVERIFY2(warnings[0].startsWith("Attenzione: non è stato possibile allegare il file "
                                        "\"mem\".\n\r\n\r"),
                 qPrintable(warnings[0]));
        QCOMPARE(result, (Attachments{{{"vecchio.pdf", "Vecchio"}, {}, {}}}));
        if (folderBlocked) {
            QCOMPARE(FileBytes::read(a->env.path("Documenti_Allegati")),
                     QByteArray("non una cartella"));
        } else {
            // A failed copy leaves no new file behind, and a failed replacement keeps the old
            // bytes.
            QCOMPARE(QDir(a->env.path("Documenti_Allegati")).entryList(QDir::Files | QDir::Hidden),
                     stored ? QStringList{"mem"} : QStringList());
            if (stored)
                QCOMPARE(FileBytes::read(a->attached("mem")), QByteArray("documento precedente"));
        }
    }

    void openHandsTheQuotedPathToTheShell_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opened"); // inside the attachment folder; empty: nothing
        // The name is trimmed before it is opened.
        QTest::newRow("bare name") << " Contratto 2024.pdf "
                                   << "Contratto 2024.pdf";
        // Names read from a damaged or foreign album.
        QTest::newRow("path") << "../../unins000.dll"
                              << "unins000.dll";
        QTest::newRow("windows path") << "..\\..\\unins000.dll"
                                      << "unins000.dll";
        // Names that reduce to a way up open nothing at all.
        QTest::newRow("way up") << ".."
                                << "";
        QTest::newRow("windows way up") << "docs\\.."
                                        << "";
    }
    void openHandsTheQuotedPathToTheShell()
    {
        QFETCH(QString, name);
        QFETCH(QString, opened);
        a->run({Attachments{{{}, {}, {name, ""}}}}, [](QDialog& window) {
            Attach::button(window, "btnApri", 3)->click();
            Attach::click(window, "btnAnnulla");
        });
        // The shell gets the native path inside the folder, wrapped in double quotes.
        const QString expected = QDir::toNativeSeparators(a->attached(opened));
        QCOMPARE(a->env.shell.opened,
                 opened.isEmpty() ? QStringList() : QStringList{'"' + expected + '"'});
    }

    // A file dropped anywhere on a slot's block is attached to that slot as "Sfoglia..." does,
    // copied and never moved away from the user's folder.
    void droppedFileIsAttachedToItsSlot_data()
    {
        QTest::addColumn<QString>("part");
        // Every part of slot 2's block, labels and buttons included, must take the drop for slot
        // 2.
        for (const char* part : {"bkgAllegato02", "lblNomeFile02", "txtFile02", "imgCancella02",
                                 "btnSfoglia02", "btnApri02", "lblDescFile02", "txtDesc02"})
            QTest::newRow(part) << part;
    }
    void droppedFileIsAttachedToItsSlot()
    {
        QFETCH(QString, part);
        const QString chosen = a->document("Liberatoria.pdf", "%PDF liberatoria");
        const std::unique_ptr<QMimeData> data(DragAndDrop::files({chosen}));
        const auto result =
            a->run({Attachments{{{}, {"", "della modella"}, {}}}}, [&](QDialog& window) {
                const DragAndDrop::Outcome outcome =
                    DragAndDrop::drop(*control<QWidget>(window, part), *data);
                QVERIFY(outcome.entered);
                QVERIFY(outcome.dropped);
                QCOMPARE(Attach::edit(window, "txtFile", 2)->text(), "Liberatoria.pdf");
                QVERIFY(Attach::button(window, "btnApri", 2)->isEnabled());
                Attach::click(window, "btnApplica");
            });
        QCOMPARE(result, (Attachments{{{}, {"Liberatoria.pdf", "della modella"}, {}}}));
        QCOMPARE(FileBytes::read(a->attached("Liberatoria.pdf")), QByteArray("%PDF liberatoria"));
        // The user's file is still there with its bytes: copied, not moved.
        QCOMPARE(FileBytes::read(chosen), QByteArray("%PDF liberatoria"));
        // The only call is the window: a drop opens no file dialog and, with no clash, asks no
        // question.
        QCOMPARE(a->env.dialogs.calls().size(), 1); // the window: no file dialog, no question
    }

    void droppedFileAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes replaces") << true;
        QTest::newRow("no keeps the stored file") << false;
    }
    void droppedFileAsksBeforeReplacing()
    {
        QFETCH(bool, yes);
        a->store("ricevuta.pdf", "ricevuta di slot 1");
        const QString chosen = a->document("ricevuta.pdf", "ricevuta nuova");
        const std::unique_ptr<QMimeData> data(DragAndDrop::files({chosen}));
        a->env.dialogs.answerConfirm(yes);
        const auto result =
            a->run({Attachments{{{"ricevuta.pdf", "prima"}, {}, {}}}}, [&](QDialog& window) {
                // Dropped on slot 3's description, the same clash raises the same question as
                // "Sfoglia...".
                QVERIFY(DragAndDrop::drop(*Attach::edit(window, "txtDesc", 3), *data).dropped);
                Attach::click(window, "btnApplica");
            });
        QCOMPARE(a->env.dialogs.messages(Kind::Confirm), QStringList{overwriteQuestion});
        QCOMPARE(FileBytes::read(a->attached("ricevuta.pdf")),
                 yes ? QByteArray("ricevuta nuova") : QByteArray("ricevuta di slot 1"));
        QCOMPARE(result, (Attachments{{{"ricevuta.pdf", "prima"}, {}, {"ricevuta.pdf", ""}}}));
    }

    // Anything but one file the user may copy is refused on entering, and dropping it anyway
    // changes nothing.
    void dropsOfAnythingElseAreRefused_data()
    {
        QTest::addColumn<QString>("drag");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("two files") << "two";
        QTest::newRow("a missing file") << "missing";
        QTest::newRow("a web address") << "web";
        QTest::newRow("text") << "text";
        QTest::newRow("a move only") << "move";
    }
    void dropsOfAnythingElseAreRefused()
    {
        QFETCH(QString, drag);
        const QString first = a->document("uno.pdf", "uno");
        const QString second = a->document("due.pdf", "due");
        QMimeData data;
        // Each row builds one kind of drag. "folder" is the folder holding the documents,
        // "missing" names a file that does not exist, and "move" is one valid file offered for
        // moving only.
        if (drag == "folder")
            data.setUrls({QUrl::fromLocalFile(QFileInfo(first).absolutePath())});
        else if (drag == "two")
            data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
        else if (drag == "missing")
            data.setUrls({QUrl::fromLocalFile(first + ".manca")});
        else if (drag == "web")
            data.setUrls({QUrl("https://example.com/uno.pdf")});
        else if (drag == "text")
            data.setText(first);
        else
            data.setUrls({QUrl::fromLocalFile(first)});
        // Every row offers copy or move except "move", which offers only a move, and a copy is
        // what attaching needs.
        const Qt::DropActions actions =
            drag == "move" ? Qt::MoveAction : Qt::CopyAction | Qt::MoveAction;

        const auto result =
            a->run({Attachments{{{"vecchio.pdf", "Vecchio"}, {}, {}}}}, [&](QDialog& window) {
                // Parts from the file edit, the description and the block background of slot 1
                // must all refuse.
                for (const char* part : {"txtFile01", "txtDesc01", "bkgAllegato01"}) {
                    const DragAndDrop::Outcome outcome =
                        DragAndDrop::drop(*control<QWidget>(window, part), data, actions);
                    QVERIFY2(!outcome.entered, part);
                    QVERIFY2(!outcome.dropped, part);
                }
                Attach::click(window, "btnApplica");
            });
        QCOMPARE(result, (Attachments{{{"vecchio.pdf", "Vecchio"}, {}, {}}}));
        // No refused drop creates the attachment folder.
        QVERIFY(!QFileInfo::exists(a->env.path("Documenti_Allegati")));
        // The only call is the window itself: no dialog and no question.
        QCOMPARE(a->env.dialogs.calls().size(), 1);
    }
};

QTEST_MAIN(TestTfrmAllegaCartella)
#include "tst_TfrmAllegaCartella.moc"
