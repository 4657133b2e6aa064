#pragma once

#include "ScriptedDialogs.h"
#include "kit/AppContext.h"
#include "kit/Screen.h"
#include "kit/ShellOpen.h"

#include <QAbstractItemView>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class RecordingShell : public ShellOpen
{
public:
    void open(const QString& command) override { opened << command; }
    QStringList opened;
};

class FixedScreen : public Screen
{
public:
    QSize size() const override { return screenSize; }
    QSize screenSize{1920, 1080};
};

// A program folder of its own and the scripted platform services, for one test. The
// desktop's thumbnail cache is a temporary folder of its own too ($XDG_CACHE_HOME).
struct TestEnvironment
{
    TestEnvironment();

    QTemporaryDir cacheHome;
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    RecordingShell shell;
    FixedScreen screen;
    AppContext context;

    QString path(const QString& name) const { return context.dataPath(name); }
    QString thumbnails() const { return cacheHome.path() + QStringLiteral("/thumbnails"); }
};

// The objectNames of the top-level windows still showing: a test ends with none.
QStringList visibleWindows();
void hideAllWindows();

// Double-clicks a row of a list as the mouse does: a click, then the second press.
void doubleClickRow(QAbstractItemView& view, int row);

// The control of the given objectName; fails the test when it is missing.
template <typename T> T* control(const QWidget& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("missing control ") + name), __FILE__, __LINE__);
    return found;
}
