/*
 * Sets up one test's folders and services, with helpers that act on top-level windows and list
 * views.
 */
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>

TestEnvironment::TestEnvironment()
    : context{QDir::toNativeSeparators(folder.path()) + QDir::separator(), dialogs, shell, screen}
{
    // Set for the whole process and any child it starts.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
}

QStringList visibleWindows()
{
    QStringList names;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            names << window->objectName();
    return names;
}

void hideAllWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
}

void doubleClickRow(QAbstractItemView& view, int row)
{
    const QPoint at = view.visualRect(view.model()->index(row, 0)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
}
