#pragma once

#include <QWidget>

class WindowSet;

// The start window: create or open an album, help, about, the maker's banner and site, exit.
class TfrmAvvio : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmAvvio(WindowSet& windows);

    // Shows the window in its designed form (centred or maximised); its show handler runs.
    void present();

protected:
    // Closing the start window, by any means, ends the application.
    void closeEvent(QCloseEvent* event) override;

private:
    void creaClick();
    void apriClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();

    WindowSet& m_windows;
};
