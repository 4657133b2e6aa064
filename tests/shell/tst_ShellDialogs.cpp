/*
 * Tests the three shell dialogs (help, about and splash) that makeDialog builds from a Kind over a
 * TestEnvironment's context. The checks cover their fixed layout and fonts, where they appear on
 * screen, what their links hand to the scripted shell, how the link colour answers the mouse
 * button, and the help window that HelpWindow::open shows modally for a topic. Data functions feed
 * rows to the test slots through QTest columns, and addLinkRows is shared by two of them. After
 * every test, cleanup requires that no window is still visible, so each test hides whatever it
 * showed.
 */
#include "shell/ui/HelpWindow.h"
#include "shell/ui/TfrmGuida.h"
#include "shell/ui/TfrmInfo.h"
#include "shell/ui/TfrmSplash.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {
// Which of the three dialogs makeDialog builds; each data row carries one.
enum class Kind
{
    Guida,
    Info,
    Splash
};

// Sizes of named controls.
using ControlSizes = QMap<QString, QSize>;

// The link text's colour at rest; orange is its colour while the mouse button is held down on the
// link or on its icon.
const QColor darkBlue(0x00, 0x00, 0x8B);
const QColor orange(0xFF, 0xA5, 0x00);

// Builds a parentless dialog whose ownership passes to the caller. The final nullptr is reached
// only if kind holds a value outside the enum.
std::unique_ptr<QDialog> makeDialog(Kind kind, AppContext& context)
{
    switch (kind) {
    case Kind::Guida:
        return std::make_unique<TfrmGuida>(nullptr, context);
    case Kind::Info:
        return std::make_unique<TfrmInfo>(nullptr, context);
    case Kind::Splash:
        return std::make_unique<TfrmSplash>(nullptr, context);
    }
    return nullptr;
}

// Reads the text colour of the dialog's lnkWeb label from its palette. The mouse tests also read
// it after pressing the icon, so pressing the icon must recolour the text label too.
QColor linkColour(const QWidget& dialog)
{
    return control<QLabel>(dialog, QStringLiteral("lnkWeb"))->palette().color(QPalette::WindowText);
}

// The three dialogs with the link text and the icon beside it.
void addLinkRows()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("clicked");
    // Each dialog gives two rows, one clicking the text label and one clicking the icon beside it
    // (imgPDF, imgEmail, imgWeb), and both must act alike.
    QTest::newRow("help text") << Kind::Guida << "lnkWeb";
    QTest::newRow("help icon") << Kind::Guida << "imgPDF";
    QTest::newRow("about text") << Kind::Info << "lnkWeb";
    QTest::newRow("about icon") << Kind::Info << "imgEmail";
    QTest::newRow("splash text") << Kind::Splash << "lnkWeb";
    QTest::newRow("splash icon") << Kind::Splash << "imgWeb";
}
} // namespace

// HelpTopic and Kind are declared as metatypes so that QTest data columns and QFETCH can carry
// them.
Q_DECLARE_METATYPE(HelpTopic)
Q_DECLARE_METATYPE(Kind)

class TestShellDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and every data row, and fails while any window is still
    // visible.
    void cleanup() { QCOMPARE(visibleWindows(), QStringList()); }

    // For each dialog: the caption with its leading blank, the fixed client size, the sizes of
    // named controls, and the text of lnkWeb.
    void form_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<ControlSizes>("sizes");
        QTest::addColumn<QString>("linkText");
        QTest::newRow("help") << Kind::Guida << " Guida all'utilizzo del software"
                              << QSize(670, 572)
                              << ControlSizes{{"panContainer", {642, 540}},
                                              {"imgLogo", {587, 69}},
                                              {"txtGuida", {625, 350}},
                                              {"imgPDF", {27, 27}},
                                              {"btnChiudi", {161, 41}}}
                              << "Visualizza guida in formato PDF";
        QTest::newRow("about") << Kind::Info << " Informazioni su Pellicora 5.0" << QSize(473, 579)
                               << ControlSizes{{"imgLogo", {392, 54}},
                                               {"imgEmail", {23, 16}},
                                               {"btnChiudi", {161, 41}}}
                               << "info@example.org";
        QTest::newRow("splash") << Kind::Splash << " Pellicora 5.0 - © Pellicora, www.example.org"
                                << QSize(661, 467)
                                << ControlSizes{{"panContainer", {642, 448}},
                                                {"imgLogo", {625, 380}},
                                                {"imgWeb", {39, 36}},
                                                {"btnChiudi", {225, 36}}}
                                << "www.example.org";
    }
    void form()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(ControlSizes, sizes);
        QFETCH(QString, linkText);
        TestEnvironment env;
        const std::unique_ptr<QDialog> dialog = makeDialog(kind, env.context);
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->size(), client);
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        // There is no close button in the title bar, so btnChiudi is the way out.
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        for (auto size = sizes.cbegin(); size != sizes.cend(); ++size)
            QCOMPARE(control<QWidget>(*dialog, size.key())->size(), size.value());
        auto* link = control<QLabel>(*dialog, "lnkWeb");
        QCOMPARE(link->text(), linkText);
        QCOMPARE(link->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(link->font().pointSize(), 14);
        QVERIFY(link->font().underline());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(linkColour(*dialog), darkBlue);
        // Every picture finds its artwork.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Cannot open file")));
        // grab renders the dialog without showing it and loads every picture. A "Cannot open file"
        // warning during that render fails the test because of the failOnWarning set just before.
        dialog->grab();

        // Shown so that the click reaches the button. After Chiudi the dialog must be hidden and
        // must have asked the shell to open nothing.
        dialog->show();
        auto* chiudi = control<QPushButton>(*dialog, "btnChiudi");
        QCOMPARE(chiudi->text(), QStringLiteral("Chiudi"));
        QCOMPARE(chiudi->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(chiudi->font().pointSize(), 12);
        QTest::mouseClick(chiudi, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QVERIFY(env.shell.opened.isEmpty());
    }

    void placement()
    {
        TestEnvironment env;
        // On a scripted 1600x1000 screen, QRect::center of the screen is ((0+1599)/2, (0+999)/2) =
        // (799, 499), which is the point a centred dialog's geometry must report.
        env.screen.screenSize = QSize(1600, 1000);
        // The owner lies away from the centre of the scripted screen, inside the offscreen one.
        QWidget owner;
        // The owner's centre is (399, 299), well away from the scripted screen's centre. This lets
        // the two centring rules be told apart.
        owner.setGeometry(0, 0, 800, 600);
        owner.show();
        // Help and about: centred on the screen.
        for (Kind kind : {Kind::Guida, Kind::Info}) {
            // The geometry is checked without showing the dialog, so help and about must already
            // be centred once they are constructed.
            const std::unique_ptr<QDialog> dialog = makeDialog(kind, env.context);
            QCOMPARE(dialog->geometry().center(), QPoint(799, 499));
        }
        // Splash: centred over the window that opened it.
        TfrmSplash splash(&owner, env.context);
        splash.show();
        // The splash's centre may differ from the owner's centre by at most 2 pixels, counting x
        // and y together.
        QVERIFY((splash.geometry().center() - owner.geometry().center()).manhattanLength() <= 2);
        // Both windows are hidden before the test returns, so cleanup finds nothing visible.
        splash.hide();
        owner.hide();
    }

    void linkAction_data() { addLinkRows(); }
    void linkAction()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, clicked);
        TestEnvironment env;
        // A folder with blanks in its path: the guide's path must reach the shell quoted.
        const QString folder = env.path(QStringLiteral("Foto di famiglia")) + QDir::separator();
        // This context replaces env.context for this dialog only: it swaps in the new folder and
        // keeps env's dialogs, shell and screen.
        AppContext context{folder, env.dialogs, env.shell, env.screen};
        const std::unique_ptr<QDialog> dialog = makeDialog(kind, context);
        dialog->show();
        QTest::mouseClick(control<QWidget>(*dialog, clicked), Qt::LeftButton);

        // Help hands over the full guide path in double quotes; about hands over a quoted mailto
        // with subject and body; splash hands over the bare site address. The text row and the
        // icon row of a dialog expect the same single entry.
        const QMap<Kind, QString> expected{
            {Kind::Guida, '"' + folder + "Guida.pdf" + '"'},
            {Kind::Info, "\"mailto:info@example.org?subject=Software Pellicora 5.0&body=Salve, "
                         "desidererei avere le seguenti informazioni sul software in oggetto:\""},
            {Kind::Splash, "https://www.example.org"}};
        // Exactly one request per click; a second entry would mean the link was followed twice.
        QCOMPARE(env.shell.opened, QStringList{expected.value(kind)});
        // Whatever the shell makes of it, the dialog stays open.
        QVERIFY(dialog->isVisible());
        dialog->hide();
    }

    void linkAnswersTheMouseButton_data() { addLinkRows(); }
    // The press turns the link text orange and the release turns it dark blue again. The link is
    // followed only on a release over the control it was pressed on.
    void linkAnswersTheMouseButton()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, clicked);
        TestEnvironment env;
        const std::unique_ptr<QDialog> dialog = makeDialog(kind, env.context);
        dialog->show();
        auto* target = control<QWidget>(*dialog, clicked);
        QCOMPARE(target->cursor().shape(), Qt::PointingHandCursor);

        // Released away from where it went down: no click.
        QTest::mousePress(target, Qt::LeftButton);
        QCOMPARE(linkColour(*dialog), orange);
        // The release point (-20, -20) lies outside the widget, so this press and release do not
        // count as a click.
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(linkColour(*dialog), darkBlue);
        QVERIFY(env.shell.opened.isEmpty());

        // A press alone opens nothing; the release inside the control then follows the link
        // exactly once.
        QTest::mousePress(target, Qt::LeftButton);
        QCOMPARE(linkColour(*dialog), orange);
        QVERIFY(env.shell.opened.isEmpty());
        QTest::mouseRelease(target, Qt::LeftButton);
        QCOMPARE(linkColour(*dialog), darkBlue);
        QCOMPARE(env.shell.opened.size(), 1);

        // Made a double-click by a second press: it shows, but the link is not followed again.
        QTest::mousePress(target, Qt::LeftButton);
        QTest::mouseDClick(target, Qt::LeftButton);
        QCOMPARE(linkColour(*dialog), orange);
        QTest::mouseRelease(target, Qt::LeftButton);
        QCOMPARE(linkColour(*dialog), darkBlue);
        // The count stays at 1 from the earlier click.
        QCOMPARE(env.shell.opened.size(), 1);
        dialog->hide();
    }

    // One row for each of the four help topics.
    void helpWindowShowsTheTopic_data()
    {
        QTest::addColumn<HelpTopic>("topic");
        QTest::newRow("start") << HelpTopic::Avvio;
        QTest::newRow("create album") << HelpTopic::CreaAlbum;
        QTest::newRow("album management") << HelpTopic::GestioneAlbum;
        QTest::newRow("export") << HelpTopic::Esportazione;
    }
    // HelpWindow::open shows a TfrmGuida modally over owner. The script registered with onModal
    // runs during that showing, checks the title and the text for the topic, and closes the dialog
    // with Chiudi.
    void helpWindowShowsTheTopic()
    {
        QFETCH(HelpTopic, topic);
        TestEnvironment env;
        QWidget owner;
        // Set only inside the script. Without it, a modal showing that never happened would pass
        // silently.
        bool ran = false;
        env.dialogs.onModal([&](QDialog& dialog) {
            ran = true;
            QCOMPARE(dialog.metaObject()->className(), "TfrmGuida");
            QCOMPARE(dialog.parentWidget(), &owner);
            QCOMPARE(control<QLabel>(dialog, "lblTitolo")->text(), HelpTexts::title(topic));
            auto* memo = control<QPlainTextEdit>(dialog, "txtGuida");
            // The memo shows each "\r\n" as one line break.
            QCOMPARE(memo->toPlainText(),
                     HelpTexts::text(topic).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            QVERIFY(memo->isReadOnly());
            // The text wraps at the widget's width, so long lines of the help text need no
            // horizontal scrolling.
            QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QTest::mouseClick(control<QPushButton>(dialog, "btnChiudi"), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
        });
        HelpWindow::open(owner, env.context, topic);
        QVERIFY(ran);
        // The window is gone once the modal showing returns.
        QVERIFY(owner.findChildren<QDialog*>().isEmpty());
    }

    // The designed texts and fonts of a TfrmGuida built directly, before any topic is given to it.
    void helpWindowBeforeTheTopicIsSet()
    {
        TestEnvironment env;
        TfrmGuida guida(nullptr, env.context);
        // Polishing applies the style without showing the window, so font() and palette() report
        // the designed values.
        guida.ensurePolished();
        auto* title = control<QLabel>(guida, "lblTitolo");
        QCOMPARE(title->text(), QStringLiteral("Argomento della guida."));
        QCOMPARE(title->font(), QFont(QStringLiteral("Arial"), 16, QFont::Bold));
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0xDC, 0x14, 0x3C));
        auto* memo = control<QPlainTextEdit>(guida, "txtGuida");
        QVERIFY(memo->toPlainText().isEmpty());
        QCOMPARE(memo->font(), QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    }

private:
};

// Creates the application object and runs each private slot, together with its data rows, in order
// of declaration.
QTEST_MAIN(TestShellDialogs)
#include "tst_ShellDialogs.moc"
