#include "shell/HelpWindow.h"
#include "shell/TfrmGuida.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

Q_DECLARE_METATYPE(HelpTopic)

namespace {
const QColor darkBlue(0x00, 0x00, 0x8B);
const QColor orange(0xFF, 0xA5, 0x00);

QColor linkColour(const QWidget& dialog)
{
    return control<QLabel>(dialog, QStringLiteral("lnkWeb"))->palette().color(QPalette::WindowText);
}
} // namespace

class TestShellDialogs : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(noneVisible()); }

    void helpWindowShowsTheTopic_data()
    {
        QTest::addColumn<HelpTopic>("topic");
        QTest::newRow("start") << HelpTopic::Avvio;
        QTest::newRow("create album") << HelpTopic::CreaAlbum;
        QTest::newRow("album management") << HelpTopic::GestioneAlbum;
        QTest::newRow("export") << HelpTopic::Esportazione;
    }
    void helpWindowShowsTheTopic()
    {
        QFETCH(HelpTopic, topic);
        TestEnvironment env;
        QWidget owner;
        bool ran = false;
        env.dialogs.onModal([&](QDialog& dialog) {
            ran = true;
            QCOMPARE(dialog.metaObject()->className(), "TfrmGuida");
            QCOMPARE(dialog.parentWidget(), &owner);
            QCOMPARE(dialog.windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
            QCOMPARE(dialog.size(), QSize(670, 572));
            QCOMPARE(control<QLabel>(dialog, "lblTitolo")->text(), HelpTexts::title(topic));
            auto* memo = control<QPlainTextEdit>(dialog, "txtGuida");
            // The memo shows each "\r\n" as one line break.
            QCOMPARE(memo->toPlainText(),
                     HelpTexts::text(topic).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            QVERIFY(memo->isReadOnly());
            QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QTest::mouseClick(control<QPushButton>(dialog, "btnChiudi"), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        });
        HelpWindow::open(owner, env.context, topic);
        QVERIFY(ran);
        // The window is gone once the modal showing returns.
        QVERIFY(owner.findChildren<QDialog*>().isEmpty());
    }

    void helpTitleBeforeTheTopicIsSet()
    {
        TestEnvironment env;
        TfrmGuida guida(nullptr, env.context);
        QCOMPARE(control<QLabel>(guida, "lblTitolo")->text(),
                 QStringLiteral("Argomento della guida."));
        QVERIFY(control<QPlainTextEdit>(guida, "txtGuida")->toPlainText().isEmpty());
    }

    void guideLinkOpensTheQuotedPath_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::newRow("text") << "lnkWeb";
        QTest::newRow("icon") << "imgPDF";
    }
    void guideLinkOpensTheQuotedPath()
    {
        QFETCH(QString, clicked);
        TestEnvironment env;
        const QString folder = env.path(QStringLiteral("Foto di famiglia")) + QDir::separator();
        AppContext context{folder, env.dialogs, env.shell, env.screen};
        TfrmGuida guida(nullptr, context);
        guida.show();
        QTest::mouseClick(control<QWidget>(guida, clicked), Qt::LeftButton);
        QCOMPARE(env.shell.opened, QStringList{'"' + folder + "Guida.pdf" + '"'});
        QVERIFY(guida.isVisible());
        guida.hide();
    }

    void linkTurnsOrangeWhileHeld_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::newRow("text") << "lnkWeb";
        QTest::newRow("icon") << "imgPDF";
    }
    void linkTurnsOrangeWhileHeld()
    {
        QFETCH(QString, pressed);
        TestEnvironment env;
        TfrmGuida guida(nullptr, env.context);
        guida.show();
        auto* target = control<QWidget>(guida, pressed);
        QCOMPARE(linkColour(guida), darkBlue);
        QTest::mousePress(target, Qt::LeftButton);
        QCOMPARE(linkColour(guida), orange);
        QVERIFY(env.shell.opened.isEmpty());
        QTest::mouseRelease(target, Qt::LeftButton);
        QCOMPARE(linkColour(guida), darkBlue);
        QCOMPARE(env.shell.opened.size(), 1);
        guida.hide();
    }

    void releaseAwayFromTheLinkOpensNothing()
    {
        TestEnvironment env;
        TfrmGuida guida(nullptr, env.context);
        guida.show();
        auto* link = control<QWidget>(guida, "lnkWeb");
        QTest::mousePress(link, Qt::LeftButton);
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(linkColour(guida), darkBlue);
        QVERIFY(env.shell.opened.isEmpty());
        guida.hide();
    }

private:
    static bool noneVisible()
    {
        for (const QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                return false;
        return true;
    }
};

QTEST_MAIN(TestShellDialogs)
#include "tst_ShellDialogs.moc"
