/*
 * Shows the program's message boxes, file dialogs, print dialog and modal dialogs, with Italian
 * titles and captions. Every message box goes through showBox, and every file dialog goes through
 * runFileDialog. Each box and dialog is built on the stack, run with exec(), and destroyed when
 * the call returns. Only the confirmation and the printer choice return the user's answer; the
 * other boxes ignore which button was pressed.
 */
#include "app/QtDialogs.h"

#include "app/FileDialogFilters.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Blocks until the box closes and returns the button that closed it.
QMessageBox::StandardButton showBox(QWidget* owner, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, owner);
    // Application-modal, so no other window of the program takes input while the box is open.
    box.setWindowModality(Qt::ApplicationModal);
    // Italian captions whatever translations the system has.
    const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Cancel, "Annulla"},
        {QMessageBox::Yes, "Sì"},
        {QMessageBox::No, "No"}};
    // button() returns null for a caption whose button is not in the set, so only the buttons on
    // show are renamed; for example, plain() renames only OK.
    for (const auto& [button, caption] : captions)
        if (QAbstractButton* shown = box.button(button))
            shown->setText(QString::fromUtf8(caption));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Returns the chosen paths, or an empty list when the dialog is not accepted.
QStringList runFileDialog(QWidget* owner, const FileDialogRequest& request,
                          QFileDialog::AcceptMode mode, QFileDialog::FileMode files)
{
    QFileDialog dialog(owner, request.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(files);
    // Sets the filters and selects the first one before the requested file name is selected.
    FileDialogFilters::offer(dialog, request.filters);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Keeps the dialog's file model writable, which the ReadOnly option would prevent.
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace

void QtDialogs::information(QWidget* owner, const QString& text)
{
    // Ok and Cancel are both offered, but the answer is discarded.
    showBox(owner, QMessageBox::Information, QStringLiteral("Informazione"), text,
            QMessageBox::Ok | QMessageBox::Cancel);
}

void QtDialogs::warning(QWidget* owner, const QString& text)
{
    showBox(owner, QMessageBox::Warning, QStringLiteral("Attenzione"), text,
            QMessageBox::Ok | QMessageBox::Cancel);
}

void QtDialogs::error(QWidget* owner, const QString& text)
{
    showBox(owner, QMessageBox::Critical, QStringLiteral("Errore"), text,
            QMessageBox::Ok | QMessageBox::Cancel);
}

bool QtDialogs::confirm(QWidget* owner, const QString& text)
{
    // Any result other than No counts as consent.
    return showBox(owner, QMessageBox::Question, QStringLiteral("Conferma"), text,
                   QMessageBox::Yes | QMessageBox::No) != QMessageBox::No;
}

void QtDialogs::plain(QWidget* owner, const QString& text)
{
    showBox(owner, QMessageBox::NoIcon, QStringLiteral("Pellicora"), text, QMessageBox::Ok);
}

QString QtDialogs::openFileName(QWidget* owner, const FileDialogRequest& request)
{
    // value(0) turns a cancelled dialog's empty list into an empty string.
    return runFileDialog(owner, request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile)
        .value(0);
}

QStringList QtDialogs::openFileNames(QWidget* owner, const FileDialogRequest& request)
{
    return runFileDialog(owner, request, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
}

QString QtDialogs::saveFileName(QWidget* owner, const FileDialogRequest& request)
{
    // Like openFileName: an empty string when the dialog is cancelled.
    return runFileDialog(owner, request, QFileDialog::AcceptSave, QFileDialog::AnyFile).value(0);
}

bool QtDialogs::choosePrinter(QWidget* owner, QPrinter& printer)
{
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("Stampa"));
    // Without a printer the user still gets the pages, as a PDF file.
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    // A range of pages stays within the document's.
    if (printer.toPage() > 0)
        dialog.setMinMax(1, printer.toPage());
    // True only when the dialog is accepted; the printer then holds the user's settings.
    return dialog.exec() == QDialog::Accepted;
}

// Runs the dialog modally and ignores its result; the caller reads whatever the dialog left
// behind.
void QtDialogs::runModal(QDialog& dialog)
{
    dialog.exec();
}
