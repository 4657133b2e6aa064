/*
 * Runs the change-password window: three masked edits for the old password, the new one and its
 * confirmation, with OK enabled only while all three are non-blank. cmdOKClick checks the old
 * password against the one in PasswordStore, then checks that the new password matches its
 * confirmation, then checks that the store can hold it. Only after all three checks pass does it
 * write the encrypted, normalised password. Each failed check shows its own message and clears
 * just the fields that must be typed again. Every non-spontaneous showing empties all three
 * fields, and Enter moves the focus around the edits instead of submitting.
 */
#include "security/ui/TfrmCambiaPassword.h"

#include "common/Logging.h"
#include "common/TextRules.h"
#include "kit/AppContext.h"
#include "kit/DesignedForm.h"
#include "kit/Dialogs.h"
#include "kit/GradientWidget.h"
#include "security/Crypt.h"
#include "security/PasswordStore.h"
#include "security/ui/PasswordWindowLook.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString WrongOldPassword = QStringLiteral("Attenzione: vecchia password errata.");
const QString NotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
    "reinserire entrambi i valori.");
const QString OutOfLimits = QStringLiteral(
    "Attenzione: la nuova password può contenere al massimo 255 caratteri e soltanto lettere, "
    "cifre e simboli dell'alfabeto latino occidentale.");
const QString Changed = QStringLiteral("Modifica della password completata con successo.");
const QString ChangeError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si "
    "consiglia di reinstallare il software.");

// Whitespace alone counts as blank, so "  " keeps OK disabled.
bool isBlank(const QLineEdit* edit)
{
    return TextRules::trimmed(edit->text()).isEmpty();
}
} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(AppContext& context)
    : PersistentWindow(context, Placement::Centred)
{
    using namespace PasswordWindowLook;
    setObjectName(QStringLiteral("TfrmCambiaPassword"));
    QWidget* panel =
        build(*this, QStringLiteral(" Cambia password"), QSize(411, 418), QSize(385, 390));

    GradientWidget* shpSfondo =
        shape(panel, QStringLiteral("shpSfondo"), DesignedForm::SteelBlue, QRect(8, 8, 369, 326));
    logo(shpSfondo, QStringLiteral(":/security/art/imgLogoCambiaPassword.svg"), QSize(353, 148));

    QLabel* lblRigo05 = label(shpSfondo, QStringLiteral("lblRigo05"),
                              QStringLiteral("Vecchia password:"), QRect(8, 162, 353, 18));
    m_txtPasswordOld = passwordEdit(shpSfondo, QStringLiteral("txtPasswordOld"),
                                    QStringLiteral("effPasswordOld"), QRect(8, 186, 353, 22));
    QLabel* lblRigo06 = label(shpSfondo, QStringLiteral("lblRigo06"),
                              QStringLiteral("Nuova password:"), QRect(8, 216, 353, 18));
    m_txtPasswordNew = passwordEdit(shpSfondo, QStringLiteral("txtPasswordNew"),
                                    QStringLiteral("effPasswordNew"), QRect(8, 240, 353, 22));
    QLabel* lblRigo07 = label(shpSfondo, QStringLiteral("lblRigo07"),
                              QStringLiteral("Conferma nuova password:"), QRect(8, 270, 353, 18));
    m_txtConferma = passwordEdit(shpSfondo, QStringLiteral("txtConferma"),
                                 QStringLiteral("effConferma"), QRect(8, 294, 353, 22));
    lblRigo05->setBuddy(m_txtPasswordOld);
    lblRigo06->setBuddy(m_txtPasswordNew);
    lblRigo07->setBuddy(m_txtConferma);

    QPushButton* cmdEsci =
        button(panel, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"), QRect(8, 346, 146, 32));
    m_cmdOK =
        button(panel, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(231, 346, 146, 32));
    // updateOK enables OK once all three edits hold non-blank text.
    m_cmdOK->setEnabled(false);

    setTabOrder(m_txtPasswordOld, m_txtPasswordNew);
    setTabOrder(m_txtPasswordNew, m_txtConferma);
    setTabOrder(m_txtConferma, cmdEsci);
    // Tab goes old, new, confirmation, then Chiudi, then OK.
    setTabOrder(cmdEsci, m_cmdOK);

    // Each edit is filtered and connected, so a change in any one of them re-evaluates OK.
    for (QLineEdit* edit : {m_txtPasswordOld, m_txtPasswordNew, m_txtConferma}) {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, &TfrmCambiaPassword::updateOK);
    }
    connect(m_cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmCambiaPassword::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Every showing starts afresh; a spontaneous one only restores the window on screen.
    if (event->spontaneous())
        return;
    m_txtPasswordOld->clear();
    m_txtPasswordNew->clear();
    m_txtConferma->clear();
    m_txtPasswordOld->setFocus();
}

bool TfrmCambiaPassword::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed only on the three edits, so any key release in them refreshes OK.
    if (event->type() == QEvent::KeyRelease)
        updateOK();
    // Enter moves along old -> new -> confirmation -> old and never submits.
    if (DesignedForm::isEnterPress(event)) {
        if (watched == m_txtPasswordOld)
            m_txtPasswordNew->setFocus();
        else if (watched == m_txtPasswordNew)
            m_txtConferma->setFocus();
        else
            m_txtPasswordOld->setFocus();
        // Returning true swallows Enter, so OK is reached only by clicking it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmCambiaPassword::updateOK()
{
    m_cmdOK->setEnabled(!isBlank(m_txtPasswordOld) && !isBlank(m_txtPasswordNew) &&
                        !isBlank(m_txtConferma));
}

void TfrmCambiaPassword::cmdOKClick()
{
    Dialogs& dialogs = context().dialogs;
    try {
        const PasswordStore store(context().programFolder);
        // The old password is checked first; when it is wrong, only that field is emptied and the
        // new ones are kept.
        if (!PasswordStore::matches(store.storedPassword(), m_txtPasswordOld->text())) {
            dialogs.plain(this, WrongOldPassword);
            m_txtPasswordOld->clear();
            m_txtPasswordOld->setFocus();
            return;
        }
        const QString newPassword = m_txtPasswordNew->text();
        // Both sides are trimmed, so "abc " and "abc" confirm each other, while the untrimmed text
        // goes on to canStore and normalised.
        if (TextRules::trimmed(newPassword) != TextRules::trimmed(m_txtConferma->text())) {
            dialogs.plain(this, NotConfirmed);
            retypeNewPassword();
            return;
        }
        // A password the cipher cannot give back would lock everybody out.
        if (!PasswordStore::canStore(newPassword)) {
            dialogs.plain(this, OutOfLimits);
            retypeNewPassword();
            return;
        }
        // Nothing is written until all three checks have passed.
        store.write(Crypt::EncryptText(PasswordStore::normalised(newPassword)));
    } catch (const std::exception& error) {
        // Only the exception text is logged; the user sees the general message and all fields keep
        // their contents.
        qCInfo(lcSecurity) << "changing the password:" << error.what();
        dialogs.plain(this, ChangeError);
        return;
    }
    dialogs.plain(this, Changed);
    // The next normal showing clears the fields, so closing leaves nothing that must be reset
    // here.
    close();
}

void TfrmCambiaPassword::retypeNewPassword()
{
    m_txtPasswordNew->clear();
    m_txtConferma->clear();
    // The old password stays filled, and the focus goes to the new one.
    m_txtPasswordNew->setFocus();
}
