/*
 * Tests the album-creation window, where a name is either typed key by key or set directly into
 * txtFile and then applied with btnApplica. Each test checks the dialog messages, the files in the
 * program folder, focus, and which windows are visible. The data-driven tests cover trimming,
 * names already in use regardless of extension case, names that clash only after trimming, unsafe
 * names, and names too long. Other tests cover the characters the field swallows, the length
 * limit, and the field being cleared on each new showing.
 */
#include "CatalogueTesting.h"
#include "CatalogueWindowTest.h"
#include "catalogue/ui/TfrmCreaAlbum.h"
#include "shell/ui/TfrmAvvio.h"
#include "support/FileBytes.h"

#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using CatalogueTesting::entries;
using Kind = ScriptedDialogs::Kind;

namespace {
const QString blankName = QStringLiteral(
    "Attenzione: per creare il nuovo archivio è necessario indicare il nome del nuovo album "
    "fotografico.");
const QString nameInUse = QStringLiteral(
    "Attenzione: il nome dell'album fotografico indicato è già stato utilizzato in "
    "precedenza.\r\n\r\nInserire un nome diverso oppure, se si desidera aprire un album "
    "fotografico già creato, premere il pulsante Apri album fotografico esistente.");
// The %1 is filled with the name of the existing file, as the data rows do with arg.
const QString sharedPhotos = QStringLiteral(
    "Attenzione: il nome indicato coincide, a meno di spazi all'inizio o alla fine, con quello "
    "dell'album fotografico esistente \"%1\", e i due album si sovrascriverebbero le foto a "
    "vicenda.\r\n\r\nInserire un nome diverso.");
const QString created = QStringLiteral(
    "Il file di archivio relativo al nuovo album fotografico è stato creato con "
    "successo.\r\n\r\nE' ora possibile visualizzarlo nell'elenco degli album fotografici "
    "esistenti.");
const QString unsafeName = QStringLiteral(
    "Attenzione: il nome dell'album fotografico non può contenere i caratteri / e \\, "
    "caratteri di controllo, né essere \".\" o \"..\".");
const QString nameTooLong = QStringLiteral(
    "Attenzione: il nome dell'album fotografico indicato è troppo lungo. Inserire un nome più "
    "breve.");
} // namespace

class TestTfrmCreaAlbum : public CatalogueWindowTest
{
    Q_OBJECT

private:
    TfrmCreaAlbum& window() const override { return m_windows->creaAlbum(); }
    void present() const override { m_windows->creaAlbum().present(); }
    QLineEdit* txtFile() const { return control<QLineEdit>(window(), "txtFile"); }
    // Key presses carrying the characters, as the keyboard sends them (Latin-1 included).
    void typeKeys(const QString& text) const
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, txtFile(), Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
    // setText bypasses key filtering, like pasting, so names the keyboard could not produce still
    // reach the window's checks.
    void create(const QString& name) const
    {
        txtFile()->setText(name);
        click("btnApplica");
    }
    void expectStillOpen(const QString& name) const
    {
        QVERIFY(window().isVisible());
        QVERIFY(!m_windows->avvio().isVisible());
        QCOMPARE(txtFile()->text(), name);
    }

private slots:
    void look()
    {
        openWindow();
        QCOMPARE(window().windowTitle(), " Pellicora 5.0 - Creazione album fotografico");
        QVERIFY(window().isMaximized());
        QCOMPARE(txtFile()->size(), QSize(742, 34));
        QCOMPARE(txtFile()->maxLength(), 250);
        QVERIFY(txtFile()->font().bold());
        for (const char* name : {"icoIcona04", "icoIstruzioni", "icoMano", "bkgFile", "icoDonna",
                                 "imgGuida", "btnAnnulla", "btnApplica"})
            QVERIFY2(control<QWidget>(window(), name)->isVisible(), name);
    }

    // A restore from minimised is no new opening.
    void restoreKeepsTheTypedName()
    {
        openWindow();
        txtFile()->setText("Vacan");
        window().showMinimized();
        window().showMaximized();
        QVERIFY(window().isVisible());
        QCOMPARE(txtFile()->text(), "Vacan");
    }

