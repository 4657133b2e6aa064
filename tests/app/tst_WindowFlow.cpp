/*
 * Drives the six persistent windows of WindowSet along a user's road: login, password change,
 * creating and opening albums, saving a card, and closing windows. Each test gets a fresh
 * TestEnvironment with a store file copied in, plus a started WindowSet. Helpers find controls by
 * object name, type into edits and click buttons. After each hand-over, expectOnlyVisible checks
 * which window shows. cleanup destroys the windows first, then requires that no window is visible
 * and every scripted dialog was used, and only then drops the environment.
 */
#include "app/WindowSet.h"
#include "catalogue/ui/TfrmApriAlbum.h"
#include "catalogue/ui/TfrmCreaAlbum.h"
#include "editor/ui/TfrmAlbum.h"
#include "security/ui/TfrmCambiaPassword.h"
#include "security/ui/TfrmPassword.h"
#include "shell/ui/TfrmAvvio.h"
#include "storage/AlbumFile.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// The hand-overs between the six persistent windows, along the road a user takes.
class TestWindowFlow : public QObject
{
    Q_OBJECT

private:
    // The windows are built from this environment's context; cleanup resets windows before this.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<WindowSet> windows;

    QList<QWidget*> persistentWindows() const
    {
        return {&windows->password(),  &windows->avvio(),     &windows->cambiaPassword(),
                &windows->creaAlbum(), &windows->apriAlbum(), &windows->album()};
    }

    // Exactly one persistent window is visible at a time.
    void expectOnlyVisible(QWidget& expected) const
    {
        // Each window's visibility is compared with whether it is the expected one, so an extra
        // visible window fails, and so does a hidden expected one.
        for (QWidget* window : persistentWindows())
            QCOMPARE(window->isVisible(), window == &expected);
    }

    static void click(QWidget& window, const char* name)
    {
        auto* button = control<QAbstractButton>(window, QString::fromLatin1(name));
        QVERIFY(button);
        button->click();
    }

