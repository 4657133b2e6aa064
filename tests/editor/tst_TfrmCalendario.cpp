/*
 * Drives the date-picking dialog TfrmCalendario through scripted modal runs. Each test hands run()
 * a script that ScriptedDialogs plays against the dialog once it is shown, and run() returns the
 * dialog's own result, a date or nothing. The fixed day today is passed in as the dialog's current
 * date, so defaults and selections are checked against a known value. cleanup() runs after every
 * test and requires the script to have been played and no window to be left visible. The tests
 * cover layout, focus order, centring over an owner, Importa against Annulla, and which opener
 * lets Importa deliver a date.
 */
#include "editor/ui/TfrmCalendario.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QLabel>
#include <QTest>
#include <functional>

namespace {
// Passed to every dialog as its current day, so the untouched calendar is expected to return 20
// November 2024 rather than the machine's date.
const QDate today(2024, 11, 20);
}

class TestTfrmCalendario : public QObject
{
    Q_OBJECT

private:
    ScriptedDialogs m_dialogs;

    // The script must be registered before the dialog is built and run, because run() blocks in
    // the modal loop and only the script can close it. Opener defaults to DataAlbum, the only
    // opener these tests see Importa return a date for.
    std::optional<QDate> run(const std::function<void(QDialog&)>& script,
                             Opener opener = Opener::DataAlbum, QWidget* owner = nullptr)
    {
        m_dialogs.onModal(script);
        TfrmCalendario calendar(owner, m_dialogs, opener, today);
        return calendar.run();
    }
    static QCalendarWidget* calendar(QDialog& window)
    {
        return control<QCalendarWidget>(window, "calAppuntamenti");
    }
    static void click(QDialog& window, const char* name)
    {
        control<QAbstractButton>(window, name)->click();
    }

private slots:
    // Fails any test whose script was never played or that left a window showing, so a dialog that
    // did not close is caught here rather than in a later test.
    void cleanup()
    {
        QVERIFY(m_dialogs.scriptDone());
        QCOMPARE(visibleWindows(), QStringList());
    }

    void windowAsDesigned()
    {
        run([](QDialog& window) {
            QCOMPARE(window.windowTitle(), QStringLiteral(" Importazione data"));
            QCOMPARE(window.size(), QSize(253, 294));
            // Equal minimum and maximum sizes mean the user cannot resize the dialog.
            QCOMPARE(window.minimumSize(), window.maximumSize());
            QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(control<QWidget>(window, "panContainer")->size(), QSize(230, 266));
            const std::pair<const char*, QRect> places[] = {
                {"bkgCalendario", {12, 28, 206, 188}},
                {"calAppuntamenti", {24, 40, 182, 164}},
                {"btnAnnulla", {12, 224, 96, 28}},
                {"btnImportaData", {122, 224, 96, 28}},
            };
            for (const auto& [name, geometry] : places)
                QCOMPARE(control<QWidget>(window, name)->geometry(), geometry);
            QCOMPARE(control<QLabel>(window, "lblCampo001")->text(),
                     QStringLiteral("Importare una data:"));
            QCOMPARE(control<QAbstractButton>(window, "btnImportaData")->text(),
                     QStringLiteral("Importa"));

            // Italian month and day names, the week starting on Monday.
            QCalendarWidget* days = calendar(window);
            QCOMPARE(days->locale().language(), QLocale::Italian);
            QCOMPARE(days->firstDayOfWeek(), Qt::Monday);
            QCOMPARE(days->locale().standaloneMonthName(3), QStringLiteral("marzo"));

            // Focus starts inside the calendar, and Tab goes to Importa and then to Annulla, which
            // pins the tab order.
            QVERIFY(days->isAncestorOf(window.focusWidget()));
            QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
            QCOMPARE(window.focusWidget(), control<QWidget>(window, "btnImportaData"));
            QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
            QCOMPARE(window.focusWidget(), control<QWidget>(window, "btnAnnulla"));
            click(window, "btnAnnulla");
        });
    }

    void centredOverItsOwner()
    {
        QWidget owner;
        owner.setGeometry(100, 50, 1000, 700);
        run(
            [&](QDialog& window) {
                // The window's place is set before its frame is known: the frame's corner
                // and the window's size make the box that is centred.
                QCOMPARE(QRect(window.pos(), window.size()).center(), owner.geometry().center());
                click(window, "btnAnnulla");
            },
            Opener::DataAlbum, &owner);
    }

    void importWritesTheChosenDay_data()
    {
        QTest::addColumn<QDate>("chosen"); // invalid: the calendar is left alone
        QTest::addColumn<QDate>("imported");
        // An invalid chosen date means no selection is made, so the initial selection, today, is
        // what Importa returns.
        QTest::newRow("untouched gives today") << QDate() << today;
        QTest::newRow("5 March 2021") << QDate(2021, 3, 5) << QDate(2021, 3, 5);
    }
    void importWritesTheChosenDay()
    {
        QFETCH(QDate, chosen);
        QFETCH(QDate, imported);
        const auto result = run([&](QDialog& window) {
            QCOMPARE(calendar(window)->selectedDate(), today);
            if (chosen.isValid())
                calendar(window)->setSelectedDate(chosen);
            click(window, "btnImportaData");
            QVERIFY(!window.isVisible());
        });
        QCOMPARE(result, std::optional<QDate>(imported));
    }

    void cancelGivesNothing()
    {
        const auto result = run([](QDialog& window) {
            calendar(window)->setSelectedDate(QDate(2021, 3, 5));
            click(window, "btnAnnulla");
        });
        QVERIFY(!result);
    }

    // Opened for something else than the editor's date field, Importa does nothing.
    void onlyTheDateFieldGetsTheDate()
    {
        const auto result = run(
            [](QDialog& window) {
                click(window, "btnImportaData");
                // With the Album opener Importa leaves the dialog open, so Annulla is still needed
                // to end the modal run, and the result stays empty.
                QVERIFY(window.isVisible());
                click(window, "btnAnnulla");
            },
            Opener::Album);
        QVERIFY(!result);
    }
};

QTEST_MAIN(TestTfrmCalendario)
#include "tst_TfrmCalendario.moc"
