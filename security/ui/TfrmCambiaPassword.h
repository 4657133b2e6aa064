#pragma once

#include "kit/PersistentWindow.h"

class QLineEdit;
class QPushButton;

// Replaces the access password: the current one, then the new one twice.
class TfrmCambiaPassword : public PersistentWindow
{
    Q_OBJECT

public:
    explicit TfrmCambiaPassword(AppContext& context);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateOK();
    void cmdOKClick();
    // Empties the new password and its confirmation, for both to be typed again.
    void retypeNewPassword();

    QLineEdit* m_txtPasswordOld = nullptr;
    QLineEdit* m_txtPasswordNew = nullptr;
    QLineEdit* m_txtConferma = nullptr;
    QPushButton* m_cmdOK = nullptr;
};
