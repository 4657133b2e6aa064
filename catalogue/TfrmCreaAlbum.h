#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class WindowSet;

class TfrmCreaAlbum : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmCreaAlbum(WindowSet& windows);

    // Shows the window in its designed form (centred or maximised); its show handler runs.
    void present();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btnApplicaClick();
    // Shows the warning and returns the focus to the name field.
    void refuse(const QString& warning);

    WindowSet& m_windows;
    QLineEdit* m_txtFile;
    QLabel* m_lblFile;
};
