#pragma once

#include <QWidget>

class WindowSet;
class QLabel;
class QLineEdit;
class QPushButton;

// The login window, the application's main window: asks for the access password.
class TfrmPassword : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmPassword(WindowSet& windows);

    // Shows the window in its designed form (centred or maximised); its show handler runs.
    void present();

    // Empties the password field and the working field, ready for a new attempt.
    void resetForRetry();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateOK();
    void cmdOKClick();
    void btnCambiaPasswordClick();

    WindowSet& m_windows;
    QLineEdit* m_txtPassword = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QLabel* m_lblMemory = nullptr;
};
