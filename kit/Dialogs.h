#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QPrinter;
class QWidget;

// What a file dialog asks for. Filters are Qt filter strings ("Immagine JPEG (*.jpg *.jpeg)").
struct FileDialogRequest
{
    QString title;
    QStringList filters;
    QString fileName;      // preset name (save dialogs)
    QString defaultSuffix; // added to a name typed without an extension
};

// Every modal thing a window shows goes through this interface, so that tests can script
// the answers. Windows never call QMessageBox, QFileDialog or QDialog::exec themselves.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // OK and Cancel; the answer is not used.
    virtual void information(QWidget* owner, const QString& text) = 0;
    virtual void warning(QWidget* owner, const QString& text) = 0;
    virtual void error(QWidget* owner, const QString& text) = 0;
    // Yes and No; false only when the user answers No.
    virtual bool confirm(QWidget* owner, const QString& text) = 0;
    // OK only.
    virtual void plain(QWidget* owner, const QString& text) = 0;

    // The chosen path, or an empty string when the user cancels.
    virtual QString openFileName(QWidget* owner, const FileDialogRequest& request) = 0;
    // Several existing files at once; empty when the user cancels.
    virtual QStringList openFileNames(QWidget* owner, const FileDialogRequest& request) = 0;
    virtual QString saveFileName(QWidget* owner, const FileDialogRequest& request) = 0;

    // The printer dialog over printer, which comes preset with the default printer and the
    // document's paper; printing to a PDF file is offered too. False when the user cancels.
    virtual bool choosePrinter(QWidget* owner, QPrinter& printer) = 0;

    // Shows a dialog window modally and returns when it has closed.
    virtual void runModal(QDialog& dialog) = 0;
};
