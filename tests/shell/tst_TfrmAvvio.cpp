/*
 * Tests the start window TfrmAvvio running inside a real WindowSet: its form, the hand-over to the
 * album windows, the dialogs it opens modally above itself, the web banner, and leaving the
 * application. StartFixture builds a TestEnvironment, the window set over its context and a
 * QSignalSpy on applicationEnded, then presents the start window. The fixture's destructor calls
 * hideAllWindows when each test ends. Modal dialogs run the scripts queued with
 * env.dialogs.onModal, and requests to the shell are recorded in env.shell.opened.
 */
#include "app/WindowSet.h"
#include "catalogue/ui/TfrmApriAlbum.h"
#include "catalogue/ui/TfrmCreaAlbum.h"
#include "shell/ui/TfrmAvvio.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {
// The link colour at rest, which every opening of a dialog must show again.
const QColor darkBlue(0x00, 0x00, 0x8B);

// A real window set over its own program folder, with the start window in front.
struct StartFixture
{
    // Members are built in declaration order: env first, then windows over env.context, then
    // ended, which spies on the finished window set.
    StartFixture() : windows(env.context), ended(&windows, &WindowSet::applicationEnded)
    {
        windows.avvio().present();
    }
    // Calls hideAllWindows before cleanup checks that no window is visible.
    ~StartFixture() { hideAllWindows(); }

    TfrmAvvio& avvio() { return windows.avvio(); }
    // Every clickable control, pictures included, is looked up as a QAbstractButton, so a picture
    // that is not a button fails here.
    void click(const QString& name)
    {
        QTest::mouseClick(control<QAbstractButton>(avvio(), name), Qt::LeftButton);
    }

    TestEnvironment env;
    WindowSet windows;
    QSignalSpy ended;
};
} // namespace

