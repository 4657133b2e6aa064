/*
 * Drives the login window through a fresh PasswordWindowsFixture per test, checking its fixed
 * layout, its focus and tab order, and when OK is enabled. It also checks what happens on a wrong,
 * right or unreadable password and on the Esci and Cambia password buttons. Outcomes are read from
 * the fixture's recorded messages, the visibility of the login, start and change windows, and the
 * store file. submit lets each data row choose between Enter in the password field and a click on
 * OK, so both ways of confirming are checked alike.
 */
#include "PasswordWindowsFixture.h"
#include "security/Crypt.h"

#include <QSignalSpy>
#include <memory>

class TestTfrmPassword : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = std::make_unique<PasswordWindowsFixture>();
        login().present();
        // Waiting for activation makes the focus checks start from an active window.
        QVERIFY(QTest::qWaitForWindowActive(&login()));
    }

    void cleanup()
    {
        m_fixture.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    void designedForm()
    {
        QCOMPARE(login().windowTitle(), QStringLiteral(" Pellicora 5.0 - Autenticazione"));
        QCOMPARE(login().size(), QSize(388, 405));
        QCOMPARE(login().minimumSize(), login().maximumSize());
        QVERIFY(
            !(login().windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        // The window is centred on a 1920 by 1080 screen: (1920 - 388) / 2 = 766 and (1080 - 405)
        // / 2 = 337.
        QCOMPARE(login().pos(), QPoint((1920 - 388) / 2, (1080 - 405) / 2));

        QCOMPARE(control<QLabel>(login(), u"lblRigo05"_qs)->text(),
                 QStringLiteral("Immetti la password e premi OK."));
        QCOMPARE(txtPassword()->echoMode(), QLineEdit::Password);
        QCOMPARE(txtPassword()->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(txtPassword()->font().pointSize(), 14);
        QVERIFY(txtPassword()->font().bold());
        QVERIFY(!cmdOK()->isEnabled());
        QCOMPARE(control<QPushButton>(login(), u"cmdEsci"_qs)->text(), QStringLiteral("Esci"));
        QCOMPARE(control<QPushButton>(login(), u"btnCambiaPassword"_qs)->text(),
                 QStringLiteral("Cambia password"));
        for (const QString& name : {u"cmdOK"_qs, u"cmdEsci"_qs, u"btnCambiaPassword"_qs})
            QCOMPARE(control<QPushButton>(login(), name)->cursor().shape(), Qt::PointingHandCursor);

        // The highlight frame is 8 pixels larger each way than the 230 by 22 field it surrounds.
        const QList<std::pair<QString, QSize>> sizes{
            {u"shpSfondo"_qs, {344, 265}},   {u"imgLogo"_qs, {328, 160}},
            {u"shpTitolo"_qs, {328, 81}},    {u"effPassword"_qs, {238, 30}},
            {u"txtPassword"_qs, {230, 22}},  {u"cmdOK"_qs, {49, 33}},
            {u"cmdEsci"_qs, {146, 32}},      {u"btnCambiaPassword"_qs, {146, 32}},
            {u"panContainer"_qs, {360, 378}}};
        for (const auto& [name, size] : sizes)
            QCOMPARE(control<QWidget>(login(), name)->size(), size);
        QVERIFY(showsArtwork(control<QWidget>(login(), u"imgLogo"_qs)));
    }

    void focusAndTabOrder()
    {
        QCOMPARE(QApplication::focusWidget(), txtPassword());
        QVERIFY(effPassword()->isVisible());
        // One character enables OK; a disabled button cannot take focus and would drop out of the
        // tab order.
        type(txtPassword(), u"x"_qs);
        const QStringList order{u"cmdOK"_qs, u"cmdEsci"_qs, u"btnCambiaPassword"_qs,
                                u"txtPassword"_qs};
        // Tab runs OK, Esci, Cambia password and back to the field; the highlight frame shows only
        // while the field has focus.
        for (const QString& name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
            QCOMPARE(effPassword()->isVisible(), name == u"txtPassword"_qs);
        }
    }

    void okFollowsTrimmedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        // Enablement follows the trimmed text: blanks alone keep OK off, while blanks around a
        // letter do not.
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("letter") << "a" << true;
        QTest::newRow("letter within blanks") << "  a  " << true;
    }
    void okFollowsTrimmedText()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        type(txtPassword(), text);
        QCOMPARE(cmdOK()->isEnabled(), enabled);
        // Erasing everything must disable OK again, so the state follows every edit, not only the
        // first.
        txtPassword()->selectAll();
        QTest::keyClick(txtPassword(), Qt::Key_Backspace);
        QVERIFY(!cmdOK()->isEnabled());
    }

    void enterWithBlanksDoesNothing()
    {
        type(txtPassword(), u"   "_qs);
        // Enter on a blank-only field shows no message and leaves the blanks in place.
        pressEnter(txtPassword());
        QVERIFY(m_fixture->messages().isEmpty());
        QVERIFY(login().isVisible());
        QCOMPARE(txtPassword()->text(), QStringLiteral("   "));
    }

    void wrongPasswordIsRefused_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<bool>("withStore");
        QTest::newRow("OK") << false << true;
        QTest::newRow("Enter") << true << true;
        // With the store deleted even the installation password is refused, and the file is not
        // recreated.
        QTest::newRow("store missing") << false << false;
    }
    void wrongPasswordIsRefused()
    {
        QFETCH(bool, byEnter);
        QFETCH(bool, withStore);
        if (!withStore)
            QVERIFY(QFile::remove(m_fixture->storePath()));
        // The first two rows type the installation password without its last letter.
        type(txtPassword(), withStore ? u"fotogrammatic"_qs : u"fotogrammatico"_qs);
        submit(byEnter);
        QCOMPARE(m_fixture->messages(), QStringList{u"Attenzione: password errata."_qs});
        // A refusal empties the field, which also disables OK, and keeps focus there for a new
        // try.
        QCOMPARE(txtPassword()->text(), QString());
        QVERIFY(!cmdOK()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), txtPassword());
        QVERIFY(login().isVisible());
        QVERIFY(!m_fixture->windows.avvio().isVisible());
        QCOMPARE(QFile::exists(m_fixture->storePath()), withStore);
    }

    void rightPasswordOpensStartWindow_data()
    {
        QTest::addColumn<QString>("stored"); // empty: the installation's store
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("lower case, OK") << ""
                                        << "fotogrammatico" << false;
        QTest::newRow("mixed case with blanks, Enter") << ""
                                                       << "  FotoGrammatico " << true;
        QTest::newRow("stored with blanks and control characters around")
            << QStringView(u"\0 FOTOGRAMMATICO\t\x1f", 18).toString() << "fotogrammatico" << false;
    }
    void rightPasswordOpensStartWindow()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, byEnter);
        if (!stored.isEmpty())
            m_fixture->setStore("[Accesso]\r\nValore=" + Crypt::EncryptText(stored).toLatin1() +
                                "\r\n");
        type(txtPassword(), typed);
        submit(byEnter);
        QVERIFY(m_fixture->messages().isEmpty());
        QVERIFY(m_fixture->windows.avvio().isVisible());
        QVERIFY(!login().isVisible());
        // The typed text is left in the now hidden window.
        QCOMPARE(txtPassword()->text(), typed);
        // The deciphered password is kept nowhere in the window after the check.
        for (const QLabel* label : login().findChildren<QLabel*>())
            QVERIFY(!label->text().contains(u"FOTOGRAMMATICO"_qs));
    }

    void unreadableStoreKeepsTypedText()
    {
        // XY is not hexadecimal, so the stored value cannot be read.
        m_fixture->setStore("[Accesso]\r\nValore=18EFXY\r\n");
        type(txtPassword(), u"fotogrammatico"_qs);
        const QString readError = QStringLiteral(
            "Attenzione: si è verificato un errore durante la procedura di lettura della "
            "password. Si consiglia di reinstallare il software.");
        // Two clicks give two identical messages: the failure neither clears the field nor
        // disables OK.
        click(cmdOK());
        click(cmdOK());
        QCOMPARE(m_fixture->messages(), QStringList({readError, readError}));
        QCOMPARE(txtPassword()->text(), QStringLiteral("fotogrammatico"));
        QVERIFY(cmdOK()->isEnabled());
        QVERIFY(login().isVisible());
    }

    void esciEndsTheApplication()
    {
        // Esci must emit applicationEnded exactly once and hide the login window.
        QSignalSpy ended(&m_fixture->windows, &WindowSet::applicationEnded);
        click(control<QPushButton>(login(), u"cmdEsci"_qs));
        QCOMPARE(ended.count(), 1);
        QVERIFY(!login().isVisible());
    }

    void cambiaPasswordHandsOver()
    {
        // The handover shows the change window, hides the login window and shows no message.
        click(control<QPushButton>(login(), u"btnCambiaPassword"_qs));
        QVERIFY(m_fixture->change().isVisible());
        QVERIFY(!login().isVisible());
        QVERIFY(m_fixture->messages().isEmpty());
    }

private:
    TfrmPassword& login() const { return m_fixture->login(); }
    QLineEdit* txtPassword() const { return control<QLineEdit>(login(), u"txtPassword"_qs); }
    QPushButton* cmdOK() const { return control<QPushButton>(login(), u"cmdOK"_qs); }
    QWidget* effPassword() const { return control<QWidget>(login(), u"effPassword"_qs); }

    // Confirms either by Enter in the password field or by clicking OK.
    void submit(bool byEnter) const
    {
        if (byEnter)
            pressEnter(txtPassword());
        else
            click(cmdOK());
    }

    std::unique_ptr<PasswordWindowsFixture> m_fixture;
};

QTEST_MAIN(TestTfrmPassword)
#include "tst_TfrmPassword.moc"