    static QString text(QWidget& window, const char* name)
    {
        // An edit is tried first, then a label; an unknown name gives an empty string, which the
        // tests compare with QString().
        if (auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(name)))
            return edit->text();
        auto* label = control<QLabel>(window, QString::fromLatin1(name));
        return label ? label->text() : QString();
    }

    static void type(QWidget& window, const char* name, const QString& value)
    {
        auto* edit = control<QLineEdit>(window, QString::fromLatin1(name));
        QVERIFY(edit);
        edit->setText(value);
    }

    void logIn()
    {
        // The text is typed with a blank on each side, and the start window still follows.
        type(windows->password(), "txtPassword", QStringLiteral(" Fotogrammatico "));
        click(windows->password(), "cmdOK");
        expectOnlyVisible(windows->avvio());
    }

    void createAlbum(const QString& name)
    {
        click(windows->avvio(), "btnCrea");
        expectOnlyVisible(windows->creaAlbum());
        type(windows->creaAlbum(), "txtFile", name);
        click(windows->creaAlbum(), "btnApplica");
        // Creating returns to the start window; it does not open the new album.
        expectOnlyVisible(windows->avvio());
    }

    void openAlbum(const QString& fileName)
    {
        click(windows->avvio(), "btnApri");
        expectOnlyVisible(windows->apriAlbum());
        auto* list = control<QListWidget>(windows->apriAlbum(), QStringLiteral("lstFiles"));
        QVERIFY(list);
        // Exactly one entry must match the whole file name, including its .alb extension.
        const QList<QListWidgetItem*> items = list->findItems(fileName, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        list->setCurrentItem(items.first());
        click(windows->apriAlbum(), "btnApri");
        expectOnlyVisible(windows->album());
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // The initial store is copied into the test folder under the name unins000.dll before the
        // windows start.
        QVERIFY(QFile::copy(QStringLiteral(PELLICORA_INITIAL_STORE), env->path("unins000.dll")));
        windows = std::make_unique<WindowSet>(env->context);
        windows->start();
    }

    void cleanup()
    {
        windows.reset();
        // Destroying the set must leave no window showing, and the dialog script must have been
        // used up.
        QCOMPARE(visibleWindows(), QStringList());
        QVERIFY(env->dialogs.scriptDone());
        env.reset();
    }

    void launchShowsOnlyTheLoginWindow()
    {
        expectOnlyVisible(windows->password());
        QVERIFY(windows->password().isWindow());
    }

    void loginAndChangePasswordHandOver()
    {
        click(windows->password(), "btnCambiaPassword");
        expectOnlyVisible(windows->cambiaPassword());
        click(windows->cambiaPassword(), "cmdEsci");
        expectOnlyVisible(windows->password());
        // Coming back from the password change leaves the password field empty.
        QCOMPARE(text(windows->password(), "txtPassword"), QString());
        logIn();
    }

    void createOpenEditAndReturn()
    {
        logIn();
        createAlbum(QStringLiteral("Mare"));
        // A freshly created album is an empty file.
        QCOMPARE(QFile(env->path("Mare.alb")).size(), 0);

        openAlbum(QStringLiteral("Mare.alb"));
        TfrmAlbum& editor = windows->album();
        QCOMPARE(text(editor, "lblNome"), QStringLiteral("Mare"));

        type(editor, "txtTitolo", QStringLiteral("Faro"));
        type(editor, "txtData", QStringLiteral("05/03/2024"));
        type(editor, "txtLocation", QStringLiteral("Capo Testa"));
        click(editor, "cmdSalva");
        QCOMPARE(text(editor, "lblPosizione"), QStringLiteral("1"));
        // One saved card grows the file to 3548 bytes, and its photo is stored as
        // <album>_Foto_<position>.jpg in Album_Fotografico.
        QCOMPARE(QFile(env->path("Mare.alb")).size(), 3548);
        QVERIFY(QFile::exists(env->path("Album_Fotografico/Mare_Foto_1.jpg")));

        click(editor, "cmdEsci");
        expectOnlyVisible(windows->avvio());
    }

    // Leaving the editor and opening another album shows an empty card with the new name.
    void secondAlbumStartsOnAnEmptyCard()
    {
        logIn();
        createAlbum(QStringLiteral("Monti"));
        createAlbum(QStringLiteral("Laghi"));
        openAlbum(QStringLiteral("Monti.alb"));
        type(windows->album(), "txtTitolo", QStringLiteral("Vetta"));
        // The editor is closed through its window rather than cmdEsci, and the start window still
        // follows.
        windows->album().close();
        expectOnlyVisible(windows->avvio());

        openAlbum(QStringLiteral("Laghi.alb"));
        QCOMPARE(text(windows->album(), "lblNome"), QStringLiteral("Laghi"));
        // Title and position are both empty, so nothing typed into Monti's card carries over to
        // Laghi.
        QCOMPARE(text(windows->album(), "txtTitolo"), QString());
        QCOMPARE(text(windows->album(), "lblPosizione"), QString());
    }

    void closingOpenAlbumWithoutChoiceReturnsToStart()
    {
        logIn();
        click(windows->avvio(), "btnApri");
        windows->apriAlbum().close();
        expectOnlyVisible(windows->avvio());
    }

    // The start window ends the run although the hidden login window still exists.
    void closingTheStartWindowEndsTheApplication()
    {
        QSignalSpy ended(windows.get(), &WindowSet::applicationEnded);
        logIn();
        windows->avvio().close();
        // The signal must fire exactly once for one close.
        QCOMPARE(ended.count(), 1);
    }

    void loginExitEndsTheApplication()
    {
        QSignalSpy ended(windows.get(), &WindowSet::applicationEnded);
        click(windows->password(), "cmdEsci");
        QCOMPARE(ended.count(), 1);
    }
};

QTEST_MAIN(TestWindowFlow)
#include "tst_WindowFlow.moc"
