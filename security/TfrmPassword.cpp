/*
 * Builds the login window from the PasswordWindowLook helpers and checks the typed password
 * against the one PasswordStore reads from the program folder. OK stays disabled until the field
 * holds something other than blanks, and Enter in the field works like OK. A match shows the start
 * window kept by WindowSet and hides this one; the change-password button shows that window and
 * hides this one too. Because closing this window ends the application, the handlers hide it and
 * never close it.
 */
#include "security/TfrmPassword.h"

#include "kit/AppContext.h"
#include "kit/Dialogs.h"
#include "kit/FormLook.h"
#include "kit/GradientWidget.h"
#include "common/TextRules.h"
#include "kit/WindowPlacement.h"
#include "app/WindowSet.h"
#include "security/PasswordStore.h"
#include "security/PasswordWindowLook.h"
#include "security/TfrmCambiaPassword.h"
#include "shell/TfrmAvvio.h"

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

TfrmPassword::TfrmPassword(WindowSet& windows) : m_windows(windows)
{
    using namespace PasswordWindowLook;
    setObjectName(QStringLiteral("TfrmPassword"));
    QWidget* panel = build(*this, QStringLiteral(" Pellicora 5.0 - Autenticazione"),
                           QSize(388, 405), QSize(360, 378));

    GradientWidget* shpSfondo =
        shape(panel, QStringLiteral("shpSfondo"), FormLook::SteelBlue, QRect(8, 8, 344, 265));
    logo(shpSfondo, QStringLiteral(":/security/art/imgLogoPassword.svg"), QSize(328, 160));

    GradientWidget* shpTitolo =
        shape(shpSfondo, QStringLiteral("shpTitolo"), LightBlue, QRect(8, 176, 328, 81));
    label(shpTitolo, QStringLiteral("lblRigo05"), QStringLiteral("Immetti la password e premi OK."),
          QRect(14, 8, 300, 20));
    m_txtPassword = passwordEdit(shpTitolo, QStringLiteral("txtPassword"),
                                 QStringLiteral("effPassword"), QRect(14, 44, 230, 22));
    m_cmdOK =
        button(shpTitolo, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(262, 38, 49, 33));
    // updateOK enables OK again once the trimmed password is non-empty.
    m_cmdOK->setEnabled(false);

    QPushButton* cmdEsci =
        button(panel, QStringLiteral("cmdEsci"), QStringLiteral("Esci"), QRect(8, 334, 146, 32));
    QPushButton* btnCambiaPassword =
        button(panel, QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia password"),
               QRect(206, 334, 146, 32));
    // The working field starts with its own name as text; cmdOKClick fills it with the stored
    // password and resetForRetry empties it.
    m_lblMemory = memoryField(panel);
    m_lblMemory->setText(QStringLiteral("lblMemory"));

    // Tab goes from the password to OK, then to Esci, then to Cambia password.
    setTabOrder(m_txtPassword, m_cmdOK);
    setTabOrder(m_cmdOK, cmdEsci);
    setTabOrder(cmdEsci, btnCambiaPassword);

    // The filter lets the window see key releases and Enter presses on the edit before the edit
    // handles them.
    m_txtPassword->installEventFilter(this);
    connect(m_txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::updateOK);
    connect(m_cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    // close() runs closeEvent, so Esci ends the application.
    connect(cmdEsci, &QPushButton::clicked, this, &QWidget::close);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
}

void TfrmPassword::present()
{
    WindowPlacement::showCentred(*this, m_windows.context().screen);
}

void TfrmPassword::resetForRetry()
{
    m_txtPassword->clear();
    m_lblMemory->clear();
    m_txtPassword->setFocus();
}

void TfrmPassword::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Focus is set on every showing, including when the window comes back after another one hid
    // it, so typing can start at once.
    m_txtPassword->setFocus();
}

// The login window is the main window: closing it ends the run.
void TfrmPassword::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_windows.endApplication();
}

bool TfrmPassword::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtPassword) {
        // Key releases refresh OK as well as textChanged does.
        if (event->type() == QEvent::KeyRelease)
            updateOK();
        // Enter submits a non-blank password and never reaches anything else.
        if (PasswordWindowLook::isEnterPress(event)) {
            if (!TextRules::trimmed(m_txtPassword->text()).isEmpty())
                cmdOKClick();
            // Enter is swallowed even when the password is blank, so a blank Enter does nothing at
            // all.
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
    // Any std::exception while building the store or reading it shows the read error and leaves
    // the typed password in place.
    try {
        const PasswordStore store(m_windows.context().programFolder);
        m_lblMemory->setText(store.storedPassword());
        accepted = PasswordStore::matches(m_lblMemory->text(), m_txtPassword->text());
    } catch (const std::exception&) {
        m_windows.context().dialogs.plain(this, ReadError);
        return;
    }
    if (accepted) {
        m_windows.avvio().present();
        // Hidden rather than closed, because closeEvent would end the application.
        hide();
        return;
    }
    m_windows.context().dialogs.plain(this, WrongPassword);
    // Clearing the field fires textChanged, which disables OK again.
    m_txtPassword->clear();
    m_txtPassword->setFocus();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    m_windows.cambiaPassword().present();
    // Hidden, not closed, for the same reason as after a successful login.
    hide();
}
