#pragma once

#include "kit/PersistentWindow.h"

// The start window: create or open an album, help, about, the maker's banner and site, exit.
class TfrmAvvio : public PersistentWindow
{
    Q_OBJECT

public:
    explicit TfrmAvvio(AppContext& context);

signals:
    void createRequested();
    void openRequested();

protected:
    // Closing the start window, by any means, ends the application.

private:
    void creaClick();
    void apriClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();
};
