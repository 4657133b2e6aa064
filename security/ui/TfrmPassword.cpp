/*
 * Builds the login window and checks the typed password against the one PasswordStore reads from
 * the program folder. Instead of opening other windows itself, it emits loginAccepted or
 * changePasswordRequested and hides, leaving the next step to whatever is connected to those
 * signals. OK stays disabled while the field is blank, and Enter in the field acts like OK. A
 * wrong password shows a message and empties the field; a failed read logs the error and shows a
 * read-error message.
 */
#include "security/ui/TfrmPassword.h"

#include "common/Logging.h"
#include "common/TextRules.h"
#include "kit/AppContext.h"
#include "kit/DesignedForm.h"
#include "kit/Dialogs.h"
#include "kit/GradientWidget.h"
#include "security/PasswordStore.h"
#include "security/ui/PasswordWindowLook.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString WrongPassword = QStringLiteral("Attenzione: password errata.");
const QString ReadError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. Si "
    "consiglia di reinstallare il software.");
} // namespace

TfrmPassword::TfrmPassword(AppContext& context) : PersistentWindow(context, Placement::Centred)
{
    using namespace PasswordWindowLook;
    setObjectName(QStringLiteral("TfrmPassword"));
    QWidget* panel = build(*this, QStringLiteral(" Pellicora 5.0 - Autenticazione"),
                           QSize(388, 405), QSize(360, 378));

    GradientWidget* shpSfondo =
        shape(panel, QStringLiteral("shpSfondo"), DesignedForm::SteelBlue, QRect(8, 8, 344, 265));
    logo(shpSfondo, QStringLiteral(":/security/art/imgLogoPassword.svg"), QSize(328, 160));

    GradientWidget* shpTitolo =
        shape(shpSfondo, QStringLiteral("shpTitolo"), LightBlue, QRect(8, 176, 328, 81));
    QLabel* lblRigo05 =
        label(shpTitolo, QStringLiteral("lblRigo05"),
              QStringLiteral("Immetti la password e premi OK."), QRect(14, 8, 300, 20));
    m_txtPassword = passwordEdit(shpTitolo, QStringLiteral("txtPassword"),
                                 QStringLiteral("effPassword"), QRect(14, 44, 230, 22));
    // The label's buddy is the edit, which ties the prompt to the field it describes.
    lblRigo05->setBuddy(m_txtPassword);
    m_cmdOK =
        button(shpTitolo, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(262, 38, 49, 33));
    // updateOK enables OK once the trimmed password is non-empty.
    m_cmdOK->setEnabled(false);

    QPushButton* cmdEsci =
        button(panel, QStringLiteral("cmdEsci"), QStringLiteral("Esci"), QRect(8, 334, 146, 32));
    QPushButton* btnCambiaPassword =
        button(panel, QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia password"),
               QRect(206, 334, 146, 32));

    setTabOrder(m_txtPassword, m_cmdOK);
    setTabOrder(m_cmdOK, cmdEsci);
    setTabOrder(cmdEsci, btnCambiaPassword);

    // The filter sees key releases and Enter presses on the edit before the edit handles them.
    m_txtPassword->installEventFilter(this);
    connect(m_txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::updateOK);
    connect(m_cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &QWidget::close);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
}

void TfrmPassword::resetForRetry()
{
    m_txtPassword->clear();
    m_txtPassword->setFocus();
}

void TfrmPassword::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Focus is set on every showing, so typing can start straight away when the window comes back.
    m_txtPassword->setFocus();
}

bool TfrmPassword::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtPassword) {
        // Key releases refresh OK in addition to textChanged.
        if (event->type() == QEvent::KeyRelease)
            updateOK();
        // Enter submits a non-blank password and never reaches anything else.
        if (DesignedForm::isEnterPress(event)) {
            if (!TextRules::trimmed(m_txtPassword->text()).isEmpty())
                cmdOKClick();
            // Enter is swallowed even when the field is blank, so a blank Enter does nothing.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmPassword::updateOK()
{
    m_cmdOK->setEnabled(!TextRules::trimmed(m_txtPassword->text()).isEmpty());
}

void TfrmPassword::cmdOKClick()
{
    bool accepted = false;
    try {
        // The deciphered password lives only as long as the comparison.
        const QString stored = PasswordStore(context().programFolder).storedPassword();
        accepted = PasswordStore::matches(stored, m_txtPassword->text());
    } catch (const std::exception& error) {
        // Only the exception text goes to the log, never the typed or stored password.
        qCInfo(lcSecurity) << "reading the password store:" << error.what();
        context().dialogs.plain(this, ReadError);
        return;
    }
    if (accepted) {
        emit loginAccepted();
        // The window is hidden, not closed, so it can be shown again and reset with resetForRetry.
        hide();
        return;
    }
    context().dialogs.plain(this, WrongPassword);
    // Clearing the field fires textChanged, which disables OK again.
    m_txtPassword->clear();
    m_txtPassword->setFocus();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    emit changePasswordRequested();
    // The window is hidden after the signal, leaving the change-password window to whatever
    // receives it.
    hide();
}
