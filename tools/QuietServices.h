#pragma once

#include "kit/Dialogs.h"
#include "kit/Screen.h"
#include "kit/ShellOpen.h"

// The platform services of a run with nobody at the screen (the guide's pictures, the
// benchmarks): nothing is asked, shown modally, printed or opened, and the screen has the
// size given.
class QuietServices : public Dialogs, public ShellOpen, public Screen
{
public:
    explicit QuietServices(QSize screen) : m_screen(screen) {}

    void information(QWidget*, const QString&) override {}
    void warning(QWidget*, const QString&) override {}
    void error(QWidget*, const QString&) override {}
    bool confirm(QWidget*, const QString&) override { return false; }
    void plain(QWidget*, const QString&) override {}
    QString openFileName(QWidget*, const FileDialogRequest&) override { return {}; }
    QStringList openFileNames(QWidget*, const FileDialogRequest&) override { return {}; }
    QString saveFileName(QWidget*, const FileDialogRequest&) override { return {}; }
    void runModal(QDialog&) override {}
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }

    void open(const QString&) override {}

    QSize size() const override { return m_screen; }

private:
    QSize m_screen;
};
