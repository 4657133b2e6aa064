/*
 * Tests the album-opening window by writing album files into the test environment, opening the
 * window through the base fixture, and driving the list and buttons the way a user does. Each test
 * then checks the rows in the list, the selection, the counter label, which windows are visible,
 * and the messages recorded by the scripted dialogs. The warning and confirmation texts are kept
 * as constants so every comparison checks the exact wording. Deletion tests script the
 * confirmation answer before clicking, because that answer is consumed while the click is being
 * handled.
 */
#include "CatalogueTesting.h"
#include "CatalogueWindowTest.h"
#include "catalogue/ui/TfrmApriAlbum.h"
#include "editor/ui/TfrmAlbum.h"
#include "shell/ui/TfrmAvvio.h"
#include "support/FileBytes.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

using Kind = ScriptedDialogs::Kind;

namespace {
// Expected for both Apri and Elimina when the list has no rows, as the rows of
// commandWithoutChoiceWarns show.
const QString emptyList =
    QStringLiteral("Attenzione: l'elenco non contiene nessun album fotografico.");
const QString nothingToOpen =
    QStringLiteral("Attenzione: selezionare dall'elenco l'album fotografico prima di premere il "
                   "pulsante Apri archivio.");
const QString nothingToDelete =
    QStringLiteral("Attenzione: selezionare dall'elenco l'album fotografico da eliminare prima "
                   "di premere il pulsante del cestino.");
// The paragraphs are separated by CRLF pairs, so the comparison only matches text that uses
// exactly that line ending.
const QString confirmDeletion = QStringLiteral(
    "Si sta per eliminare l'album fotografico selezionato. Si ricorda che il file eliminato non "
    "potrà essere recuperato.\r\n\r\nSi conferma l'eliminazione dell'archivio?");
const QString deleted = QStringLiteral("L'album fotografico è stato eliminato con successo.");
const QString notDeleted =
    QStringLiteral("Attenzione: non è stato possibile eliminare l'album fotografico selezionato.");
} // namespace

