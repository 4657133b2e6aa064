/*
 * Drives the password-change window through a PasswordWindowsFixture the way a user would, opening
 * it from the login window's button before every test. Each test then checks the fixture's
 * recorded messages, the widgets' state and the bytes of the password store. Each test gets a
 * fresh fixture in init and loses it in cleanup, which also requires that no window is left
 * visible. Widgets are looked up by object name through small helpers on every use, and fill types
 * the three fields in the order old, new, confirmation. m_initialStore, read once the window is
 * active, is the baseline that shows refused or cancelled actions wrote nothing.
 */
#include "FileSizeLimit.h"
#include "PasswordWindowsFixture.h"
#include "security/Crypt.h"

#include <memory>

namespace {
// Exact texts of the change window's messages; the tests compare the recorded messages to these
// strings character for character.
const QString WrongOld = QStringLiteral("Attenzione: vecchia password errata.");
const QString NotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
    "reinserire entrambi i valori.");
const QString OutOfLimits = QStringLiteral(
    "Attenzione: la nuova password può contenere al massimo 255 caratteri e soltanto lettere, "
    "cifre e simboli dell'alfabeto latino occidentale.");
const QString Changed = QStringLiteral("Modifica della password completata con successo.");
const QString ChangeError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si "
    "consiglia di reinstallare il software.");
} // namespace

class TestTfrmCambiaPassword : public QObject
{
    Q_OBJECT

private slots:
    // Reached as the user does: from the login window's button.
    void init()
    {
        // A new fixture per test keeps store contents and window state from carrying over between
        // tests.
        m_fixture = std::make_unique<PasswordWindowsFixture>();
        m_fixture->login().present();
        click(control<QPushButton>(m_fixture->login(), u"btnCambiaPassword"_qs));
        QVERIFY(QTest::qWaitForWindowActive(&change()));
        // Read only after the window is active, so the baseline is the store as it stands with the
        // change window open.
        m_initialStore = m_fixture->storeBytes();
    }

