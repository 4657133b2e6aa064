/*
 * Stands in for the program's dialogs. Each call is appended to m_calls, and each answer is taken
 * from its own queue, filled beforehand with answerConfirm, answerFile(s), onPrinter and onModal
 * in the order the code under test asks. An empty queue marks the test failed and returns a
 * cancel-like value, so nothing waits for a user. scriptDone is true once all four queues are used
 * up.
 */
#include "ScriptedDialogs.h"

#include <QDialog>
#include <QPrinter>
#include <QTest>

QStringList ScriptedDialogs::messages(Kind kind) const
{
    QStringList texts;
    for (const Call& call : m_calls)
        if (call.kind == kind)
            texts << call.text;
    return texts;
}

bool ScriptedDialogs::scriptDone() const
{
    return m_confirmAnswers.isEmpty() && m_fileAnswers.isEmpty() && m_modalScripts.isEmpty() &&
           m_printerScripts.isEmpty();
}

void ScriptedDialogs::message(Kind kind, const QString& text)
{
    m_calls.append({kind, text, {}});
    // The call is recorded before the watcher runs, so the watcher already finds it in calls().
    if (m_messageWatcher)
        m_messageWatcher(m_calls.constLast());
}

void ScriptedDialogs::information(QWidget*, const QString& text)
{
    message(Kind::Information, text);
}

void ScriptedDialogs::warning(QWidget*, const QString& text)
{
    message(Kind::Warning, text);
}

void ScriptedDialogs::error(QWidget*, const QString& text)
{
    message(Kind::Error, text);
}

void ScriptedDialogs::plain(QWidget*, const QString& text)
{
    message(Kind::Plain, text);
}

bool ScriptedDialogs::confirm(QWidget*, const QString& text)
{
    message(Kind::Confirm, text);
    // qFail records the failure without leaving this method, so a value is still returned: false,
    // as if declined.
    if (m_confirmAnswers.isEmpty()) {
        QTest::qFail("unexpected confirmation box", __FILE__, __LINE__);
        return false;
    }
    return m_confirmAnswers.dequeue();
}

QStringList ScriptedDialogs::fileAnswer(Kind kind, const FileDialogRequest& request)
{
    m_calls.append({kind, request.title, request});
    if (m_fileAnswers.isEmpty()) {
        QTest::qFail("unexpected file dialog", __FILE__, __LINE__);
        return {};
    }
    return m_fileAnswers.dequeue();
}

QString ScriptedDialogs::openFileName(QWidget*, const FileDialogRequest& request)
{
    // A cancelled dialog was queued as an empty list, whose value(0) is an empty string.
    return fileAnswer(Kind::OpenFile, request).value(0);
}

QStringList ScriptedDialogs::openFileNames(QWidget*, const FileDialogRequest& request)
{
    return fileAnswer(Kind::OpenFiles, request);
}

QString ScriptedDialogs::saveFileName(QWidget*, const FileDialogRequest& request)
{
    return fileAnswer(Kind::SaveFile, request).value(0);
}

void ScriptedDialogs::answerPrinter(const QString& pdfPath)
{
    onPrinter([pdfPath](QPrinter& printer) {
        // The closure holds its own copy of the path. An empty path makes the script return false,
        // which choosePrinter passes back as a cancel.
        if (pdfPath.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return true;
    });
}

bool ScriptedDialogs::choosePrinter(QWidget*, QPrinter& printer)
{
    m_calls.append({Kind::Printer, printer.docName(), {}});
    if (m_printerScripts.isEmpty()) {
        QTest::qFail("unexpected printer dialog", __FILE__, __LINE__);
        return false;
    }
    // The script's result becomes the dialog's answer.
    return m_printerScripts.dequeue()(printer);
}

void ScriptedDialogs::runModal(QDialog& dialog)
{
    m_calls.append({Kind::Modal, dialog.objectName(), {}});
    if (m_modalScripts.isEmpty()) {
        QTest::qFail("unexpected modal window", __FILE__, __LINE__);
        return;
    }
    // The dialog is shown while its script runs, as it would be on screen.
    dialog.show();
    m_modalScripts.dequeue()(dialog);
    // Hidden again so the dialog does not remain among visibleWindows() once runModal returns.
    dialog.hide();
}