    void blankNameIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        // A name made only of blanks and a tab counts as empty once trimmed.
        QTest::newRow("blanks and controls") << " \t  ";
    }
    void blankNameIsRefused()
    {
        QFETCH(QString, typed);
        openWindow();
        create(typed);
        QCOMPARE(m_env->dialogs.messages(Kind::Warning), QStringList{blankName});
        QCOMPARE(m_env->dialogs.calls().size(), 1);
        // No file is created, and focus goes back to the field for correction.
        QCOMPARE(entries(programFolder()), QStringList());
        QCOMPARE(window().focusWidget(), txtFile());
        expectStillOpen(typed);
    }

    void createOrRefuse_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("createdFile"); // empty: refused
        QTest::addColumn<QString>("warning");
        // The blanks and tab at both ends are trimmed, so "  Vacanze \t" creates "Vacanze.alb".
        QTest::newRow("trimmed") << QStringList() << "  Vacanze \t"
                                 << "Vacanze.alb"
                                 << "";
        // A pasted '|' is accepted as part of the name.
        QTest::newRow("vertical bar pasted") << QStringList() << "A|B"
                                             << "A|B.alb"
                                             << "";
        // A name that differs only in letter case is treated as new and gets its own file.
        QTest::newRow("letter case differs") << QStringList{"Vacanze.alb"} << "vacanze"
                                             << "vacanze.alb"
                                             << "";
        // " Vacanze " trims to the name of the existing Vacanze.alb and is refused. The next row
        // shows the extension's case does not matter.
        QTest::newRow("in use") << QStringList{"Vacanze.alb"} << " Vacanze "
                                << "" << nameInUse;
        QTest::newRow("in use, extension case") << QStringList{"Mare.ALB"} << "Mare"
                                                << "" << nameInUse;
        // The existing " Lago .alb" has blanks around its stem, and once trimmed it equals "Lago",
        // so the warning quotes the existing file's name.
        QTest::newRow("photos of an album with blanks") << QStringList{" Lago .alb"} << "Lago"
                                                        << "" << sharedPhotos.arg(" Lago .alb");
        QTest::newRow("photos of an album with blanks, extension case")
            << QStringList{"Lago\t.ALB"} << "Lago"
            << "" << sharedPhotos.arg("Lago\t.ALB");
    }
    void createOrRefuse()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, typed);
        QFETCH(QString, createdFile);
        QFETCH(QString, warning);
        // Existing files are filled with 3 × 3548 bytes of 0x07, so a refusal can be shown to have
        // left them byte for byte unchanged.
        const QByteArray cards(3 * 3548, '\x07');
        for (const QString& file : existing)
            QVERIFY(FileBytes::write(programFolder() + file, cards));
        openWindow();
        create(typed);

        if (createdFile.isEmpty()) {
            QCOMPARE(m_env->dialogs.messages(Kind::Warning), QStringList{warning});
            QCOMPARE(m_env->dialogs.calls().size(), 1);
            QCOMPARE(entries(programFolder()), existing);
            // Every refused row has exactly one existing file, so first() is always present here.
            QCOMPARE(FileBytes::read(programFolder() + existing.first()), cards);
            expectStillOpen(typed);
            return;
        }
        const QString path = programFolder() + createdFile;
        QCOMPARE(m_env->dialogs.messages(Kind::Information), QStringList{created});
        QCOMPARE(m_env->dialogs.calls().size(), 1);
        QVERIFY(QFileInfo(path).isFile());
        // A new album is an empty file, and the window then closes back to the start window.
        QCOMPARE(QFileInfo(path).size(), 0);
        for (const QString& file : existing)
            QCOMPARE(FileBytes::read(programFolder() + file), cards);
        QVERIFY(!window().isVisible());
        QVERIFY(m_windows->avvio().isVisible());
    }

    void unsafeNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning");
        QTest::newRow("into a sub-folder") << "sotto/album" << unsafeName;
        QTest::newRow("out of the folder") << "../fuori" << unsafeName;
        QTest::newRow("reverse solidus") << "..\\fuori" << unsafeName;
        QTest::newRow("dot") << "." << unsafeName;
        QTest::newRow("dot dot") << ".." << unsafeName;
        // The string literal is split so the escape ends after 1b and the 'b' stays a separate
        // character.
        QTest::newRow("control character") << "a\x1b"
                                              "b"
                                           << unsafeName;
        QTest::newRow("NUL") << QString::fromUtf16(u"a\0b", 3) << unsafeName;
        // 200 characters is under the field's 250, but each 'è' takes two bytes in UTF-8, giving
        // 400 bytes, well past the 226-byte limit noted further down.
        QTest::newRow("too long for the file system") << QString(200, u'\u00e8') << nameTooLong;
    }
    void unsafeNameIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, warning);
        // The sotto folder exists, so "sotto/album" would have a real target. The later checks
        // prove nothing was written into it.
        QVERIFY(QDir().mkpath(programFolder() + "sotto"));
        // A snapshot of the parent folder, so "../fuori" writing outside the program folder would
        // be detected.
        const QStringList around = entries(m_env->folder.path());
        openWindow();
        create(name); // pasted: the field does not filter it
        QCOMPARE(m_env->dialogs.messages(Kind::Warning), QStringList{warning});
        QCOMPARE(m_env->dialogs.calls().size(), 1);
        QCOMPARE(entries(programFolder()), QStringList{"sotto"});
        QCOMPARE(entries(programFolder() + "sotto"), QStringList());
        QCOMPARE(entries(m_env->folder.path()), around);
        QCOMPARE(window().focusWidget(), txtFile());
        expectStillOpen(name);
    }

    void creationFailureReachesErrorReport()
    {
        // The program folder has gone: the file cannot be created.
        QVERIFY(QDir(programFolder()).removeRecursively());
        openWindow();
        create("Vacanze");
        QCOMPARE(m_env->dialogs.messages(Kind::Information), QStringList());
        QCOMPARE(m_env->dialogs.messages(Kind::Warning), QStringList());
        // Exactly one error message is shown, and it must name the full path of the file that
        // could not be created.
        const QStringList errors = m_env->dialogs.messages(Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith("Attenzione: ") &&
                     errors.first().contains(programFolder() + "Vacanze.alb"),
                 qPrintable(errors.first()));
        expectStillOpen("Vacanze");
    }

    void typedCharactersSwallowed()
    {
        openWindow();
        // Of these, only a, | and b get through. The quote, * / : < > ? \, the degree sign and the
        // accented letters are all dropped.
        typeKeys(QString::fromUtf16(u"a\"*/:<>?\\\u00b0\u00c7\u00d1\u00e7\u00f1|b"));
        QCOMPARE(txtFile()->text(), "a|b");
        // Characters composed through an input method are typed as well.
        QInputMethodEvent composed;
        // Characters committed through an input method are filtered too: from "çeñ" only the plain
        // 'e' remains.
        composed.setCommitString(QString::fromUtf16(u"\u00e7e\u00f1"));
        QApplication::sendEvent(txtFile(), &composed);
        QCOMPARE(txtFile()->text(), "a|be");
        // Return shows no dialog and leaves the window open, so it does not apply the name.
        QTest::keyClick(txtFile(), Qt::Key_Return);
        QCOMPARE(m_env->dialogs.calls().size(), 0);
        expectStillOpen("a|be");
    }

    // The field takes 250 characters, but the photo names of so long an album would not fit
    // in the file system: the longest name it keeps is 226 bytes.
    void nameLimitedTo250Characters()
    {
        openWindow();
        // Typing stops at 250 characters, so ten of the 260 x's are lost.
        typeKeys(QString(260, u'x'));
        QCOMPARE(txtFile()->text(), QString(250, u'x'));
        click("btnApplica");
        // The ASCII x's take one byte each, so the 250-character name is over the limit, while the
        // 226-character name set next is accepted.
        QCOMPARE(m_env->dialogs.messages(Kind::Warning), QStringList{nameTooLong});
        QCOMPARE(entries(programFolder()), QStringList());
        txtFile()->setText(QString(226, u'x'));
        click("btnApplica");
        QCOMPARE(m_env->dialogs.messages(Kind::Information), QStringList{created});
        QCOMPARE(entries(programFolder()), QStringList{QString(226, u'x') + ".alb"});
    }

    void closingReturnsToStart_data() { addClosingRows(); }
    void closingReturnsToStart()
    {
        QFETCH(bool, byAnnulla);
        openWindow();
        txtFile()->setText("Vacanze");
        closeBy(byAnnulla);
        QVERIFY(!window().isVisible());
        QVERIFY(m_windows->avvio().isVisible());
        // Leaving discards the typed name without creating a file or showing a dialog.
        QCOMPARE(entries(programFolder()), QStringList());
        QCOMPARE(m_env->dialogs.calls().size(), 0);
    }

    void everyShowingStartsEmpty()
    {
        openWindow();
        txtFile()->setText("Vacanze");
        // A successful creation hides the window. Opening it again must show an empty field with
        // focus on it.
        click("btnApplica");
        QVERIFY(!window().isVisible());
        m_windows->avvio().hide();
        openWindow();
        QCOMPARE(txtFile()->text(), QString());
        QCOMPARE(window().focusWidget(), txtFile());
    }

    // The help button must open the CreaAlbum topic.
    void helpButtonOpensHelp() { checkHelpButton(HelpTopic::CreaAlbum); }
};

QTEST_MAIN(TestTfrmCreaAlbum)
#include "tst_TfrmCreaAlbum.moc"
