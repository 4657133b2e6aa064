#pragma once

#include "kit/Dialogs.h"

#include <QList>
#include <QQueue>
#include <functional>

class QDialog;
class QPrinter;

// Dialogs for tests: every call is recorded; answers come from a script. A question, a file
// dialog or a modal window the script did not expect fails the test instead of blocking it.
class ScriptedDialogs : public Dialogs
{
public:
    enum class Kind
    {
        Information,
        Warning,
        Error,
        Confirm,
        Plain,
        OpenFile,
        OpenFiles,
        SaveFile,
        Printer,
        Modal
    };

    struct Call
    {
        Kind kind;
        // Message text, the file dialog's title, the printer's document name or the dialog's
        // objectName.
        QString text;
        FileDialogRequest request;
    };

    using ModalScript = std::function<void(QDialog&)>;
    // Chooses on the printer as the user would; false cancels.
    using PrinterScript = std::function<bool(QPrinter&)>;

    void answerConfirm(bool yes) { m_confirmAnswers.enqueue(yes); }
    // empty = cancel
    void answerFile(const QString& path)
    {
        m_fileAnswers.enqueue(path.isEmpty() ? QStringList() : QStringList{path});
    }
    void answerFiles(const QStringList& paths) { m_fileAnswers.enqueue(paths); }
    void onModal(ModalScript script) { m_modalScripts.enqueue(std::move(script)); }
    void onPrinter(PrinterScript script) { m_printerScripts.enqueue(std::move(script)); }
    // The printer dialog answered with printing to the PDF file at path; empty cancels.
    void answerPrinter(const QString& pdfPath);
    // Called with the message text whenever a message box is shown, while it is "open".
    void onMessage(std::function<void(const Call&)> watcher)
    {
        m_messageWatcher = std::move(watcher);
    }

    const QList<Call>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }
    // The texts of the message boxes of one kind, in order.
    QStringList messages(Kind kind) const;
    // True when the script was used up.
    bool scriptDone() const;

    void information(QWidget* owner, const QString& text) override;
    void warning(QWidget* owner, const QString& text) override;
    void error(QWidget* owner, const QString& text) override;
    bool confirm(QWidget* owner, const QString& text) override;
    void plain(QWidget* owner, const QString& text) override;
    QString openFileName(QWidget* owner, const FileDialogRequest& request) override;
    QStringList openFileNames(QWidget* owner, const FileDialogRequest& request) override;
    QString saveFileName(QWidget* owner, const FileDialogRequest& request) override;
    bool choosePrinter(QWidget* owner, QPrinter& printer) override;
    void runModal(QDialog& dialog) override;

private:
    void message(Kind kind, const QString& text);
    QStringList fileAnswer(Kind kind, const FileDialogRequest& request);

    QList<Call> m_calls;
    QQueue<bool> m_confirmAnswers;
    QQueue<QStringList> m_fileAnswers;
    QQueue<ModalScript> m_modalScripts;
    QQueue<PrinterScript> m_printerScripts;
    std::function<void(const Call&)> m_messageWatcher;
};