class TestTfrmAvvio : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(visibleWindows(), QStringList()); }

    void form()
    {
        StartFixture start;
        QCOMPARE(start.avvio().windowTitle(), QStringLiteral(" Pellicora 5.0"));
        QVERIFY(start.avvio().isVisible());
        // The start window opens maximised.
        QVERIFY(start.avvio().windowState() & Qt::WindowMaximized);
        // Every picture or button that reacts to clicks shows the pointing-hand cursor.
        const QStringList clickable{"imgInfo", "imgGuida", "imgCrea",      "btnCrea", "imgApri",
                                    "btnApri", "imgSito",  "imgCopyright", "imgEsci"};
        for (const QString& name : clickable)
            QCOMPARE(control<QWidget>(start.avvio(), name)->cursor().shape(),
                     Qt::PointingHandCursor);
        // The title icon and the subtitle are plain pictures and must not be buttons.
        for (const QString& name :
             {QStringLiteral("icoTitolo01"), QStringLiteral("imgSottotitolo")})
            QVERIFY(!qobject_cast<QAbstractButton*>(control<QWidget>(start.avvio(), name)));
        // Every picture finds its artwork.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Cannot open file")));
        // Renders the window so that every picture loads; a missing picture file raises the
        // warning that fails the test.
        start.avvio().grab();
    }

    // Both the picture and the button of a pair lead to the same album window.
    void handOver_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("next");
        QTest::newRow("create picture") << "imgCrea"
                                        << "TfrmCreaAlbum";
        QTest::newRow("create button") << "btnCrea"
                                       << "TfrmCreaAlbum";
        QTest::newRow("open picture") << "imgApri"
                                      << "TfrmApriAlbum";
        QTest::newRow("open button") << "btnApri"
                                     << "TfrmApriAlbum";
    }
    void handOver()
    {
        QFETCH(QString, clicked);
        QFETCH(QString, next);
        StartFixture start;
        start.click(clicked);
        // The static_cast gives both branches of the conditional the same pointer type.
        QWidget* shown = next == "TfrmCreaAlbum" ? static_cast<QWidget*>(&start.windows.creaAlbum())
                                                 : &start.windows.apriAlbum();
        QCOMPARE(shown->objectName(), next);
        QVERIFY(shown->isVisible());
        // The start window is hidden once the next window is showing.
        QVERIFY(!start.avvio().isVisible());
        // Hiding the start window for a hand-over is no reason to end the application.
        QCOMPARE(start.ended.count(), 0);
    }

    // Each row pairs a control on the start window with the dialog class it opens and that
    // dialog's link text.
    void dialogOpensAboveAndReturnsFresh_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QString>("linkText");
        QTest::newRow("about") << "imgInfo"
                               << "TfrmInfo"
                               << "info@example.org";
        QTest::newRow("splash") << "imgCopyright"
                                << "TfrmSplash"
                                << "www.example.org";
        QTest::newRow("help") << "imgGuida"
                              << "TfrmGuida"
                              << "Visualizza guida in formato PDF";
    }
    void dialogOpensAboveAndReturnsFresh()
    {
        QFETCH(QString, clicked);
        QFETCH(QString, dialogClass);
        QFETCH(QString, linkText);
        StartFixture start;
        int shown = 0;
        // The same script serves both showings. It checks the dialog's class and parent, and
        // checks that the start window stays visible underneath.
        auto script = [&](QDialog& dialog) {
            ++shown;
            QCOMPARE(dialog.metaObject()->className(), dialogClass.toLatin1());
            QCOMPARE(dialog.parentWidget(), &start.avvio());
            QVERIFY(start.avvio().isVisible());
            auto* link = control<QLabel>(dialog, "lnkWeb");
            QCOMPARE(link->text(), linkText);
            // Every opening starts from the designed state, whatever the last one left.
            QCOMPARE(link->palette().color(QPalette::WindowText), darkBlue);
            // When help is opened from the start window, it shows this title rather than the
            // designed placeholder.
            if (dialogClass == "TfrmGuida")
                QCOMPARE(control<QLabel>(dialog, "lblTitolo")->text(),
                         QStringLiteral("Uno sguardo a Pellicora 5.0."));
            // The press without a release leaves the link orange when Chiudi closes the dialog.
            // The second showing then checks dark blue again. This press must not reach the shell
            // either.
            QTest::mousePress(link, Qt::LeftButton);
            QTest::mouseClick(control<QPushButton>(dialog, "btnChiudi"), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
        };
        // Two scripts are queued, one for each click. Each click must show a dialog modally.
        start.env.dialogs.onModal(script);
        start.env.dialogs.onModal(script);
        start.click(clicked);
        // After the modal showing returns, no QDialog child is left under the start window, so the
        // next click builds a new one.
        QVERIFY(start.avvio().findChildren<QDialog*>().isEmpty());
        start.click(clicked);
        QCOMPARE(shown, 2);
        QVERIFY(start.avvio().findChildren<QDialog*>().isEmpty());
        QVERIFY(start.avvio().isVisible());
        QVERIFY(start.env.shell.opened.isEmpty());
        QCOMPARE(start.ended.count(), 0);
    }

    // The web banner hands the site's address to the shell without opening any dialog.
    void webBannerOpensTheSiteAndStays()
    {
        StartFixture start;
        start.click("imgSito");
        QCOMPARE(start.env.shell.opened, QStringList{"https://www.example.org"});
        QVERIFY(start.avvio().isVisible());
        // No modal dialog was shown.
        QVERIFY(start.env.dialogs.calls().isEmpty());
        QCOMPARE(start.ended.count(), 0);
        // Still usable: a second click opens the site again.
        start.click("imgSito");
        QCOMPARE(start.env.shell.opened.size(), 2);
    }

    void leavingEndsTheApplication_data()
    {
        // Leaving through the exit icon and closing the window must end the application in the
        // same way.
        QTest::addColumn<bool>("byExitIcon");
        QTest::newRow("exit icon") << true;
        QTest::newRow("closing the window") << false;
    }
    void leavingEndsTheApplication()
    {
        QFETCH(bool, byExitIcon);
        StartFixture start;
        if (byExitIcon)
            start.click("imgEsci");
        else
            QVERIFY(start.avvio().close());
        // applicationEnded is emitted exactly once by either path.
        QCOMPARE(start.ended.count(), 1);
        QVERIFY(start.env.dialogs.calls().isEmpty());
    }
};

QTEST_MAIN(TestTfrmAvvio)
#include "tst_TfrmAvvio.moc"
