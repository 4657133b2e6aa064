/*
 * Dialog, shell and screen services that do nothing, so a window can be opened and measured
 * without a user.
 */
#pragma once

#include "kit/Dialogs.h"
#include "kit/Screen.h"
#include "kit/ShellOpen.h"

// Services of a window that is only opened: nothing is asked, printed or opened.
class QuietServices : public Dialogs, public ShellOpen, public Screen
{
public:
    void information(QWidget*, const QString&) override {}
    void warning(QWidget*, const QString&) override {}
    void error(QWidget*, const QString&) override {}
    // Every question is answered No.
    bool confirm(QWidget*, const QString&) override { return false; }
    void plain(QWidget*, const QString&) override {}
    // Both file dialogs behave as if cancelled, returning an empty name.
    QString openFileName(QWidget*, const FileDialogRequest&) override { return {}; }
    QString saveFileName(QWidget*, const FileDialogRequest&) override { return {}; }
    // Printing is always declined.
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
    void runModal(QDialog&) override {}
    void open(const QString&) override {}
    // The screen is always 1920 by 1080, whatever the machine has.
    QSize size() const override { return {1920, 1080}; }
};
