#pragma once

#include "app/WindowSet.h"
#include "shell/HelpTexts.h"
#include "support/TestEnvironment.h"

#include <QObject>
#include <memory>

// What the tests of the two catalogue windows share: a fresh window set on its own program
// folder for each test, and no window left showing after it.
class CatalogueWindowTest : public QObject
{
    Q_OBJECT

protected:
    // The window under test and how the start window shows it.
    virtual QWidget& window() const = 0;
    virtual void present() const = 0;

    // The program folder sits one level down, so a file that escapes it would show.
    QString programFolder() const { return m_env->context.programFolder; }
    void openWindow() const;
    void click(const char* name) const;
    static QString label(const QWidget& owner, const char* name);
    // The help button opens the topic's help over the window, which stays.
    void checkHelpButton(HelpTopic topic) const;
    // Rows "Annulla" and "title-bar close" of a column byAnnulla, and the closing itself.
    static void addClosingRows();
    void closeBy(bool byAnnulla) const;

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<WindowSet> m_windows;

private slots:
    void init();
    void cleanup();
};
