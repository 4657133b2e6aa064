#pragma once

#include <QWidget>

class WindowSet;
class QLabel;
class QLineEdit;
class QPushButton;

// Replaces the access password: the current one, then the new one twice.
class TfrmCambiaPassword : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmCambiaPassword(WindowSet& windows);

    // Shows the window in its designed form (centred or maximised); its show handler runs.
    void present();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateOK();
    void cmdOKClick();
    // Empties the new password and its confirmation, for both to be typed again.
    void retypeNewPassword();

    WindowSet& m_windows;
    QLineEdit* m_txtPasswordOld = nullptr;
    QLineEdit* m_txtPasswordNew = nullptr;
    QLineEdit* m_txtConferma = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QLabel* m_lblMemory = nullptr;
};