class TestTfrmApriAlbum : public CatalogueWindowTest
{
    Q_OBJECT

private:
    TfrmApriAlbum& window() const override { return m_windows->apriAlbum(); }
    void present() const override { m_windows->apriAlbum().present(); }
    // Found by object name on every call, so each check reads the live widget.
    QListWidget* list() const { return control<QListWidget>(window(), "lstFiles"); }
    void addAlbums(const QStringList& files) const
    {
        // Each file gets 3548 filler bytes, because only the names are checked here. QVERIFY
        // returns only from this helper, so a failed write is reported but the calling test keeps
        // running.
        for (const QString& file : files)
            QVERIFY(FileBytes::write(m_env->path(file), QByteArray(3548, 'c')));
    }
    // Returns the texts in row order, so comparisons against it also check the sorting the window
    // applies.
    QStringList listed() const
    {
        QStringList texts;
        for (int row = 0; row < list()->count(); ++row)
            texts << list()->item(row)->text();
        return texts;
    }
    // Picks an item with the mouse, as the user does.
    void choose(const QString& text) const
    {
        // The match must be exact and unique, so " Spazio.alb" and "Spazio.alb" are told apart.
        const QList<QListWidgetItem*> found = list()->findItems(text, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // Clicks the centre of the item's rectangle in viewport coordinates, so the selection
        // comes through the view's own mouse handling.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(found.first()).center());
        QCOMPARE(list()->selectedItems(), found);
    }
    // State of a freshly filled list: exactly these rows, nothing selected, and a counter built
    // from the count. For example, two files give "Sono stati creati 2 album fotografici.".
    void expectFilled(const QStringList& files) const
    {
        QCOMPARE(listed(), files);
        QVERIFY(list()->selectedItems().isEmpty());
        QCOMPARE(label(window(), "lblCreati"),
                 QString("Sono stati creati %1 album fotografici.").arg(files.size()));
    }
    // State after leaving this window: it and the editor are hidden, and the start window is
    // shown.
    void expectStart() const
    {
        QVERIFY(!window().isVisible());
        QVERIFY(!m_windows->album().isVisible());
        QVERIFY(m_windows->avvio().isVisible());
    }

private slots:
    void look()
    {
        // Read before openWindow, so the counter shows 0 before any listing has happened.
        QCOMPARE(label(window(), "lblCreati"), "Sono stati creati 0 album fotografici.");
        addAlbums({"Vacanze.alb"});
        openWindow();
        QCOMPARE(window().windowTitle(), " Pellicora 5.0 - Apertura album fotografico");
        QVERIFY(window().isMaximized());
        QCOMPARE(list()->size(), QSize(926, 298));
        // With sorting off in the view, the order seen in the data rows is the order in which the
        // window fills the list.
        QVERIFY(!list()->isSortingEnabled());
        const QFont itemFont = list()->item(0)->font();
        QCOMPARE(itemFont.family(), "Courier New");
        QCOMPARE(itemFont.pointSize(), 14);
        QCOMPARE(list()->item(0)->foreground().color(), QColor(Qt::black));
        for (const char* name : {"icoIcona04", "icoIstruzioni", "icoMano", "btnElimina", "imgGuida",
                                 "lblCreati", "btnAnnulla", "btnApri"})
            QVERIFY2(control<QWidget>(window(), name)->isVisible(), name);
    }

    void listsAlbumsOfTheFolder_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("expected");
        // Files without the .alb extension are left out, so this folder yields an empty list.
        QTest::newRow("none") << QStringList{"note.txt"} << QStringList();
        QTest::newRow("one") << QStringList{"Vacanze.alb"} << QStringList{"Vacanze.alb"};
        // The rows are sorted alphabetically without regard to case (alpha, Beta, gamma). The
        // extension also matches in any case, and each name keeps its original spelling.
        QTest::newRow("a-z case ignored")
            << QStringList{"Beta.alb", "gamma.ALB", "alpha.alb", "foto.jpg"}
            << QStringList{"alpha.alb", "Beta.alb", "gamma.ALB"};
    }
    void listsAlbumsOfTheFolder()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        addAlbums(files);
        openWindow();
        expectFilled(expected);
    }

    // A restore from minimised is no new opening.
    void restoreKeepsListAndChoice()
    {
        addAlbums({"Mare.alb", "Vacanze.alb"});
        openWindow();
        choose("Vacanze.alb");
        // Minimising and then maximising must not refill the list, so the item chosen earlier is
        // still selected.
        window().showMinimized();
        window().showMaximized();
        QCOMPARE(list()->selectedItems().size(), 1);
        QCOMPARE(list()->selectedItems().first()->text(), "Vacanze.alb");
    }

    void everyShowingRereadsTheFolder()
    {
        addAlbums({"Vacanze.alb"});
        openWindow();
        choose("Vacanze.alb");
        window().close();
        // An album file copied in from elsewhere.
        QVERIFY(QFile::copy(m_env->path("Vacanze.alb"), m_env->path("Copiato.alb")));
        m_windows->avvio().hide();
        openWindow();
        // The list is reread from disk: the copy appears, sorted ahead of Vacanze.alb, and the
        // earlier choice is dropped.
        expectFilled({"Copiato.alb", "Vacanze.alb"});
    }

    void commandWithoutChoiceWarns_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("warning");
        // With no rows, both buttons show the empty-list warning instead of the nothing-selected
        // one.
        QTest::newRow("open, empty list") << "btnApri" << QStringList() << emptyList;
        QTest::newRow("open, nothing selected")
            << "btnApri" << QStringList{"A.alb"} << nothingToOpen;
        QTest::newRow("delete, empty list") << "btnElimina" << QStringList() << emptyList;
        QTest::newRow("delete, nothing selected")
            << "btnElimina" << QStringList{"A.alb"} << nothingToDelete;
    }
    void commandWithoutChoiceWarns()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, files);
        QFETCH(QString, warning);
        addAlbums(files);
        openWindow();
        click(qPrintable(button));
        QCOMPARE(m_env->dialogs.messages(Kind::Warning), QStringList{warning});
        // The warning is the only dialog shown, and the list is left as it was.
        QCOMPARE(m_env->dialogs.calls().size(), 1);
        QVERIFY(window().isVisible());
        QVERIFY(!m_windows->album().isVisible());
        QCOMPARE(listed(), files);
    }

    void openHandsAlbumToEditor_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        // The name passed on is the file name without its extension. Blanks inside the name are
        // kept, and the extension is removed whatever its case.
        QTest::newRow("lower-case extension") << "Vacanze 2023.alb"
                                              << "Vacanze 2023";
        QTest::newRow("upper-case extension") << "Mare.ALB"
                                              << "Mare";
    }
    void openHandsAlbumToEditor()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        addAlbums({"Altro.alb", file});
        openWindow();
        choose(file);
        // The spy is attached after the choice, so it counts only the emission caused by Apri.
        QSignalSpy chosen(&m_windows->apriAlbum(), &TfrmApriAlbum::albumChosen);
        click("btnApri");
        QCOMPARE(m_env->dialogs.calls().size(), 0);
        QVERIFY(!window().isVisible());
        QVERIFY(!m_windows->avvio().isVisible());
        QVERIFY(m_windows->album().isVisible());
        QCOMPARE(chosen.count(), 1);
        // The signal carries the full path and the bare name, and the editor's lblNome shows that
        // name.
        QCOMPARE(chosen.first(), QVariantList({m_env->path(file), name}));
        QCOMPARE(label(m_windows->album(), "lblNome"), name);
    }

    void deleteAfterConfirmation_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void deleteAfterConfirmation()
    {
        QFETCH(bool, yes);
        addAlbums({"Mare.alb", "Vacanze.alb"});
        // A photo file named after the album is placed in Album_Fotografico. Deleting the album
        // must remove only the .alb file and leave this photo in place.
        const QString photo = m_env->path("Album_Fotografico/Vacanze_Foto_1.jpg");
        QVERIFY(QDir().mkpath(m_env->path("Album_Fotografico")));
        QVERIFY(FileBytes::write(photo, "jpeg"));
        openWindow();
        choose("Vacanze.alb");
        // Set before the click, because the confirmation is answered from this script while the
        // click is handled.
        m_env->dialogs.answerConfirm(yes);
        click("btnElimina");

        QCOMPARE(m_env->dialogs.messages(Kind::Confirm), QStringList{confirmDeletion});
        QCOMPARE(m_env->dialogs.messages(Kind::Information),
                 yes ? QStringList{deleted} : QStringList());
        QCOMPARE(m_env->dialogs.messages(Kind::Warning), QStringList());
        // The album file remains only when the answer was No, and the other album and the photo
        // survive either way.
        QCOMPARE(QFileInfo::exists(m_env->path("Vacanze.alb")), !yes);
        QVERIFY(QFileInfo::exists(m_env->path("Mare.alb")));
        QVERIFY(QFileInfo::exists(photo));
        QVERIFY(window().isVisible());
        // Yes refills the list with no selection. No leaves both rows in place and keeps the
        // choice.
        if (yes) {
            expectFilled({"Mare.alb"});
        } else {
            QCOMPARE(listed(), QStringList({"Mare.alb", "Vacanze.alb"}));
            QCOMPARE(list()->selectedItems().size(), 1);
        }
        window().close();
        expectStart();
    }

    void deletesExactlyTheChosenFile()
    {
        // Two names that differ only by a leading blank, so removing the wrong one would leave "
        // Spazio.alb" listed.
        addAlbums({" Spazio.alb", "Spazio.alb"});
        openWindow();
        choose(" Spazio.alb");
        m_env->dialogs.answerConfirm(true);
        click("btnElimina");
        QCOMPARE(m_env->dialogs.messages(Kind::Information), QStringList{deleted});
        expectFilled({"Spazio.alb"});
    }

    void deletionFailureWarnsAndRefills()
    {
        addAlbums({"Mare.alb", "Vacanze.alb"});
        openWindow();
        choose("Vacanze.alb");
        // Gone between the listing and the deletion.
        QVERIFY(QFile::remove(m_env->path("Vacanze.alb")));
        m_env->dialogs.answerConfirm(true);
        click("btnElimina");
        // The failure gives a warning instead of the success message, and the list is refilled
        // from disk, so the vanished row is gone.
        QCOMPARE(m_env->dialogs.messages(Kind::Warning), QStringList{notDeleted});
        QCOMPARE(m_env->dialogs.messages(Kind::Information), QStringList());
        expectFilled({"Mare.alb"});
        QVERIFY(window().isVisible());
    }

    // The data rows come from the base fixture and provide the byAnnulla column that closeBy
    // takes.
    void closingReturnsToStart_data() { addClosingRows(); }
    void closingReturnsToStart()
    {
        QFETCH(bool, byAnnulla);
        addAlbums({"Vacanze.alb"});
        openWindow();
        choose("Vacanze.alb");
        closeBy(byAnnulla);
        expectStart();
        // Leaving this way, even with an album chosen, shows no dialog.
        QCOMPARE(m_env->dialogs.calls().size(), 0);
    }

    // The help button must open the GestioneAlbum topic.
    void helpButtonOpensHelp() { checkHelpButton(HelpTopic::GestioneAlbum); }
};

QTEST_MAIN(TestTfrmApriAlbum)
#include "tst_TfrmApriAlbum.moc"
