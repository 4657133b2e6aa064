#pragma once

#include "kit/PersistentWindow.h"

class QLineEdit;
class QPushButton;

// The login window, the application's main window: asks for the access password.
class TfrmPassword : public PersistentWindow
{
    Q_OBJECT

public:
    explicit TfrmPassword(AppContext& context);

    // Empties the password field, ready for a new attempt.
    void resetForRetry();

signals:
    void loginAccepted();
    void changePasswordRequested();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateOK();
    void cmdOKClick();
    void btnCambiaPasswordClick();

    QLineEdit* m_txtPassword = nullptr;
    QPushButton* m_cmdOK = nullptr;
};
