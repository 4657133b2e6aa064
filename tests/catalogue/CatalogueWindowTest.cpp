/*
 * Implements the fixture shared by the catalogue-window tests. Each test gets a new environment
 * whose program folder is a Pellicora subfolder of the temporary folder, and a window set built on
 * that context. cleanup hides every window, requires none visible, then drops the set before the
 * environment. Subclasses supply window and present; these helpers open the window, click its
 * buttons and check its help dialog.
 */
#include "CatalogueWindowTest.h"

#include "CatalogueTesting.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QTest>

void CatalogueWindowTest::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_env->context.programFolder = m_env->folder.path() + "/Pellicora/";
    QVERIFY(QDir().mkpath(programFolder()));
    m_windows = std::make_unique<WindowSet>(m_env->context);
}

void CatalogueWindowTest::cleanup()
{
    hideAllWindows();
    QCOMPARE(visibleWindows(), QStringList());
    m_windows.reset();
    m_env.reset();
}

void CatalogueWindowTest::openWindow() const
{
    present();
    // This waits until the window is really exposed, so the mouse clicks sent by click reach it.
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
}

void CatalogueWindowTest::click(const char* name) const
{
    QTest::mouseClick(control<QAbstractButton>(window(), name), Qt::LeftButton);
}

QString CatalogueWindowTest::label(const QWidget& owner, const char* name)
{
    return control<QLabel>(owner, name)->text();
}

void CatalogueWindowTest::checkHelpButton(HelpTopic topic) const
{
    openWindow();
    QWidget* owner = nullptr;
    QString title;
    // The handler is set before the click; when the modal dialog opens, it records the dialog's
    // parent and title.
    m_env->dialogs.onModal([&](QDialog& dialog) {
        owner = dialog.parentWidget();
        title = label(dialog, "lblTitolo");
    });
    click("imgGuida");
    // The scripted handler must have run, or owner and title would still be empty.
    QVERIFY(m_env->dialogs.scriptDone());
    QCOMPARE(owner, &window());
    QCOMPARE(title, HelpTexts::title(topic));
    QVERIFY(window().isVisible());
}

void CatalogueWindowTest::addClosingRows()
{
    QTest::addColumn<bool>("byAnnulla");
    QTest::newRow("Annulla") << true;
    QTest::newRow("title-bar close") << false;
}

void CatalogueWindowTest::closeBy(bool byAnnulla) const
{
    if (byAnnulla)
        click("btnAnnulla");
    else
        window().close();
}
