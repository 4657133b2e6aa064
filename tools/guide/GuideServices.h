#pragma once

#include "kit/Dialogs.h"
#include "kit/Screen.h"
#include "kit/ShellOpen.h"

// The platform services of a run that only pictures the windows: nothing is asked, shown
// modally or opened, and the screen is the size the windows are designed for.
class GuideServices : public Dialogs, public ShellOpen, public Screen
{
public:
    void information(QWidget*, const QString&) override {}
    void warning(QWidget*, const QString&) override {}
    void error(QWidget*, const QString&) override {}
    bool confirm(QWidget*, const QString&) override { return false; }
    void plain(QWidget*, const QString&) override {}
    QString openFileName(QWidget*, const FileDialogRequest&) override { return {}; }
    QString saveFileName(QWidget*, const FileDialogRequest&) override { return {}; }
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
    void runModal(QDialog&) override {}

    void open(const QString&) override {}

    QSize size() const override { return {1016, 713}; }
};