    void cleanup()
    {
        // Destroying the fixture must leave every window it opened hidden, or the comparison below
        // fails.
        m_fixture.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    void designedForm()
    {
        QCOMPARE(change().windowTitle(), QStringLiteral(" Cambia password"));
        QCOMPARE(change().size(), QSize(411, 418));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(change().minimumSize(), change().maximumSize());
        // The title bar may offer neither a close button nor minimize or maximize buttons.
        QVERIFY(
            !(change().windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QVERIFY(showsArtwork(control<QWidget>(change(), u"imgLogo"_qs)));
        QCOMPARE(control<QPushButton>(change(), u"cmdEsci"_qs)->text(), QStringLiteral("Chiudi"));
        // OK starts disabled because all three fields are empty on opening.
        QVERIFY(!cmdOK()->isEnabled());
        for (const QString& name : {u"cmdEsci"_qs, u"cmdOK"_qs})
            QCOMPARE(control<QPushButton>(change(), name)->cursor().shape(),
                     Qt::PointingHandCursor);

        const QList<std::pair<QString, QString>> labels{
            {u"lblRigo05"_qs, u"Vecchia password:"_qs},
            {u"lblRigo06"_qs, u"Nuova password:"_qs},
            {u"lblRigo07"_qs, u"Conferma nuova password:"_qs}};
        for (const auto& [name, text] : labels)
            QCOMPARE(control<QLabel>(change(), name)->text(), text);
        for (QLineEdit* edit : {old(), fresh(), confirmation()}) {
            QCOMPARE(edit->size(), QSize(353, 22));
            QCOMPARE(edit->echoMode(), QLineEdit::Password);
        }
        for (const QString& name : {u"effPasswordOld"_qs, u"effPasswordNew"_qs, u"effConferma"_qs})
            QCOMPARE(control<QWidget>(change(), name)->size(), QSize(361, 30));
        QCOMPARE(control<QWidget>(change(), u"panContainer"_qs)->size(), QSize(385, 390));
    }

    void focusHighlightAndTabOrder()
    {
        // Focus starts on the old-password field.
        QCOMPARE(QApplication::focusWidget(), old());
        // Filled, so that the OK button takes its place in the order too.
        fill(u"a"_qs, u"b"_qs, u"c"_qs);
        const QStringList order{u"txtPasswordNew"_qs, u"txtConferma"_qs, u"cmdEsci"_qs, u"cmdOK"_qs,
                                u"txtPasswordOld"_qs};
        const QStringList highlights{u"effPasswordNew"_qs, u"effConferma"_qs, QString(), QString(),
                                     u"effPasswordOld"_qs};
        // Each Tab moves on from the current focus; after each step the only visible highlight
        // frame is the focused field's, and none shows while a button has focus.
        for (qsizetype i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
            for (const QString& name :
                 {u"effPasswordOld"_qs, u"effPasswordNew"_qs, u"effConferma"_qs})
                QCOMPARE(control<QWidget>(change(), name)->isVisible(), name == highlights[i]);
        }
    }

    void okNeedsThreeNonBlankFields_data()
    {
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("confirmText");
        QTest::addColumn<bool>("enabled");
        // Each row leaves one field blank, either with whitespace or with empty text, so OK is
        // enabled only when every field is non-blank after trimming.
        QTest::newRow("all filled") << "a"
                                    << "b"
                                    << "c" << true;
        QTest::newRow("old blank") << "  "
                                   << "b"
                                   << "c" << false;
        QTest::newRow("new empty") << "a"
                                   << ""
                                   << "c" << false;
        QTest::newRow("confirmation blank") << "a"
                                            << "b"
                                            << " " << false;
    }
    void okNeedsThreeNonBlankFields()
    {
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(QString, confirmText);
        QFETCH(bool, enabled);
        type(old(), oldText);
        type(fresh(), newText);
        type(confirmation(), confirmText);
        QCOMPARE(cmdOK()->isEnabled(), enabled);
    }

    void enterCyclesAndNeverSubmits()
    {
        // The old password matches the installation's store and the new fields agree, so only
        // Enter's behaviour keeps the change from happening.
        fill(u"fotogrammatico"_qs, u"nuova"_qs, u"nuova"_qs);
        const QList<QLineEdit*> cycle{fresh(), confirmation(), old(), fresh()};
        // Enter moves focus to new, confirmation, old and back to new, a loop over the three
        // fields that never lands on a button.
        for (QLineEdit* next : cycle) {
            pressEnter(QApplication::focusWidget());
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // No message, an untouched store and an intact old field show that Enter never submits,
        // even on a valid form.
        QVERIFY(m_fixture->messages().isEmpty());
        QCOMPARE(m_fixture->storeBytes(), m_initialStore);
        QCOMPARE(old()->text(), QStringLiteral("fotogrammatico"));
        QVERIFY(change().isVisible());
    }

    void wrongOldPasswordKeepsOtherFields_data()
    {
        QTest::addColumn<bool>("withStore");
        QTest::newRow("wrong word") << true;
        // With the store deleted, even the installation password is refused as a wrong old
        // password.
        QTest::newRow("store missing") << false;
    }
    void wrongOldPasswordKeepsOtherFields()
    {
        QFETCH(bool, withStore);
        if (!withStore)
            QVERIFY(QFile::remove(m_fixture->storePath()));
        // In the first row the text lacks the last four letters of the stored password.
        fill(withStore ? u"fotogramma"_qs : u"fotogrammatico"_qs, u"nuova"_qs, u"nuova"_qs);
        click(cmdOK());
        QCOMPARE(m_fixture->messages(), QStringList{WrongOld});
        // Only the old field is cleared and refocused; OK goes disabled because that field is now
        // empty.
        QCOMPARE(old()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), old());
        QCOMPARE(fresh()->text(), QStringLiteral("nuova"));
        QCOMPARE(confirmation()->text(), QStringLiteral("nuova"));
        QVERIFY(!cmdOK()->isEnabled());
        // A missing store stays missing: the refusal does not create the file, and storeBytes then
        // yields an empty array.
        QCOMPARE(QFile::exists(m_fixture->storePath()), withStore);
        QCOMPARE(m_fixture->storeBytes(), withStore ? m_initialStore : QByteArray());
    }

    void newPasswordRefused_data()
    {
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("confirmText");
        QTest::addColumn<QString>("message");
        // Both forms would be stored alike, yet the confirmation must repeat the letter case.
        QTest::newRow("case differs") << "nuova"
                                      << "Nuova" << NotConfirmed;
        QTest::newRow("different word") << "nuova"
                                        << "nuove" << NotConfirmed;
        // 256 characters is one past the 255-character limit stated in OutOfLimits.
        QTest::newRow("256 characters") << QString(256, u'x') << QString(256, u'x') << OutOfLimits;
        // The euro sign lies outside Latin-1, so the text is refused even though both fields
        // agree.
        QTest::newRow("beyond latin-1") << QString::fromUtf16(u"costa\u20ac")
                                        << QString::fromUtf16(u"costa\u20ac") << OutOfLimits;
    }
    void newPasswordRefused()
    {
        QFETCH(QString, newText);
        QFETCH(QString, confirmText);
        QFETCH(QString, message);
        fill(u"fotogrammatico"_qs, newText, confirmText);
        click(cmdOK());
        QCOMPARE(m_fixture->messages(), QStringList{message});
        // A refused new password clears both new fields and refocuses the first, but keeps the old
        // password typed.
        QCOMPARE(fresh()->text(), QString());
        QCOMPARE(confirmation()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), fresh());
        QCOMPARE(old()->text(), QStringLiteral("fotogrammatico"));
        QCOMPARE(m_fixture->storeBytes(), m_initialStore);
        QVERIFY(change().isVisible());
    }

    void successfulChangeReturnsToLogin_data()
    {
        QTest::addColumn<QString>("loginWith");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("new password, other case") << "NUOVA parola" << true;
        QTest::newRow("new password with blanks") << "  nuova PAROLA  " << true;
        QTest::newRow("old password") << "fotogrammatico" << false;
    }
    void successfulChangeReturnsToLogin()
    {
        QFETCH(QString, loginWith);
        QFETCH(bool, accepted);
        // The new text has blanks the confirmation lacks, and the old text differs in case from
        // the store; since the change succeeds, the confirmation is compared after trimming and
        // the old password regardless of case.
        fill(u"FotoGrammatico"_qs, u"  nuova parola "_qs, u"nuova parola"_qs);
        click(cmdOK());
        QCOMPARE(m_fixture->messages(), QStringList{Changed});
        // The store becomes an [Accesso] section whose Valore is the encryption of the trimmed,
        // upper-cased new password, with CRLF line ends.
        QCOMPARE(m_fixture->storeBytes(),
                 "[Accesso]\r\nValore=" + Crypt::EncryptText(u"NUOVA PAROLA").toLatin1() + "\r\n");
        QVERIFY(!change().isVisible());
        TfrmPassword& login = m_fixture->login();
        QVERIFY(QTest::qWaitForWindowActive(&login));
        auto* txtPassword = control<QLineEdit>(login, u"txtPassword"_qs);
        QCOMPARE(txtPassword->text(), QString());
        QCOMPARE(QApplication::focusWidget(), txtPassword);

        // Clears the dialogs recorded so far, among them the Changed notice, before the login
        // attempt whose messages are checked below.
        m_fixture->env.dialogs.clear();
        type(txtPassword, loginWith);
        pressEnter(txtPassword);
        // The login accepts any letter case and surrounding blanks, and the old password no longer
        // opens the start window; a refusal leaves a message.
        QCOMPARE(m_fixture->windows.avvio().isVisible(), accepted);
        QCOMPARE(m_fixture->messages().isEmpty(), accepted);
    }

    void chiudiWritesNothingAndEmptiesLogin()
    {
        // A failed login first leaves the login window's working field filled.
        change().hide();
        TfrmPassword& login = m_fixture->login();
        login.present();
        type(control<QLineEdit>(login, u"txtPassword"_qs), u"sbagliata"_qs);
        click(control<QPushButton>(login, u"cmdOK"_qs));
        // This pending text must be gone once Chiudi returns to the login window.
        type(control<QLineEdit>(login, u"txtPassword"_qs), u"in sospeso"_qs);
        click(control<QPushButton>(login, u"btnCambiaPassword"_qs));
        QVERIFY(QTest::qWaitForWindowActive(&change()));

        fill(u"fotogrammatico"_qs, u"nuova"_qs, u"nuova"_qs);
        click(control<QPushButton>(change(), u"cmdEsci"_qs));
        // Only the failed login's message is recorded: Chiudi shows nothing, even with all three
        // fields valid.
        QCOMPARE(m_fixture->messages(), QStringList{u"Attenzione: password errata."_qs});
        QCOMPARE(m_fixture->storeBytes(), m_initialStore);
        QVERIFY(!change().isVisible());
        QVERIFY(login.isVisible());
        QCOMPARE(control<QLineEdit>(login, u"txtPassword"_qs)->text(), QString());
    }

    void everyShowingStartsEmpty()
    {
        fill(u"a"_qs, u"b"_qs, u"c"_qs);
        // The reopened window is the same object returned by change(), so its fields must be
        // emptied on each showing.
        click(control<QPushButton>(change(), u"cmdEsci"_qs));
        click(control<QPushButton>(m_fixture->login(), u"btnCambiaPassword"_qs));
        QVERIFY(QTest::qWaitForWindowActive(&change()));
        for (QLineEdit* edit : {old(), fresh(), confirmation()})
            QCOMPARE(edit->text(), QString());
        QVERIFY(!cmdOK()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), old());
    }

    void storeFailureKeepsFieldsAndStore_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<bool>("diskFull");
        // Valore holds a character that is not hexadecimal, which makes the change fail.
        QTest::newRow("store not hexadecimal")
            << QByteArray("[Accesso]\r\nValore=18EF?A\r\n") << false;
        // An empty store column keeps the installation's store; only the size limit makes this row
        // fail.
        QTest::newRow("write refused") << QByteArray() << true;
    }
    void storeFailureKeepsFieldsAndStore()
    {
        QFETCH(QByteArray, store);
        QFETCH(bool, diskFull);
        if (!store.isEmpty())
            m_fixture->setStore(store);
        const QByteArray before = m_fixture->storeBytes();
        fill(u"fotogrammatico"_qs, u"nuova"_qs, u"nuova"_qs);
        {
            // Smaller than any store: the rewrite fails part-way.
            std::optional<FileSizeLimit> limit;
            // The limit exists only inside this block, so it is gone before storeBytes reads the
            // file below.
            if (diskFull)
                limit.emplace(16);
            click(cmdOK());
        }
        QCOMPARE(m_fixture->messages(), QStringList{ChangeError});
        // The store must read as before even though the write stopped part-way, and all three
        // fields keep their text for a retry.
        QCOMPARE(m_fixture->storeBytes(), before);
        QCOMPARE(old()->text(), QStringLiteral("fotogrammatico"));
        QCOMPARE(fresh()->text(), QStringLiteral("nuova"));
        QCOMPARE(confirmation()->text(), QStringLiteral("nuova"));
        QVERIFY(change().isVisible());
    }

private:
    // These helpers look each widget up by object name on every call, inside the fixture's change
    // window.
    TfrmCambiaPassword& change() const { return m_fixture->change(); }
    QLineEdit* old() const { return control<QLineEdit>(change(), u"txtPasswordOld"_qs); }
    QLineEdit* fresh() const { return control<QLineEdit>(change(), u"txtPasswordNew"_qs); }
    QLineEdit* confirmation() const { return control<QLineEdit>(change(), u"txtConferma"_qs); }
    QPushButton* cmdOK() const { return control<QPushButton>(change(), u"cmdOK"_qs); }

    void fill(const QString& oldText, const QString& newText, const QString& confirmText) const
    {
        type(old(), oldText);
        type(fresh(), newText);
        type(confirmation(), confirmText);
    }

    // Created in init and destroyed in cleanup, once per test.
    std::unique_ptr<PasswordWindowsFixture> m_fixture;
    // Tests compare the store against this to show that nothing was written.
    QByteArray m_initialStore;
};

QTEST_MAIN(TestTfrmCambiaPassword)
#include "tst_TfrmCambiaPassword.moc"
