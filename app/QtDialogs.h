/*
 * Implements every Dialogs service with real Qt widgets, each call blocking until the user
 * answers.
 */
#pragma once

#include "kit/Dialogs.h"

// The real message boxes, file dialogs and modal loop.
class QtDialogs : public Dialogs
{
public:
    void information(QWidget* owner, const QString& text) override;
    void warning(QWidget* owner, const QString& text) override;
    void error(QWidget* owner, const QString& text) override;
    // True unless the user answers No.
    bool confirm(QWidget* owner, const QString& text) override;
    void plain(QWidget* owner, const QString& text) override;
    QString openFileName(QWidget* owner, const FileDialogRequest& request) override;
    QStringList openFileNames(QWidget* owner, const FileDialogRequest& request) override;
    QString saveFileName(QWidget* owner, const FileDialogRequest& request) override;
    bool choosePrinter(QWidget* owner, QPrinter& printer) override;
    void runModal(QDialog& dialog) override;
};
